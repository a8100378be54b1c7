// The key handling that the top-level dialogs share, for their PreTranslateMessage.
#pragma once

#include "framework/window_ref.h"

/// Sent to the host's window when Enter goes down in a dialog.
inline constexpr Message<> kEnterPressedMessage{WM_USER + 3020};

inline bool IsKeyDown(const MSG& message)
{
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

inline bool IsKeyUp(const MSG& message)
{
    return message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
}

inline bool IsKeyUp(const MSG& message, WPARAM key)
{
    return IsKeyUp(message) && message.wParam == key;
}

inline bool IsRightClick(const MSG& message)
{
    return message.message == WM_RBUTTONDOWN || message.message == WM_RBUTTONUP;
}

inline void ReportEnter(const MSG& message, WindowRef parent)
{
    if (IsKeyDown(message) && message.wParam == VK_RETURN)
        parent.Send(kEnterPressedMessage);
}

/// The host opens a dialog when a hot key goes down, and the same key closes it. The release that belongs to the
/// opening press must not.
class ClosingKey
{
public:
    explicit ClosingKey(WPARAM key) : m_key(key) {}

    /// Is shown every message; true for the key's release after a press inside the dialog.
    bool IsStruck(const MSG& message)
    {
        const bool struck = m_sawKeyDown && IsKeyUp(message, m_key);
        m_sawKeyDown = IsKeyDown(message) || (m_sawKeyDown && !IsKeyUp(message));
        return struck;
    }

    void Reset() { m_sawKeyDown = false; }

private:
    WPARAM m_key;
    bool m_sawKeyDown = false;
};
