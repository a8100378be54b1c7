#include "foundation/dialogs/kiosk_lock.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/exception_guard.h"

#include <dlgs.h>

bool IsKioskShell()
{
    UniqueKey key;
    char shell[MAX_PATH] = {};
    DWORD size = sizeof shell;
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)", 0, KEY_READ,
                         key.Put()) == ERROR_SUCCESS &&
           RegQueryValueExA(key.Get(), "Shell", nullptr, nullptr, reinterpret_cast<BYTE*>(shell), &size) ==
               ERROR_SUCCESS &&
           path::Contains(path::ToLower(FieldText(shell)), "\\panelix.exe");
}

template <bool (KioskLock::*Admits)(WPARAM, LPARAM)>
LRESULT CALLBACK KioskLock::Hook(int code, WPARAM first, LPARAM second)
{
    constexpr LRESULT kSwallowed = 1;
    const auto admitted = [=] { return s_owner && (s_owner->*Admits)(first, second); };
    if (code < 0 || ContainExceptions("KioskLock::Hook", admitted))
        return CallNextHookEx(nullptr, code, first, second);
    return kSwallowed;
}

KioskLock::KioskLock(HWND picker, HWND nameBox, std::function<void()> beforeConfirm)
    : m_picker(picker), m_nameBox(nameBox), m_beforeConfirm(std::move(beforeConfirm)),
      m_mouseHook(SetWindowsHookExA(WH_MOUSE, Hook<&KioskLock::AdmitsMouse>, nullptr, GetCurrentThreadId())),
      m_keyboardHook(SetWindowsHookExA(WH_KEYBOARD, Hook<&KioskLock::AdmitsKey>, nullptr, GetCurrentThreadId()))
{
    s_owner = this;
}

KioskLock::~KioskLock()
{
    if (s_owner == this)
        s_owner = nullptr;
}

bool KioskLock::AdmitsMouse(WPARAM message, LPARAM details)
{
    switch (message)
    {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        m_rightButtonDown = message != WM_RBUTTONUP;
        return false;
    case WM_LBUTTONDOWN:
        if (m_rightButtonDown)
            return false;
        if (reinterpret_cast<const MOUSEHOOKSTRUCT*>(details)->hwnd == GetDlgItem(m_picker, IDOK))
            m_beforeConfirm();
        return true;
    default:
        return true;
    }
}

bool KioskLock::AdmitsKey(WPARAM key, LPARAM)
{
    if (key == VK_APPS)
    {
        if (const HWND list = GetDlgItem(m_picker, lst1))
        {
            PostMessageA(list, WM_RBUTTONDOWN, 0, 0);
            PostMessageA(list, WM_RBUTTONUP, 0, 0);
        }
        return false;
    }

    // Where the name box is a combo box, the focus is on an edit control inside it.
    const HWND focus = GetFocus();
    if (focus != m_nameBox && !IsChild(m_nameBox, focus))
        return key == VK_RETURN || key == VK_ESCAPE;
    if (key == VK_RETURN)
        m_beforeConfirm();
    return true;
}
