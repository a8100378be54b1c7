// The folder in which Windows gathers files for a disc.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

/// What the system's burning wants free on the Windows drive, beyond the files themselves.
inline constexpr uint64_t kOSBurningBufferBytes = 1024 * 1024 * 1024;

/// It is created when missing. With a final backslash; empty when the shell has none to give.
std::string GetCDBurnAreaFolder(HWND owner);

/// On a recorder with the kiosk setting: opens the folder picker on the drive, and closes it as soon as it shows.
void FlashDrivePickerOnKiosk(HWND owner, const std::string& root);
