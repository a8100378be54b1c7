#include "framework/window_ref.h"

#include "framework/drawing.h"

#include <algorithm>

namespace
{
constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;
} // namespace

std::string WindowRef::Text() const
{
    std::string text(GetWindowTextLengthA(m_hWnd), '\0');
    text.resize(GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

void WindowRef::ModifyStyle(DWORD remove, DWORD add) const
{
    SetWindowLongA(m_hWnd, GWL_STYLE, (Style() & ~remove) | add);
}

void WindowRef::ModifyExStyle(DWORD remove, DWORD add) const
{
    SetWindowLongA(m_hWnd, GWL_EXSTYLE, (ExStyle() & ~remove) | add);
}

void WindowRef::KeepLeftToRight() const
{
    ModifyExStyle(kMirroredStyles, 0);
    // A control's own children, such as a time picker's arrows, stay on the mirrored side until it places them again.
    const RECT client = ClientRect();
    Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

SIZE WindowRef::MeasureText(HFONT font) const
{
    const WindowDC dc(m_hWnd);
    const Selection selected(dc.Get(), font);
    const std::string text = Text();
    SIZE size{};
    GetTextExtentPoint32A(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
    return size;
}

RECT WindowRef::ClientRect() const
{
    RECT rect{};
    GetClientRect(m_hWnd, &rect);
    return rect;
}

RECT WindowRef::ScreenRect() const
{
    RECT rect{};
    GetWindowRect(m_hWnd, &rect);
    return rect;
}

RECT WindowRef::RectInParent() const
{
    // Mapped as a pair of points, left and right are swapped for a mirrored parent.
    RECT rect = ScreenRect();
    MapWindowPoints(HWND_DESKTOP, GetParent(m_hWnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void WindowRef::MoveTo(const RECT& rectInParent) const
{
    SetWindowPos(m_hWnd, nullptr, rectInParent.left, rectInParent.top, Width(rectInParent), Height(rectInParent),
                 kKeepOrder);
}

void WindowRef::Resize(SIZE size) const
{
    SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, kKeepOrder | SWP_NOMOVE);
}

void WindowRef::CenterOn(HWND other) const
{
    const bool otherIsSeen = IsWindowVisible(other) && !IsIconic(other);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(otherIsSeen ? other : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);

    const RECT& area = monitor.rcWork;
    const RECT around = otherIsSeen ? WindowRef(other).ScreenRect() : area;
    const RECT own = ScreenRect();
    const LONG x = std::min((around.left + around.right - Width(own)) / 2, area.right - Width(own));
    const LONG y = std::min((around.top + around.bottom - Height(own)) / 2, area.bottom - Height(own));
    SetWindowPos(m_hWnd, nullptr, std::max(x, area.left), std::max(y, area.top), 0, 0, kKeepOrder | SWP_NOSIZE);
}

POINT WindowRef::CursorPosition() const
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(m_hWnd, &point);
    return point;
}

bool WindowRef::IsUnderCursor() const
{
    POINT point{};
    const RECT rect = ScreenRect();
    return IsVisible() && GetCursorPos(&point) && PtInRect(&rect, point);
}

void WindowRef::Invalidate(bool erase) const
{
    // A null window would mean the whole desktop.
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, erase);
}

void WindowRef::RedrawNow(bool erase) const
{
    Invalidate(erase);
    UpdateWindow(m_hWnd);
}

void WindowRef::StartTimer(UINT_PTR id, UINT milliseconds) const
{
    if (m_hWnd)
        SetTimer(m_hWnd, id, milliseconds, nullptr);
}
