/*
 * Creates a plain window and records the private messages that reach it, for another thread to
 * read. The window finds its object through its user data, and the guarded list is what the two
 * threads share.
 */
#include "simulator/driver/host_window.h"

namespace driver
{
HostWindow::HostWindow()
{
    constexpr RECT kPlace = {240, 212, 1040, 812};

    WNDCLASSA type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleA(nullptr);
    type.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    type.lpszClassName = "SimulatedRecorder";
    // A second window finds the class registered already; the failure is ignored and the existing
    // class serves.
    RegisterClassA(&type);

    m_object.handle = CreateWindowExA(0, type.lpszClassName, kTitle, WS_CAPTION | WS_VISIBLE, kPlace.left, kPlace.top,
                                      kPlace.right - kPlace.left, kPlace.bottom - kPlace.top, nullptr, nullptr,
                                      type.hInstance, nullptr);
    // Messages that arrive during the creation come before this, so Procedure must cope with a
    // null object.
    SetWindowLongA(Handle(), GWL_USERDATA, reinterpret_cast<LONG>(this));
}

HostWindow::~HostWindow()
{
    // Works only on the thread that created the window.
    DestroyWindow(Handle());
}

std::vector<UINT> HostWindow::MessageIds() const
{
    std::vector<UINT> ids;
    for (const WindowMessage& message : Messages())
        ids.push_back(message.id);
    return ids;
}

LRESULT CALLBACK HostWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongA(window, GWL_USERDATA));
    // The upper bound leaves out the messages registered by name, which start at 0xC000.
    if (self && message >= WM_USER && message < MAXINTATOM)
        self->m_messages->push_back({message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace driver
