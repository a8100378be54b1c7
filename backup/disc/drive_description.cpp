/*
 * Finds out what an optical drive can write and composes its line for the list. Windows is asked
 * for the device type first, and only a CD or DVD device goes on to the recorder detection. A DVD
 * device with a neroDrive then keeps the kind and capacity in its record; for the others the
 * product name chooses a class, which also fills in a missing capacity or name.
 */
#include "backup/disc/drive_description.h"

#include "backup/disc/drives.h"
#include "backup/disc/recorder_detection.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/handles.h"

#include <winioctl.h>

namespace
{
struct DriveClass
{
    // The capacity and the name are only fallbacks for a record that has none, but the kind is
    // always written.
    DeviceKind kind;
    uint64_t usualCapacity;
    TextId name;
};

constexpr DriveClass kCDDrive{DeviceKind::CD, kCDBytes, IDS_CD_DEVICE};
constexpr DriveClass kDVDDrive{DeviceKind::DVD, kDVDBytes, IDS_DVD_DEVICE};
constexpr DriveClass kBDDrive{DeviceKind::BD, kBDBytes, IDS_BD_DEVICE};

/// One of the system's FILE_DEVICE values; 0 when the drive does not answer.
DWORD QueryDeviceType(const KL_DeviceRecord& drive)
{
    // The form "\\.\E:" opens the device itself; "E:\" would mean the root folder of its disc.
    const UniqueHandle device(CreateFileA(("\\\\.\\" + DriveNameOf(drive)).c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    // Laid out like the start of GET_MEDIA_TYPES: the type comes first, and the rest is only room
    // for the media list, which is not read.
    struct
    {
        DWORD deviceType;
        char media[868];
    } answer{};
    DWORD length = 0;
    // Too small a buffer makes the call fail as well, and the resulting 0 matches neither type
    // that the caller accepts.
    const bool answered = device && DeviceIoControl(device.Get(), IOCTL_STORAGE_GET_MEDIA_TYPES_EX, nullptr, 0, &answer,
                                                    sizeof answer, &length, nullptr);
    return answered ? answer.deviceType : 0;
}

/// The system calls everything from a CD writer that reads DVDs up to a BD writer a DVD device.
const DriveClass& ClassOfDVDDevice(std::string_view product)
{
    // Tested before " BD", so a name with both marks counts as a CD drive. " CD-R" also matches "
    // CD-RW".
    if (path::Contains(product, " COMBO") || path::Contains(product, " CD-R"))
        return kCDDrive;
    return path::Contains(product, " BD") ? kBDDrive : kDVDDrive;
}

std::string DriveText(const KL_DeviceRecord& drive, bool inGigabytes)
{
    // Units are powers of 1024: 734,003,200 bytes read "700 MB", and 4,700,372,992 bytes read
    // "4.38 GB".
    constexpr uint64_t kMegabyte = 1024 * 1024;
    constexpr double kGigabyte = 1024.0 * kMegabyte;
    const char* root = drive.root.c_str();
    const char* product = drive.secondDescription.c_str();
    return inGigabytes ? Format("%s [ %s : %.2f GB ]", root, product, drive.capacity / kGigabyte)
                       : Format("%s [ %s : %d MB ]", root, product, static_cast<int>(drive.capacity / kMegabyte));
}
} // namespace

std::optional<std::string> DescribeOpticalDrive(KL_DeviceRecord& drive, DiscBurnerObject* burner,
                                                const NeroDriveList* neroDrives, const KL_Language* language)
{
    const DWORD type = QueryDeviceType(drive);
    if ((type != FILE_DEVICE_DVD && type != FILE_DEVICE_CD_ROM) || !DetectRecorder(drive, burner, neroDrives))
        return std::nullopt;
    // The unit follows the capacity here, because the kind is not set on this path. Below, it
    // follows the kind.
    if (type == FILE_DEVICE_DVD && drive.neroDrive)
        return DriveText(drive, drive.capacity > kCDBytes);

    const DriveClass& driveClass = type == FILE_DEVICE_DVD ? ClassOfDVDDevice(drive.secondDescription) : kCDDrive;
    drive.kind = driveClass.kind;
    if (drive.capacity == 0)
        drive.capacity = driveClass.usualCapacity;
    if (drive.secondDescription.empty() && !drive.neroDrive)
        drive.secondDescription = GetLangText(language, driveClass.name);
    return DriveText(drive, !drive.Is_CD());
}
