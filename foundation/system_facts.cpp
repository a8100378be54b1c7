#include "foundation/system_facts.h"

#include "framework/handles.h"

namespace
{
struct Version
{
    DWORD major;
    DWORD minor;

    bool operator==(const Version&) const = default;
};

constexpr Version k2000{5, 0};
constexpr Version kXP{5, 1};
constexpr Version kServer2003{5, 2};
constexpr Version kVista{6, 0};
constexpr Version kWindows7{6, 1};
constexpr Version kWindows8{6, 2};
constexpr Version kWindows81{6, 3};
constexpr Version kWindows10{10, 0};

bool ReadReportedVersion(OSVERSIONINFOEXA& info)
{
    for (const DWORD size : {sizeof(OSVERSIONINFOEXA), sizeof(OSVERSIONINFOA)})
    {
        info = {};
        info.dwOSVersionInfoSize = size;
        if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)))
            return true;
    }
    return false;
}

Version TrueVersion()
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (auto* read = FindExport<LONG WINAPI(OSVERSIONINFOW*)>(GetModuleHandleA("ntdll.dll"), "RtlGetVersion"))
        read(&info);
    return {info.dwMajorVersion, info.dwMinorVersion};
}

OSVersion ByEdition(bool workstation, OSVersion server, OSVersion bits32, OSVersion bits64)
{
    if (!workstation)
        return server;
    return GetNativeArchitecture() == Architecture::Bits64 ? bits64 : bits32;
}

/// Windows 8 is what every later system claims to be towards a host without a manifest.
OSVersion Windows8OrLater(bool workstation)
{
    using enum OSVersion;
    const Version version = TrueVersion();
    if (version == kWindows8 || version == kWindows81)
        return ByEdition(workstation, Server2012, Windows8, Windows8x64);
    if (version == kWindows10)
        return ByEdition(workstation, Server2016, Windows10, Windows10x64);
    return version.major == kWindows10.major ? Later : Unknown;
}
} // namespace

OSVersion GetOSVersionCode()
{
    using enum OSVersion;
    OSVERSIONINFOEXA info;
    if (!ReadReportedVersion(info))
        return Unknown;
    if (info.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return NotNT;

    constexpr DWORD kNT3Major = 3;
    constexpr Version kNT4{4, 0};
    const Version version{info.dwMajorVersion, info.dwMinorVersion};
    const bool workstation = info.wProductType == VER_NT_WORKSTATION;
    if (version.major == kNT3Major)
        return NT3;
    if (version == kNT4)
        return NT4;
    if (version == k2000)
        return Windows2000;
    if (version == kXP)
        return XP;
    if (version == kServer2003)
    {
        if (info.wSuiteMask & VER_SUITE_WH_SERVER)
            return HomeServer;
        const OSVersion server = GetSystemMetrics(SM_SERVERR2) ? Server2003R2 : Server2003;
        return ByEdition(workstation, server, server, XP64);
    }
    if (version == kVista)
        return workstation ? Vista : Server2008;
    if (version == kWindows7)
        return ByEdition(workstation, Server2008R2, Windows7, Windows7x64);
    if (version == kWindows8)
        return Windows8OrLater(workstation);
    return version.major > kWindows10.major ? Later : Unknown;
}

Architecture GetNativeArchitecture()
{
    // Before XP there is no other machine than the one that the process sees.
    SYSTEM_INFO info{};
    if (auto* native = FindExport<void WINAPI(SYSTEM_INFO*)>(GetModuleHandleA("kernel32.dll"), "GetNativeSystemInfo"))
        native(&info);
    else
        GetSystemInfo(&info);
    switch (info.wProcessorArchitecture)
    {
    case PROCESSOR_ARCHITECTURE_AMD64:
    case PROCESSOR_ARCHITECTURE_IA64:
        return Architecture::Bits64;
    case PROCESSOR_ARCHITECTURE_INTEL:
        return Architecture::Bits32;
    default:
        return Architecture::Other;
    }
}

uint64_t GetDiskFreeBytes(const std::string& path)
{
    ULARGE_INTEGER forCaller, total, onVolume;
    return !path.empty() && GetDiskFreeSpaceExA(path.c_str(), &forCaller, &total, &onVolume) ? onVolume.QuadPart : 0;
}
