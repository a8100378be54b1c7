#include "simulator/driver/ui_thread.h"

#include "simulator/driver/popups.h"

#include <ole2.h>

#include <cstdio>

namespace driver
{
namespace
{
constexpr UINT kRunCall = WM_APP;

/// A box that comes up while a dialog is being cancelled asks whether to stop, so it is agreed to.
int WayOutOf(const Window& window)
{
    if (IsBox(window))
    {
        for (const int button : {IDYES, IDOK})
        {
            const HWND control = GetDlgItem(window.Handle(), button);
            if (control && IsWindowVisible(control))
                return button;
        }
    }
    return IDCANCEL;
}

void CancelEnabledDialogs(DWORD threadId)
{
    for (const Window& window : OpenWindows())
    {
        if (GetWindowThreadProcessId(window.Handle(), nullptr) != threadId || !window.IsEnabled())
            continue;
        if (IsMenu(window))
            PostMessageA(window.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
        else
            PostMessageA(window.Handle(), WM_COMMAND, WayOutOf(window), 0);
    }
}

void CancelDialogsUntil(HANDLE ended, DWORD threadId)
{
    constexpr DWORD kTimeToReact = 200;
    const auto hasEnded = [&] {
        if (WaitForSingleObject(ended, kTimeToReact) == WAIT_OBJECT_0)
            return true;
        CancelEnabledDialogs(threadId);
        return false;
    };
    if (WaitUntil(hasEnded, 2 * kDeadline))
        return;

    // Going on would free what the thread is still using.
    std::puts(Failure("The host's thread cannot be brought to an end").what());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}
} // namespace

RunningCall::~RunningCall()
{
    if (m_state)
        CancelDialogsUntil(m_state->ended.Get(), m_threadId);
}

int RunningCall::Result(DWORD milliseconds) const
{
    if (WaitForSingleObject(m_state->ended.Get(), milliseconds) != WAIT_OBJECT_0)
        throw Failure("Timed out waiting for the call to return");
    if (m_state->exception)
        std::rethrow_exception(m_state->exception);
    return m_state->result;
}

UiThread::UiThread() : m_thread(CreateThread(nullptr, 0, Main, this, 0, &m_id))
{
    WaitForSingleObject(m_ready.Get(), INFINITE);
}

UiThread::~UiThread()
{
    PostThreadMessageA(m_id, WM_QUIT, 0, 0);
    CancelDialogsUntil(m_thread.Get(), m_id);
}

RunningCall UiThread::Start(std::function<int()> call) const
{
    auto state = std::make_shared<RunningCall::State>();
    state->call = std::move(call);
    PostMessageA(m_mailbox, kRunCall, 0, reinterpret_cast<LPARAM>(new std::shared_ptr(state)));
    return {m_id, std::move(state)};
}

void UiThread::Run(const std::function<void()>& action) const
{
    Start([&] {
        action();
        return 0;
    }).Result();
}

DWORD WINAPI UiThread::Main(void* self)
{
    auto& thread = *static_cast<UiThread*>(self);
    OleInitialize(nullptr);
    const ScopeExit uninitialise([] { OleUninitialize(); });

    HostWindow window;
    thread.m_window = &window;
    thread.m_mailbox = CreateWindowExA(0, "Message", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongA(thread.m_mailbox, GWL_WNDPROC, reinterpret_cast<LONG>(RunCall));
    SetEvent(thread.m_ready.Get());

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

LRESULT CALLBACK UiThread::RunCall(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunCall)
        return DefWindowProcA(window, message, wParam, lParam);

    using Posted = std::shared_ptr<RunningCall::State>;
    const std::unique_ptr<Posted> posted(reinterpret_cast<Posted*>(lParam));
    RunningCall::State& state = **posted;
    try
    {
        state.result = state.call();
    }
    catch (...)
    {
        state.exception = std::current_exception();
    }
    state.done = true;
    SetEvent(state.ended.Get());
    return 0;
}
} // namespace driver
