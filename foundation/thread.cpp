#include "foundation/thread.h"

#include "framework/com.h"
#include "framework/exception_guard.h"
#include "framework/wait.h"

#include <mmsystem.h>
#include <vfw.h>

namespace
{
UniqueHandle NewManualResetEvent()
{
    return UniqueHandle(CreateEventA(nullptr, TRUE, FALSE, nullptr));
}
} // namespace

KL_Thread::~KL_Thread()
{
    Stop_Thread(kWaitForEnd, true);
}

void KL_Thread::Start_Thread(int workEvents, bool withTimer)
{
    if (Is_Running())
        return;

    m_quit = NewManualResetEvent();
    m_workEvents.clear();
    for (int i = 0; i < workEvents; ++i)
        m_workEvents.push_back(NewManualResetEvent());
    m_timer.Reset(withTimer ? CreateWaitableTimerA(nullptr, FALSE, nullptr) : nullptr);

    m_closed = false;
    m_thread.Reset(CreateThread(nullptr, 0, Thread_Trampoline, this, 0, nullptr));
}

void KL_Thread::Stop_Thread(int milliseconds, bool close)
{
    if (m_quit)
        SetEvent(m_quit.Get());

    // A thread that was only just asked to quit gets a moment before its events are closed under it.
    constexpr DWORD kGrace = 250;
    const DWORD patience = milliseconds == kWaitForEnd ? INFINITE
                           : milliseconds > 0          ? milliseconds
                           : close                     ? kGrace
                                                       : 0;
    if (patience > 0 && Is_Running())
    {
        // The thread may need the lock to finish its step.
        const int holds = m_lock.Unlock_All();
        WaitAnsweringSentMessages(m_thread.Get(), patience);
        m_lock.Relock(holds);
    }
    if (close)
        Close_Thread();
}

void KL_Thread::Close_Thread()
{
    const LockGuard lock(m_lock);
    m_closed = true;
    m_thread.Reset();
    m_workEvents.clear();
    m_timer.Reset();
    m_quit.Reset();
}

bool KL_Thread::Is_Running() const
{
    return m_thread && !IsSignalled(m_thread.Get());
}

bool KL_Thread::Start_Timer(uint64_t milliseconds)
{
    constexpr int64_t kTicksPerMillisecond = 10'000;
    LARGE_INTEGER due;
    due.QuadPart = -static_cast<int64_t>(milliseconds) * kTicksPerMillisecond;
    return m_timer && SetWaitableTimer(m_timer.Get(), &due, 0, nullptr, nullptr, FALSE);
}

void KL_Thread::Cancel_Timer()
{
    if (m_timer)
        CancelWaitableTimer(m_timer.Get());
}

HANDLE KL_Thread::Work_Event(int index) const
{
    return static_cast<size_t>(index) < m_workEvents.size() ? m_workEvents[index].Get() : nullptr;
}

bool KL_Thread::Set_Event(int index)
{
    return Work_Event(index) && SetEvent(Work_Event(index));
}

bool KL_Thread::Reset_Event(int index)
{
    return Work_Event(index) && ResetEvent(Work_Event(index));
}

bool KL_Thread::Is_Event_Set(int index) const
{
    return Work_Event(index) && IsSignalled(Work_Event(index));
}

bool KL_Thread::Is_Quit_Set() const
{
    return m_closed || IsSignalled(m_quit.Get());
}

int KL_Thread::Wait(std::initializer_list<int> workEvents, DWORD milliseconds) const
{
    std::vector<HANDLE> handles{m_quit.Get()};
    std::vector<int> answers{kQuit};
    for (const int index : workEvents)
    {
        handles.push_back(Work_Event(index));
        answers.push_back(index);
    }
    if (m_timer)
    {
        handles.push_back(m_timer.Get());
        answers.push_back(kTimer);
    }

    const DWORD result = WaitForMultipleObjects(handles.size(), handles.data(), FALSE, milliseconds);
    if (result == WAIT_TIMEOUT)
        return kTimedOut;
    return result < answers.size() ? answers[result] : kQuit;
}

DWORD WINAPI KL_Thread::Thread_Trampoline(void* self)
{
    ContainExceptions("KL_Thread::Thread_Main", [self] { static_cast<KL_Thread*>(self)->Thread_Main(); });
    return 0;
}

void KL_Thread::Thread_Main()
{
    if (const LockGuard lock(m_lock); m_closed)
        return;

    const ComApartment apartment(m_comFlags);
    AVIFileInit();
    const ScopeExit leaveAvi([] { AVIFileExit(); });
    Thread_Body();
}
