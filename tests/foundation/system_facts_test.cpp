/*
 * Checks how the Windows version, the machine's architecture, free disk space and elapsed time are
 * worked out. Most tests replace imports of the test program with functions that answer from
 * globals: a test fills the globals, installs the patches and then asks, and the patches end with
 * their scope. The version has two sources, the reported one and the true one found through
 * GetProcAddress, so the look-up is replaced as well. One test patches nothing and compares the
 * real answers with what the environment asks for.
 */
#include "foundation/system_facts.h"

#include "foundation/performance_counter.h"
#include "framework/handles.h"
#include "simulator/support/import_patch.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace
{
// One simulated Windows and the code expected for it; the replacement functions below read it from
// g_system.
struct System
{
    DWORD major;
    DWORD minor;
    BYTE product;
    WORD architecture;
    uint32_t code;
    // Stays zero where the reported version is decisive. The rows that report 6.2 fill it in,
    // because from 8.1 on Windows reports 6.2 to programs that do not declare support for it.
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

// Returns 0, the NTSTATUS for success.
LONG WINAPI TrueVersion(OSVERSIONINFOW* info)
{
    info->dwMajorVersion = g_system.trueMajor;
    info->dwMinorVersion = g_system.trueMinor;
    return 0;
}

void WINAPI SystemInfo(SYSTEM_INFO* info)
{
    info->wProcessorArchitecture = g_system.architecture;
}

/// Before XP the machine's own architecture cannot be asked for; a 32-bit process sees a 32-bit machine.
bool g_beforeXP = false;

// Gives another answer than SystemInfo on a 64-bit machine, so the result shows which of the two
// was asked.
void WINAPI ProcessSystemInfo(SYSTEM_INFO* info)
{
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
}

// Compares the names by content, not by address. For other names it returns null, as
// GetProcAddress does for an export that does not exist.
void* WINAPI FindExportOfSystem(HMODULE, const char* name)
{
    if (name == std::string_view("RtlGetVersion"))
        return reinterpret_cast<void*>(TrueVersion);
    if (name == std::string_view("GetNativeSystemInfo") && !g_beforeXP)
        return reinterpret_cast<void*>(SystemInfo);
    return nullptr;
}

TEST(SystemFacts, EachWindowsHasItsCode)
{
    constexpr BYTE kDesk = VER_NT_WORKSTATION;
    constexpr BYTE kServer = VER_NT_SERVER;
    constexpr WORD k32 = PROCESSOR_ARCHITECTURE_INTEL;
    constexpr WORD k64 = PROCESSOR_ARCHITECTURE_AMD64;
    // Version numbers alone do not settle the code: 5.2 gives 10 on a workstation and 11 on a
    // server. A reported 6.2 with a true 6.3 gives 20.
    const System systems[] = {
        {5, 0, kDesk, k32, 7},         {5, 1, kDesk, k32, 9},           {5, 2, kDesk, k64, 10},
        {5, 2, kServer, k64, 11},      {6, 0, kDesk, k64, 13},          {6, 1, kServer, k64, 15},
        {6, 1, kDesk, k32, 16},        {6, 2, kDesk, k64, 20, 6, 3},    {6, 2, kDesk, k32, 21, 10, 0},
        {6, 2, kDesk, k64, 24, 10, 1}, {6, 2, kServer, k64, 23, 10, 0}, {10, 0, kDesk, k64, 0},
        {11, 0, kDesk, k64, 24},
    };
    const HMODULE self = GetModuleHandleA(nullptr);
    const ImportPatch reported(self, "GetVersionExA", ReportedVersion);
    const ImportPatch lookUp(self, "GetProcAddress", FindExportOfSystem);
    const ImportPatch process(self, "GetSystemInfo", ProcessSystemInfo);
    for (const System& system : systems)
    {
        g_system = system;
        EXPECT_EQ(static_cast<uint32_t>(GetOSVersionCode()), system.code);
    }
}

TEST(SystemFacts, TheMachineIsAskedForOnlyWhereWindowsCanTell)
{
    const HMODULE self = GetModuleHandleA(nullptr);
    const ImportPatch lookUp(self, "GetProcAddress", FindExportOfSystem);
    const ImportPatch process(self, "GetSystemInfo", ProcessSystemInfo);
    const std::pair<bool, Architecture> cases[] = {{false, Architecture::Bits64}, {true, Architecture::Bits32}};
    for (const auto& [beforeXP, architecture] : cases)
    {
        g_beforeXP = beforeXP;
        // The machine is 64-bit in both cases. Without GetNativeSystemInfo the answer falls back
        // to the process's view, which is 32-bit.
        g_system.architecture = PROCESSOR_ARCHITECTURE_AMD64;
        EXPECT_EQ(GetNativeArchitecture(), architecture) << beforeXP;
    }
    // The flag is global and would otherwise hide the export from tests that run later.
    g_beforeXP = false;
}

/// The version that the tests' Wine reports, as the run asks for it, and the code that the module then works with.
TEST(SystemFacts, TheReportedWindowsGivesItsCode)
{
    // Stays empty when the variable is not set, which selects the Windows 7 entry below.
    char asked[16] = {};
    GetEnvironmentVariableA("KLBACKUP_WINDOWS", asked, sizeof asked);
    const std::map<std::string, OSVersion> codes = {
        {"win2k", OSVersion::Windows2000}, {"winxp", OSVersion::XP}, {"", OSVersion::Windows7}};
    // Has to stop the test on an unknown name, because at() would throw for it.
    ASSERT_TRUE(codes.contains(asked)) << asked;
    EXPECT_EQ(GetOSVersionCode(), codes.at(asked));
    EXPECT_EQ(g_OSVersionCode, codes.at(asked));
    EXPECT_EQ(GetNativeArchitecture(), Architecture::Bits32);
}

TEST(SystemFacts, FreeSpaceIsThatOfTheVolumeOrNone)
{
    // An exact 8 MiB is expected to be free on S:, so the test depends on how the run sets up that
    // volume. A missing drive or an empty path gives 0.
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
    // Declared before the patches and so destroyed after them: the frequency is then read again
    // from the real system.
    const ScopeExit restore(KL_PerformanceCounter::Init_Frequency);
    const ImportPatch frequency(GetModuleHandleA(nullptr), "QueryPerformanceFrequency", Frequency);
    const ImportPatch ticks(GetModuleHandleA(nullptr), "QueryPerformanceCounter", Ticks);
    // Must follow the patches, since it takes over the frequency that the stopwatch calculates
    // with.
    KL_PerformanceCounter::Init_Frequency();
    g_ticks = 5 * kTicksPerSecond;
    // Starts at a count other than zero, so the start has to be subtracted.
    const KL_PerformanceCounterV2 stopwatch(true);
    // Ten million seconds are 3 * 10^16 ticks. Multiplying them by 1000 before dividing would
    // exceed 64 bits, so whole seconds and the rest must be converted separately or in a wider
    // type. The quarter second adds the final 250.
    g_ticks += 10'000'000 * kTicksPerSecond + kTicksPerSecond / 4;
    EXPECT_EQ(stopwatch.Get_Elapsed_MilliSec(), 10'000'000'250);
}
} // namespace
