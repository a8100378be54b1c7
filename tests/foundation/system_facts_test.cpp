#include "foundation/system_facts.h"

#include "foundation/performance_counter.h"
#include "framework/handles.h"
#include "simulator/support/import_patch.h"

#include <gtest/gtest.h>

namespace
{
struct System
{
    DWORD major;
    DWORD minor;
    BYTE product;
    WORD architecture;
    uint32_t code;
    DWORD trueMajor = 0;
    DWORD trueMinor = 0;
};
System g_system;

BOOL WINAPI ReportedVersion(OSVERSIONINFOEXA* info)
{
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    info->dwMajorVersion = g_system.major;
    info->dwMinorVersion = g_system.minor;
    info->wProductType = g_system.product;
    return TRUE;
}

LONG WINAPI TrueVersion(OSVERSIONINFOW* info)
{
    info->dwMajorVersion = g_system.trueMajor;
    info->dwMinorVersion = g_system.trueMinor;
    return 0;
}

void* WINAPI FindTrueVersion(HMODULE, const char*)
{
    return reinterpret_cast<void*>(TrueVersion);
}

void WINAPI SystemInfo(SYSTEM_INFO* info)
{
    info->wProcessorArchitecture = g_system.architecture;
}

TEST(SystemFacts, EachWindowsHasItsCode)
{
    constexpr BYTE kDesk = VER_NT_WORKSTATION;
    constexpr BYTE kServer = VER_NT_SERVER;
    constexpr WORD k32 = PROCESSOR_ARCHITECTURE_INTEL;
    constexpr WORD k64 = PROCESSOR_ARCHITECTURE_AMD64;
    const System systems[] = {
        {5, 0, kDesk, k32, 7},         {5, 1, kDesk, k32, 9},           {5, 2, kDesk, k64, 10},
        {5, 2, kServer, k64, 11},      {6, 0, kDesk, k64, 13},          {6, 1, kServer, k64, 15},
        {6, 1, kDesk, k32, 16},        {6, 2, kDesk, k64, 20, 6, 3},    {6, 2, kDesk, k32, 21, 10, 0},
        {6, 2, kDesk, k64, 24, 10, 1}, {6, 2, kServer, k64, 23, 10, 0}, {10, 0, kDesk, k64, 0},
        {11, 0, kDesk, k64, 24},
    };
    const HMODULE self = GetModuleHandleA(nullptr);
    const ImportPatch reported(self, "GetVersionExA", ReportedVersion);
    const ImportPatch actual(self, "GetProcAddress", FindTrueVersion);
    const ImportPatch machine(self, "GetNativeSystemInfo", SystemInfo);
    for (const System& system : systems)
    {
        g_system = system;
        EXPECT_EQ(static_cast<uint32_t>(GetOSVersionCode()), system.code);
    }
}

TEST(SystemFacts, FreeSpaceIsThatOfTheVolumeOrNone)
{
    EXPECT_EQ(GetDiskFreeBytes("S:\\"), 8U << 20);
    EXPECT_EQ(GetDiskFreeBytes("Q:\\"), 0U);
    EXPECT_EQ(GetDiskFreeBytes(""), 0U);
}

constexpr int64_t kTicksPerSecond = 3'000'000'000;
int64_t g_ticks = 0;

BOOL WINAPI Frequency(LARGE_INTEGER* frequency)
{
    frequency->QuadPart = kTicksPerSecond;
    return TRUE;
}

BOOL WINAPI Ticks(LARGE_INTEGER* ticks)
{
    ticks->QuadPart = g_ticks;
    return TRUE;
}

TEST(Stopwatch, CountsMillisecondsOverMonths)
{
    const ScopeExit restore(KL_PerformanceCounter::Init_Frequency);
    const ImportPatch frequency(GetModuleHandleA(nullptr), "QueryPerformanceFrequency", Frequency);
    const ImportPatch ticks(GetModuleHandleA(nullptr), "QueryPerformanceCounter", Ticks);
    KL_PerformanceCounter::Init_Frequency();
    g_ticks = 5 * kTicksPerSecond;
    const KL_PerformanceCounterV2 stopwatch(true);
    g_ticks += 10'000'000 * kTicksPerSecond + kTicksPerSecond / 4;
    EXPECT_EQ(stopwatch.Get_Elapsed_MilliSec(), 10'000'000'250);
}
} // namespace
