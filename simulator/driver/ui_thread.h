// The host's user-interface thread, on which commands run while the caller's thread works their dialogs.
#pragma once

#include "framework/handles.h"
#include "simulator/driver/host_window.h"
#include "simulator/support/wait_until.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace driver
{
/// A call that is under way. If it is dropped before its end, as when a test fails half-way, the thread's dialogs are
/// cancelled until the call returns; so declare it after everything that the call uses.
class [[nodiscard]] RunningCall
{
public:
    RunningCall(RunningCall&&) = default;
    ~RunningCall();

    bool IsDone() const { return m_state->done; }
    /// Waits for the end; throws what the call threw.
    int Result(DWORD milliseconds = kDeadline) const;

private:
    friend class UiThread;

    struct State
    {
        std::function<int()> call;
        int result = 0;
        std::exception_ptr exception;
        UniqueHandle ended{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        std::atomic<bool> done = false;
    };

    RunningCall(DWORD threadId, std::shared_ptr<State> state) : m_threadId(threadId), m_state(std::move(state)) {}

    DWORD m_threadId;
    std::shared_ptr<State> m_state;
};

/// Owns the host window and pumps messages. It has COM initialised, as a host's main thread does.
class UiThread
{
public:
    UiThread();
    ~UiThread();

    HostWindow& Window() const { return *m_window; }
    DWORD Id() const { return m_id; }

    /// A call that is started while another one shows a dialog runs nested in that dialog's message loop.
    RunningCall Start(std::function<int()> call) const;
    /// Runs an action that needs no driving, and waits for its end.
    void Run(const std::function<void()>& action) const;

private:
    static DWORD WINAPI Main(void* self);
    static LRESULT CALLBACK RunCall(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UniqueHandle m_ready{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    HostWindow* m_window = nullptr;
    HWND m_mailbox = nullptr;
    DWORD m_id = 0;
    UniqueHandle m_thread;
};
} // namespace driver
