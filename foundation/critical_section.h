// A lock for data that a few threads touch briefly and often, where KL_Mutex's call to the system would cost too much.
#pragma once

#include <windows.h>

/// Costs no call to the system while nobody else holds it. Unlike KL_Mutex, waiting for it answers no sent messages:
/// its holder must not wait for a window whose thread may be waiting for the lock. A thread that is killed while
/// holding it leaves it held for good, so the module's unloading takes none.
class CriticalSection
{
public:
    CriticalSection() { InitializeCriticalSection(&m_section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&m_section); }

    /// Holds the lock for a scope.
    class [[nodiscard]] Guard
    {
    public:
        explicit Guard(CriticalSection& lock) : m_lock(lock) { EnterCriticalSection(&m_lock.m_section); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { LeaveCriticalSection(&m_lock.m_section); }

    private:
        CriticalSection& m_lock;
    };

private:
    CRITICAL_SECTION m_section;
};
