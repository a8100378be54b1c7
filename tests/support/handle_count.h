// How many handles the process has open. Wine does not keep the count that Windows reports, so they are tried one by
// one.
#pragma once

#include <windows.h>

inline int OpenHandleCount()
{
    constexpr uintptr_t kHandleStep = 4;
    constexpr uintptr_t kHighestHandle = 0x2000;
    int count = 0;
    DWORD flags = 0;
    for (uintptr_t handle = kHandleStep; handle <= kHighestHandle; handle += kHandleStep)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) ? 1 : 0;
    return count;
}
