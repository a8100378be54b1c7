// A value that several threads share.
#pragma once

#include <windows.h>

/// Gives access to the value only under its lock, which is recursive and costs next to nothing when it is free.
template <typename Value>
class Guarded
{
public:
    class [[nodiscard]] Access
    {
    public:
        explicit Access(const Guarded& guarded) : m_guarded(guarded) { EnterCriticalSection(&guarded.m_section); }
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        ~Access() { LeaveCriticalSection(&m_guarded.m_section); }

        Value* operator->() const { return &m_guarded.m_value; }
        Value& operator*() const { return m_guarded.m_value; }

    private:
        const Guarded& m_guarded;
    };

    Guarded() { InitializeCriticalSection(&m_section); }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    ~Guarded() { DeleteCriticalSection(&m_section); }

    Access Lock() const { return Access(*this); }
    /// Locked until the end of the statement.
    Access operator->() const { return Access(*this); }
    Value Copy() const { return *Lock(); }

private:
    mutable CRITICAL_SECTION m_section;
    mutable Value m_value{};
};
