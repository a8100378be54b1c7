// The everyday operations on any window, ours or not.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>

/// A private window message together with the types of its two parameters.
template <typename First = WPARAM, typename Second = LPARAM>
struct Message
{
    // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer is just what may be carried
    static_assert(sizeof(First) <= sizeof(WPARAM) && sizeof(Second) <= sizeof(LPARAM));
    UINT id;
};

/// Converts between a message parameter and the number, enumerator or pointer that it carries.
template <typename To, typename From>
To ParameterCast(From value)
{
    if constexpr (std::is_pointer_v<To> || std::is_pointer_v<From>)
        return reinterpret_cast<To>(value);
    else
        return static_cast<To>(value);
}

/// Does not own the window. Without one, every operation does nothing and answers zero.
class WindowRef
{
public:
    WindowRef() = default;
    explicit WindowRef(HWND window) : m_hWnd(window) {}

    HWND Handle() const { return m_hWnd; }
    bool Exists() const { return m_hWnd != nullptr; }

    template <typename First = WPARAM, typename Second = LPARAM>
    LRESULT Send(UINT message, First first = {}, Second second = {}) const
    {
        return m_hWnd ? SendMessageA(m_hWnd, message, ParameterCast<WPARAM>(first), ParameterCast<LPARAM>(second)) : 0;
    }

    template <typename First, typename Second>
    LRESULT Send(Message<First, Second> message, std::type_identity_t<First> first = {},
                 std::type_identity_t<Second> second = {}) const
    {
        return Send(message.id, first, second);
    }

    template <typename First, typename Second>
    bool Post(Message<First, Second> message, std::type_identity_t<First> first = {},
              std::type_identity_t<Second> second = {}) const
    {
        return m_hWnd && PostMessageA(m_hWnd, message.id, ParameterCast<WPARAM>(first), ParameterCast<LPARAM>(second));
    }

    std::string Text() const;
    bool SetText(const std::string& text) const { return SetWindowTextA(m_hWnd, text.c_str()); }

    void Enable(bool enable) const { EnableWindow(m_hWnd, enable); }
    bool IsEnabled() const { return IsWindowEnabled(m_hWnd); }
    void Show(bool show) const { ::ShowWindow(m_hWnd, show ? SW_SHOW : SW_HIDE); }
    bool IsVisible() const { return IsWindowVisible(m_hWnd); }
    bool HasFocus() const { return m_hWnd && GetFocus() == m_hWnd; }

    DWORD Style() const { return GetWindowLongA(m_hWnd, GWL_STYLE); }
    DWORD ExStyle() const { return GetWindowLongA(m_hWnd, GWL_EXSTYLE); }
    /// For DrawText in a control that draws its own text: right to left where its language is written so.
    UINT ReadingOrder() const { return ExStyle() & WS_EX_RTLREADING ? DT_RTLREADING : 0; }
    void ModifyStyle(DWORD remove, DWORD add) const;
    void ModifyExStyle(DWORD remove, DWORD add) const;
    /// Undoes the mirroring of a right-to-left dialog, for what would read wrongly: a time, a path, a film.
    void KeepLeftToRight() const;

    HFONT Font() const { return reinterpret_cast<HFONT>(Send(WM_GETFONT)); }
    void SetFont(HFONT font) const { Send(WM_SETFONT, font, TRUE); }
    /// The size of the window's own text in a font.
    SIZE MeasureText(HFONT font) const;

    RECT ClientRect() const;
    RECT ScreenRect() const;
    /// In the parent's client coordinates, left to right also when the parent is mirrored.
    RECT RectInParent() const;
    void MoveTo(const RECT& rectInParent) const;
    void Resize(SIZE size) const;
    /// Stays within the work area. Centres on the screen when `other` is no window that can be seen.
    void CenterOn(HWND other) const;

    /// The mouse position in client coordinates.
    POINT CursorPosition() const;
    bool IsUnderCursor() const;

    void Invalidate(bool erase = true) const;
    void RedrawNow(bool erase = true) const;

    void StartTimer(UINT_PTR id, UINT milliseconds) const;
    void StopTimer(UINT_PTR id) const { KillTimer(m_hWnd, id); }

protected:
    HWND m_hWnd = nullptr;
};

inline int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// The extended styles of a window that reads from right to left.
inline constexpr DWORD kMirroredStyles = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
