// The disks that a backup folder can lie on.
#pragma once

#include "foundation/records/device_record.h"

#include <optional>

/// Fixed, removable and network drives, each with its free space as its capacity.
DeviceList ListHardDisks();

/// A network share gets a record of its own, without being listed. Nothing for a folder on any other drive.
std::optional<KL_DeviceRecord> FindDriveEntry(const DeviceList& disks, const std::string& folder);
