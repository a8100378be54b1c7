// Waiting for something that another thread brings about.
#pragma once

#include <windows.h>

/// Generous, because an emulated and busy machine is slow; a condition that holds is not waited for any longer.
inline constexpr DWORD kDeadline = 30'000;

/// False when the condition has not come true by the deadline.
template <typename Condition>
[[nodiscard]] bool WaitUntil(const Condition& condition, DWORD milliseconds = kDeadline)
{
    constexpr DWORD kPollInterval = 10;
    const DWORD start = GetTickCount();
    while (!condition())
    {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(kPollInterval);
    }
    return true;
}
