// Which Windows the test run has Wine report (tests/run-file), and what the module can do there.
#pragma once

#include <windows.h>

#include <string>

/// "win2k", "winxp", or empty for Wine's own, which reports Windows 7.
inline std::string ReportedWindows()
{
    char name[16] = {};
    GetEnvironmentVariableA("KLBACKUP_WINDOWS", name, sizeof name);
    return name;
}

/// Windows burns discs itself from XP on, and only there is the disc-interface library asked about drives.
inline bool SystemBurnsDiscs()
{
    return ReportedWindows() != "win2k";
}

/// For a test of a route that Windows 2000 does not have; older_windows_test.cpp shows that it is not offered there.
#define SKIP_WITHOUT_SYSTEM_BURNING()                                                                                  \
    if (!SystemBurnsDiscs())                                                                                           \
    GTEST_SKIP() << "Windows 2000 has no system burning"
