// Which optical drives can write, and what they take. The burning SDK is asked first, then the disc-interface library.
#pragma once

#include "foundation/records/device_record.h"
#include "foundation/records/nero_records.h"

inline constexpr uint64_t kCDBytes = 681'574'400;
inline constexpr uint64_t kDVDBytes = 5'046'586'572;
inline constexpr uint64_t kDoubleLayerDVDBytes = 9'663'676'416;
inline constexpr uint64_t kBDBytes = 22'500'000'000;

/// Fills the record's capacity and descriptions and, when the SDK lists the drive, its kind. The burner object and the
/// list may be null. A device handle that is opened stays in the record.
bool DetectRecorder(KL_DeviceRecord& drive, DiscBurnerObject* burner, const NeroDriveList* neroDrives);

/// Whether "OS-Burning" can be offered: the system burns itself, or the burner object opens one of the BD drives.
bool IsOSBurningAvailable(DeviceList& drives, DiscBurnerObject* burner);
bool IsOSBurningDrive(KL_DeviceRecord& drive, DiscBurnerObject* burner);

/// False when the disc in the drive is known to have no room for a burn.
bool CheckDiscUsable(const KL_DeviceRecord& drive, DiscBurnerObject* burner);
