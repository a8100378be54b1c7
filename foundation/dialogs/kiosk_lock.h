// On a recorder that runs the kiosk shell, a file picker must not become a way out to the rest of Windows.
#pragma once

#include "framework/handles.h"

#include <functional>

/// Whether the logon shell is the recording system's own.
bool IsKioskShell();

/// While it lives, the calling thread has no right mouse button, and outside the picker's name box no keys but Enter
/// and Esc.
class KioskLock
{
public:
    /// `beforeConfirm` runs before the picker sees a click on its OK button, or Enter in its name box.
    KioskLock(HWND picker, HWND nameBox, std::function<void()> beforeConfirm);
    KioskLock(const KioskLock&) = delete;
    KioskLock& operator=(const KioskLock&) = delete;
    ~KioskLock();

private:
    template <bool (KioskLock::*Admits)(WPARAM, LPARAM)>
    static LRESULT CALLBACK Hook(int code, WPARAM first, LPARAM second);
    bool AdmitsMouse(WPARAM message, LPARAM details);
    bool AdmitsKey(WPARAM key, LPARAM details);

    /// A hook procedure is handed no context.
    static inline KioskLock* s_owner = nullptr;

    HWND m_picker;
    HWND m_nameBox;
    std::function<void()> m_beforeConfirm;
    bool m_rightButtonDown = false;
    UniqueHook m_mouseHook;
    UniqueHook m_keyboardHook;
};
