/*
 * Lists the disks with their free space and finds the one that a folder lies on, giving a network
 * share a record made on the spot.
 */
#include "backup/main/hard_disks.h"

#include "backup/disc/drives.h"
#include "foundation/path.h"
#include "foundation/system_facts.h"

DeviceList ListHardDisks()
{
    DeviceList disks;
    GetDevices(nullptr, &disks, nullptr);
    // The capacity field holds free bytes here, not the size of the disk.
    for (KL_DeviceRecord& disk : disks)
        disk.capacity = GetDiskFreeBytes(disk.root);
    return disks;
}

std::optional<KL_DeviceRecord> FindDriveEntry(const DeviceList& disks, const std::string& folder)
{
    if (path::IsUnc(folder))
    {
        KL_DeviceRecord share = HardDiskRecord(DeviceKind::NetworkDisk, folder);
        share.capacity = GetDiskFreeBytes(folder);
        return share;
    }
    // Compares the start of the path without regard to case, so "d:\Backup" finds the disk with
    // root "D:\". The first match wins.
    const auto disk = std::ranges::find_if(
        disks, [&](const KL_DeviceRecord& candidate) { return path::StartsWithNoCase(folder, candidate.root); });
    return disk == disks.end() ? std::nullopt : std::optional(*disk);
}
