// The machine's drives, as records.
#pragma once

#include "foundation/records/device_record.h"

/// Without its capacity.
KL_DeviceRecord HardDiskRecord(DeviceKind kind, const std::string& root);

/// Refills the lists that are given. Floppy drives are left out. An optical drive gets only its root and device name.
void GetDevices(DiscBurnerObject* burner, DeviceList* hardDisks, DeviceList* opticalDrives);

/// Closes the records' device handles through the burner object that opened them, and empties the list.
void ReleaseDeviceList(DiscBurnerObject* burner, DeviceList& devices);

/// "E:" for the root "E:\".
std::string DriveNameOf(const KL_DeviceRecord& drive);
