/*
 * Copies and resets drive records so that assignment never hands an open handle to a second
 * record.
 */
#include "foundation/records/device_record.h"

KL_DeviceRecord& KL_DeviceRecord::operator=(const KL_DeviceRecord& other)
{
    if (this == &other)
        return *this;
    kind = other.kind;
    handle = 0;
    neroDrive = other.neroDrive;
    capacity = other.capacity;
    deviceName = other.deviceName;
    root = other.root;
    secondDescription = other.secondDescription;
    firstDescription = other.firstDescription;
    return *this;
}

void KL_DeviceRecord::Clear(DiscBurnerObject* burner)
{
    // Has to precede the reset, which zeroes the handle without closing it.
    if (burner)
        burner->CloseDevice(&handle);
    *this = {};
}
