// What the module needs to know about the machine: which Windows it runs, and how much room a disk has.
#pragma once

#include <cstdint>
#include <string>

/// Later systems have higher codes.
enum class OSVersion : uint32_t
{
    Unknown = 0,
    NotNT = 1,
    NT3 = 2,
    NT4 = 6,
    Windows2000 = 7,
    HomeServer = 8,
    XP = 9,
    XP64 = 10,
    Server2003 = 11,
    Server2003R2 = 12,
    Vista = 13,
    Server2008 = 14,
    Server2008R2 = 15,
    Windows7 = 16,
    Windows7x64 = 17,
    Server2012 = 18,
    Windows8 = 19,
    Windows8x64 = 20,
    Windows10 = 21,
    Windows10x64 = 22,
    Server2016 = 23,
    Later = 24,
};

enum class Architecture
{
    Other,
    Bits32,
    Bits64,
};

/// Unknown in a host whose manifest makes Windows report 6.3 or 10.0.
OSVersion GetOSVersionCode();

/// Of the machine, not of this process.
Architecture GetNativeArchitecture();

/// What the volume has free, whatever the user's quota; 0 when that cannot be told.
uint64_t GetDiskFreeBytes(const std::string& path);

inline const OSVersion g_OSVersionCode = GetOSVersionCode();
