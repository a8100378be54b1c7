// What an optical drive is, and the line that stands for it in a list of drives.
#pragma once

#include "foundation/language.h"
#include "foundation/records/device_record.h"
#include "foundation/records/nero_records.h"

#include <optional>

/// Completes the record with its kind, capacity and name. Nothing for a drive that cannot be written to.
std::optional<std::string> DescribeOpticalDrive(KL_DeviceRecord& drive, DiscBurnerObject* burner,
                                                const NeroDriveList* neroDrives, const KL_Language* language);
