// The only way in which the module starts a thread.
//
// No wait here can deadlock with a sent message. Waiting for the lock or for the thread's end answers what other
// threads send meanwhile. A worker itself only posts to its dialog.
#pragma once

#include "foundation/mutex.h"
#include "framework/window_ref.h"

#include <initializer_list>
#include <vector>

/// A worker with a quit event, numbered manual-reset work events, an optional one-shot timer and a lock that it shares
/// with its owner. The owner stops it before the members that Thread_Body uses are destroyed.
class KL_Thread
{
public:
    /// For Stop_Thread.
    static constexpr int kDoNotWait = 0;
    static constexpr int kWaitForEnd = 1;

    /// What Wait answers, beside the number of a work event.
    static constexpr int kQuit = -1;
    static constexpr int kTimer = -2;
    static constexpr int kTimedOut = -3;

    explicit KL_Thread(DWORD comFlags = 0 /* multithreaded */) : m_comFlags(comFlags) {}
    virtual ~KL_Thread();

    /// Every event starts out reset. While the previous thread is still running, nothing happens.
    void Start_Thread(int workEvents, bool withTimer);
    /// Asks the thread to quit, and waits up to `milliseconds` or as one of the two constants says.
    void Stop_Thread(int milliseconds, bool close);
    /// Closes the handles. A thread that has not reached its body yet never will.
    void Close_Thread();
    bool Is_Running() const;

    /// Fires once.
    bool Start_Timer(uint64_t milliseconds);
    void Cancel_Timer();

    bool Lock(DWORD milliseconds = INFINITE) { return m_lock.Lock(milliseconds); }
    bool Unlock() { return m_lock.Unlock(); }
    /// For a LockGuard.
    KL_Mutex& Thread_Lock() const { return m_lock; }

    /// False for an event that does not exist.
    bool Set_Event(int index);
    bool Reset_Event(int index);
    bool Is_Event_Set(int index) const;
    bool Is_Quit_Set() const;

protected:
    /// Runs on the thread, with COM and the AVI file library initialised, and returns when asked to quit.
    virtual void Thread_Body() {}

    /// On the thread: waits for quit, for the listed work events and for the timer; the first in that order wins.
    /// Without events and with a time-out it is a pause that quitting cuts short.
    int Wait(std::initializer_list<int> workEvents, DWORD milliseconds = INFINITE) const;

private:
    static DWORD WINAPI Thread_Trampoline(void* self);
    void Thread_Main();
    HANDLE Work_Event(int index) const;

    DWORD m_comFlags;
    mutable KL_Mutex m_lock;
    UniqueHandle m_thread;
    UniqueHandle m_quit;
    UniqueHandle m_timer;
    std::vector<UniqueHandle> m_workEvents;
    std::atomic<bool> m_closed = true;
};
