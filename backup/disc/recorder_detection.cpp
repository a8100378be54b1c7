/*
 * Decides whether an optical drive can write and fills its record with capacity, descriptions and,
 * from the SDK, its kind. DetectRecorder() goes from the cheapest source to the dearest: the SDK's
 * drive list, then the caller's burner object, then a query object made for that one question. The
 * first source that knows the drive ends the search. The remaining functions answer questions
 * about system burning and about the disc in the drive, with a fresh query object for each call.
 * Past the version check, a null object or a zero handle means that the library gave no answer.
 */
#include "backup/disc/recorder_detection.h"

#include "foundation/path.h"
#include "foundation/system_facts.h"
#include "foundation/text.h"
#include "host/libraries/disc_interface.h"

namespace
{
bool SystemHasDiscInterface()
{
    // The comparison is strict, so Windows 2000 itself counts as a system without the interface.
    return g_OSVersionCode > OSVersion::Windows2000;
}

UniqueDiscQuery NewQuery()
{
    // On an older system the library is not called at all and the pointer is empty, so callers
    // test it before use.
    return SystemHasDiscInterface() ? ImapiDll_CreateQuery() : UniqueDiscQuery();
}

std::pair<DeviceKind, uint64_t> LargestMedium(uint32_t mediaMask)
{
    // The largest medium wins, so the order of the tests matters: a mask with the CD, DVD and BD
    // bits gives BD and 22,500,000,000 bytes. The double-layer bit is looked at only once the DVD
    // bit is found.
    if (mediaMask & nero_media::kBD)
        return {DeviceKind::BD, kBDBytes};
    if (mediaMask & nero_media::kDVD)
        return {DeviceKind::DVD, mediaMask & nero_media::kDoubleLayerDVD ? kDoubleLayerDVDBytes : kDVDBytes};
    if (mediaMask & nero_media::kCD)
        return {DeviceKind::CD, kCDBytes};
    return {DeviceKind::UnknownMedium, 0};
}

bool MatchNeroDrive(KL_DeviceRecord& drive, const NeroDriveList* neroDrives)
{
    // A record that is already matched keeps its entry, and the list is not searched again.
    if (drive.neroDrive || !neroDrives)
        return drive.neroDrive != nullptr;

    for (const NeroDriveInfo& entry : neroDrives->Drives())
    {
        // The letter is compared as a text of one character, so an entry with 'e' matches the root
        // "E:\". Entries without a letter are skipped.
        if (entry.letter == '\0' || !path::StartsWithNoCase(drive.root, {&entry.letter, 1}))
            continue;
        // The record points into the list and does not own the entry, so the list must outlive the
        // record's use of it.
        drive.neroDrive = &entry;
        drive.secondDescription = FieldText(entry.name);
        drive.firstDescription.clear();
        std::tie(drive.kind, drive.capacity) = LargestMedium(entry.mediaMask);
        return true;
    }
    return false;
}

/// The burner and the query object answer these two alike, in different slots.
template <typename DiscObject>
void ReadCapacityAndDescriptions(KL_DeviceRecord& drive, DiscObject& object, DiscHandle handle)
{
    DiscCapacityInfo capacity;
    // A failed call gives 0 bytes and empty descriptions, so nothing from an earlier disc lingers
    // in the record.
    drive.capacity = object.GetCapacity(handle, &capacity) ? capacity.Bytes() : 0;

    DiscDescriptionInfo description;
    if (!object.GetDescription(handle, &description))
        description = {};
    drive.firstDescription = FieldText(description.first);
    drive.secondDescription = FieldText(description.second);
}

bool QueryDiscInterfaceDrive(KL_DeviceRecord& drive, DiscBurnerObject* burner)
{
    if (drive.handle == 0 && burner && SystemHasDiscInterface())
    {
        drive.handle = burner->OpenDevice(drive.root.c_str());
        if (drive.handle != 0)
            ReadCapacityAndDescriptions(drive, *burner, drive.handle);
    }
    return drive.handle != 0;
}

bool QueryDiscInterfaceDriveOnce(KL_DeviceRecord& drive)
{
    // An older system cannot tell, so its drives get the benefit of the doubt.
    if (!SystemHasDiscInterface())
        return true;

    const UniqueDiscQuery query = NewQuery();
    const DiscHandle handle = query ? query->OpenDevice(drive.deviceName.c_str()) : 0;
    // This handle is not put in the record, because the query object that opened it is gone when
    // the function returns.
    if (handle != 0)
        ReadCapacityAndDescriptions(drive, *query, handle);
    return handle != 0;
}

bool BurnerObjectWrites(KL_DeviceRecord& drive, DiscBurnerObject* burner)
{
    // The size test comes first, so a smaller drive is never opened here. A handle opened for a BD
    // drive stays in the record.
    return drive.Is_BD_Or_Larger() && QueryDiscInterfaceDrive(drive, burner);
}
} // namespace

bool DetectRecorder(KL_DeviceRecord& drive, DiscBurnerObject* burner, const NeroDriveList* neroDrives)
{
    if (MatchNeroDrive(drive, neroDrives))
        return true;

    drive.capacity = 0;
    drive.firstDescription.clear();
    drive.secondDescription.clear();
    return QueryDiscInterfaceDrive(drive, burner) || QueryDiscInterfaceDriveOnce(drive);
}

bool IsOSBurningAvailable(DeviceList& drives, DiscBurnerObject* burner)
{
    const UniqueDiscQuery query = NewQuery();
    return query && (query->HasSystemRecorder() ||
                     std::ranges::any_of(drives, [burner](auto& drive) { return BurnerObjectWrites(drive, burner); }));
}

bool IsOSBurningDrive(KL_DeviceRecord& drive, DiscBurnerObject* burner)
{
    const UniqueDiscQuery query = NewQuery();
    if (!query)
        return false;
    // Where the system has a recorder of its own, its answer is final and the burner object is not
    // tried.
    return query->HasSystemRecorder() ? query->IsSystemRecorder(drive.root.c_str()) : BurnerObjectWrites(drive, burner);
}

bool CheckDiscUsable(const KL_DeviceRecord& drive, DiscBurnerObject* burner)
{
    DiscCapacityInfo capacity;
    // A disc that cannot be read counts as usable in both branches. The burner object rejects only
    // a full disc, while the query object below accepts only one with no used sectors.
    if (burner && drive.handle != 0)
        return !burner->GetCapacity(drive.handle, &capacity) || !capacity.full;

    const UniqueDiscQuery query = NewQuery();
    const DiscHandle handle = query ? query->OpenDevice(drive.deviceName.c_str()) : 0;
    return handle == 0 || !query->GetCapacity(handle, &capacity) || capacity.usedSectors == 0;
}
