// The functions of the stand-in for NeroAPI.dll.
#include "simulator/burning_sdk/sdk.h"

#include "foundation/text.h"

#include <bit>
#include <cctype>

using namespace sim;

struct NeroDevice
{
    char letter;
    Outstanding outstanding;
};

namespace
{
template <typename Block>
Block* NewBlock(size_t extraBytes = 0)
{
    ++HostDiscWorld()->outstanding;
    return static_cast<Block*>(std::calloc(1, sizeof(Block) + extraBytes));
}

/// False for an item that is not marked as one.
bool CollectFiles(const NeroIsoItem* item, const std::string& folder, std::vector<DiscFile>& files)
{
    for (; item; item = item->next)
    {
        if (item->itemSize != sizeof *item || !CollectFiles(item->firstChild, folder + item->name + "\\", files))
            return false;
        if (!item->isDirectory)
            files.push_back({item->sourcePath, folder + item->name});
    }
    return true;
}
} // namespace

uint32_t NeroGetAPIVersion()
{
    return HostDiscWorld()->sdkVersion;
}

NeroInitResult NeroInit(const NeroSettings* settings, const char*)
{
    NoteDiscCall("NeroInit");
    if (HostDiscWorld().Copy().sdkInitCrashes)
        RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
    g_settings = settings;
    return HostDiscWorld()->sdkInitResult;
}

void NeroClearErrors()
{
    NoteDiscCall("NeroClearErrors");
}

void NeroDone()
{
    NoteDiscCall("NeroDone");
    g_settings = nullptr;
}

void NeroFreeMem(void* block)
{
    --HostDiscWorld()->outstanding;
    std::free(block);
}

NeroDriveList* NeroGetAvailableDrivesEx(uint32_t, uint32_t)
{
    const auto world = HostDiscWorld().Lock();
    auto* list = NewBlock<NeroDriveList>(world->drives.size() * sizeof(NeroDriveInfo));
    for (const SimulatedDrive& drive : world->drives)
    {
        if (!drive.forSdk)
            continue;
        NeroDriveInfo& entry = reinterpret_cast<NeroDriveInfo*>(list + 1)[list->count++];
        CopyCut(entry.name, drive.product);
        entry.type = NeroDriveType::Writer;
        entry.letter = static_cast<char>(std::tolower(drive.letter));
        entry.mediaMask = drive.mediaMask;
    }
    return list;
}

NeroDevice* NeroOpenDevice(const NeroDriveInfo* entry)
{
    const auto world = HostDiscWorld().Lock();
    const SimulatedDrive* drive = world->Drive(entry->letter);
    return drive && !drive->busy ? new NeroDevice{drive->letter, {}} : nullptr;
}

void NeroCloseDevice(NeroDevice* device)
{
    delete device;
}

NeroDiscInfo* NeroGetCDInfo(NeroDevice* device, uint32_t)
{
    const auto world = HostDiscWorld().Lock();
    const SimulatedDrive* drive = world->Drive(device->letter);
    if (!drive || drive->disc == DiscState::Absent)
        return nullptr;
    auto* info = NewBlock<NeroDiscInfo>();
    info->writable = drive->disc == DiscState::Blank;
    info->mediumType = std::bit_floor(drive->mediaMask);
    return info;
}

int NeroEjectLoadCD(NeroDevice* device, BOOL eject)
{
    const auto world = HostDiscWorld().Lock();
    if (SimulatedDrive* drive = world->Drive(device->letter); drive && eject)
        drive->disc = DiscState::Absent;
    return 0;
}

NeroIsoTrack* NeroCreateIsoTrackEx(NeroIsoItem* root, const char* volumeName, uint32_t flags)
{
    NoteDiscCall(Format("NeroCreateIsoTrackEx %#x", flags));
    std::vector<DiscFile> files;
    return CollectFiles(root, {}, files) ? new NeroIsoTrack{std::move(files), volumeName, {}} : nullptr;
}

void NeroFreeIsoTrack(NeroIsoTrack* track)
{
    delete track;
}
