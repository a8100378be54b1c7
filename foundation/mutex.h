// The module's lock.
#pragma once

#include "framework/handles.h"

#include <atomic>
#include <string>

/// A recursive lock over a Windows mutex. Waiting for it answers messages that other threads send, so a worker that
/// holds it may set a control's text while the dialog waits for it.
class KL_Mutex
{
public:
    /// A named mutex is opened, or else created so that every user and logon session can open it. `global` puts the
    /// name into the global namespace.
    explicit KL_Mutex(bool initialOwner = false, std::string name = {}, bool global = false);

    /// Also acquires a mutex whose owner has ended without releasing it.
    bool Lock(DWORD milliseconds = INFINITE);
    bool Unlock();
    void Close();

    /// Gives up all of the calling thread's holds and tells how many they were, for Relock to take again.
    int Unlock_All();
    void Relock(int holds);

    /// How many times the calling thread holds the lock.
    int Holds() const { return m_owner == GetCurrentThreadId() ? m_count.load() : 0; }
    const std::string& Name() const { return m_name; }

private:
    static UniqueHandle Create_Or_Open_Mutex(const std::string& name);

    std::atomic<int> m_count = 0;
    std::atomic<DWORD> m_owner = 0;
    std::string m_name;
    UniqueHandle m_handle;
};

/// Holds a lock for a scope. With a time-out, test it before relying on it.
class [[nodiscard]] LockGuard
{
public:
    explicit LockGuard(KL_Mutex& mutex, DWORD milliseconds = INFINITE)
        : m_mutex(mutex.Lock(milliseconds) ? &mutex : nullptr)
    {
    }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
    ~LockGuard() { Unlock(); }

    explicit operator bool() const { return m_mutex != nullptr; }

    /// Ends the hold early.
    bool Unlock()
    {
        KL_Mutex* mutex = std::exchange(m_mutex, nullptr);
        return mutex && mutex->Unlock();
    }

private:
    KL_Mutex* m_mutex;
};
