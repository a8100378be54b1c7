/*
 * Turns the drive letters of the machine into records, sorted by the type that Windows reports.
 * GetDevices first releases what a list still holds, then refills it; either list may be null, and
 * its drives are then left out.
 */
#include "backup/disc/drives.h"

#include "foundation/path.h"

namespace
{
std::vector<std::string> DriveRoots()
{
    char texts[MAX_PATH] = {};
    std::vector<std::string> roots;
    // A result of MAX_PATH or more means the buffer was too small. After a failure the zeroed
    // buffer gives no roots.
    if (GetLogicalDriveStringsA(MAX_PATH, texts) < MAX_PATH)
    {
        // The roots stand one after another, each with its terminator: "C:\" has 3 characters, so
        // the next begins 4 further on. An empty one ends the list.
        for (const char* root = texts; *root; root += roots.back().size() + 1)
            roots.emplace_back(root);
    }
    return roots;
}

KL_DeviceRecord OpticalDrive(const std::string& root)
{
    KL_DeviceRecord drive;
    drive.root = root;
    char deviceName[MAX_PATH];
    // Windows wants the name without the backslash here, "E:" and not "E:\".
    if (QueryDosDeviceA(DriveNameOf(drive).c_str(), deviceName, MAX_PATH) > 0)
        drive.deviceName = deviceName;
    return drive;
}
} // namespace

KL_DeviceRecord HardDiskRecord(DeviceKind kind, const std::string& root)
{
    KL_DeviceRecord disk;
    disk.kind = kind;
    disk.deviceName = disk.root = disk.secondDescription = disk.firstDescription = root;
    return disk;
}

void GetDevices(DiscBurnerObject* burner, DeviceList* hardDisks, DeviceList* opticalDrives)
{
    for (DeviceList* list : {hardDisks, opticalDrives})
    {
        if (list)
            ReleaseDeviceList(burner, *list);
    }

    for (const std::string& root : DriveRoots())
    {
        if (path::Contains(root, "A:") || path::Contains(root, "B:"))
            continue;
        const UINT type = GetDriveTypeA(root.c_str());
        // Drives of other types, such as RAM disks, match no branch and are skipped.
        if (hardDisks && (type == DRIVE_REMOVABLE || type == DRIVE_FIXED))
            hardDisks->Add(HardDiskRecord(DeviceKind::LocalDisk, root));
        else if (hardDisks && type == DRIVE_REMOTE)
            hardDisks->Add(HardDiskRecord(DeviceKind::NetworkDisk, root));
        else if (opticalDrives && type == DRIVE_CDROM)
            opticalDrives->Add(OpticalDrive(root));
    }
}

void ReleaseDeviceList(DiscBurnerObject* burner, DeviceList& devices)
{
    // Must come before RemoveAll, which drops the records along with the handles they hold.
    for (KL_DeviceRecord& device : devices)
        device.Clear(burner);
    devices.RemoveAll();
}

std::string DriveNameOf(const KL_DeviceRecord& drive)
{
    return std::string(path::Left(drive.root, 2));
}
