#include "framework/window.h"

#include "framework/exception_guard.h"

#include <cstring>

static_assert(sizeof(WindowObjectHead) == kWindowHandleOffset && sizeof(WindowRef) == sizeof(HWND));

HWND HandleOfHostWindow(const void* windowObject)
{
    if (!windowObject)
        return nullptr;
    return *reinterpret_cast<const HWND*>(static_cast<const char*>(windowObject) + kWindowHandleOffset);
}

void Window::Attach(HWND window)
{
    if (!window || window == m_hWnd)
        return;
    Detach();
    m_hWnd = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_defaultProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    OnAttached();
}

void Window::Detach()
{
    if (!m_hWnd)
        return;
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_defaultProcedure));
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
    m_hWnd = nullptr;
}

void Window::DestroyWindow()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

Window* Window::FromHandle(HWND window)
{
    const bool ours = GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure);
    return ours ? reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA)) : nullptr;
}

LRESULT Window::Default(UINT message, WPARAM first, LPARAM second) const
{
    return CallWindowProcA(m_defaultProcedure, m_hWnd, message, first, second);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM first, LPARAM second)
{
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, first, second);
    if (message == WM_NCDESTROY)
    {
        self->Detach();
        return CallWindowProcA(self->m_defaultProcedure, window, message, first, second);
    }
    return ContainExceptions("Window::Procedure", [&] { return self->Dispatch(message, first, second); });
}

LRESULT Window::Dispatch(UINT message, WPARAM first, LPARAM second)
{
    RawHandler handler;
    if (message == WM_COMMAND)
        handler = FindHandler({message, LOWORD(first), HIWORD(first)});
    else if (const auto* header = reinterpret_cast<const NMHDR*>(second); message == WM_NOTIFY && header)
        handler = FindHandler({message, static_cast<int>(header->idFrom), header->code});
    if (!handler)
        handler = FindHandler({message});

    // The handler is a copy, and nothing follows it: it may call the host, which may delete this object.
    if (handler)
        return handler(first, second);

    if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(second); message == WM_DRAWITEM)
    {
        if (Window* control = FromHandle(item->hwndItem))
        {
            control->DrawItem(*item);
            return TRUE;
        }
    }
    else if (message == WM_CTLCOLORSTATIC)
    {
        Window* control = FromHandle(reinterpret_cast<HWND>(second));
        if (HBRUSH brush = control ? control->CtlColor(reinterpret_cast<HDC>(first)) : nullptr)
            return reinterpret_cast<LRESULT>(brush);
    }
    return Default(message, first, second);
}

Window::RawHandler Window::FindHandler(const Key& key) const
{
    for (const auto& [mapped, handler] : m_map)
        if (mapped == key)
            return handler;
    return nullptr;
}
