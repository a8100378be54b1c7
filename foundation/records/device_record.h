// One drive that a backup can go to.
#pragma once

#include "foundation/array.h"
#include "foundation/records/disc_objects.h"

#include <string>

/// An entry of the burning SDK's drive list.
struct NeroDriveInfo;

enum class DeviceKind : int32_t
{
    UnknownMedium = -1,
    LocalDisk = 0,
    NetworkDisk = 1,
    CD = 2,
    DVD = 3,
    BD = 4,
    LargerThanBD = 5,
};

/// The device handle is closed only by Clear with the burner object that opened it. Copy construction keeps the handle,
/// so that a list can grow; assignment does not.
struct KL_DeviceRecord
{
    DeviceKind kind = DeviceKind::LocalDisk;
    DiscHandle handle = 0;
    const NeroDriveInfo* neroDrive = nullptr; ///< not owned; null when the SDK does not list the drive
    uint64_t capacity = 0;                    ///< of the medium; for a hard disk, its free space
    std::string deviceName;                   ///< the DOS device name; for a hard disk all four texts are the root
    std::string root;
    std::string secondDescription; ///< the product text
    std::string firstDescription;

    KL_DeviceRecord() = default;
    KL_DeviceRecord(const KL_DeviceRecord&) = default;
    KL_DeviceRecord& operator=(const KL_DeviceRecord& other);

    void Clear(DiscBurnerObject* burner = nullptr);

    bool Is_Optical() const { return Is_CD() || Is_DVD_Or_Larger(); }
    bool Is_CD() const { return kind == DeviceKind::CD; }
    bool Is_DVD_Or_Larger() const { return kind == DeviceKind::DVD || Is_BD_Or_Larger(); }
    bool Is_BD_Or_Larger() const { return kind == DeviceKind::BD || kind == DeviceKind::LargerThanBD; }
};

using DeviceList = KL_Array<KL_DeviceRecord>;
