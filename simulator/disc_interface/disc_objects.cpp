// The stand-in for KlImapi.dll: its burner and query objects work on the simulated drives.
#include "foundation/records/disc_objects.h"

#include "foundation/text.h"
#include "simulator/discs/disc_world.h"
#include "simulator/discs/disc_writer.h"
#include "simulator/recorder/recording_system.h"

#include <atomic>
#include <optional>
#include <utility>

using namespace sim;

namespace
{
/// A drive's handle is its letter.
std::optional<SimulatedDrive> DriveOf(DiscHandle handle)
{
    const auto world = HostDiscWorld().Lock();
    const SimulatedDrive* drive = world->Drive(static_cast<char>(handle));
    return drive ? std::optional(*drive) : std::nullopt;
}

template <typename Test>
DiscHandle FindDrive(const Test& test)
{
    const auto world = HostDiscWorld().Lock();
    const auto found = std::find_if(world->drives.begin(), world->drives.end(), test);
    return found == world->drives.end() ? 0 : found->letter;
}

BOOL ReadCapacity(DiscHandle handle, DiscCapacityInfo& info)
{
    const auto drive = DriveOf(handle);
    if (!drive)
        return FALSE;
    info.full = drive->disc != DiscState::Blank;
    info.usedSectors = drive->disc == DiscState::Full ? drive->sectors : 0;
    info.freeSectors = drive->disc == DiscState::Blank ? drive->sectors : 0;
    return TRUE;
}

BOOL ReadDescription(DiscHandle handle, DiscDescriptionInfo& info)
{
    const auto drive = DriveOf(handle);
    return drive && SafeStrCpy(info.first, "Simulator") && SafeStrCpy(info.second, drive->product);
}

/// Figures as large as a BD recorder's: in its buffer, a hundred times the bytes in use no longer fit 32 bits.
BurnProgressInfo ProgressAt(int percent)
{
    constexpr uint32_t kFirstSector = 300;
    constexpr uint32_t kSectorsPerPercent = 100'000;
    constexpr int32_t kSeconds = 250;
    constexpr int32_t kBufferBytes = 64 * 1024 * 1024;

    BurnProgressInfo progress{};
    progress.estimatedSeconds = kSeconds;
    progress.secondsLeft = kSeconds - kSeconds * percent / 100;
    progress.firstSector = kFirstSector;
    progress.sectorCount = 100 * kSectorsPerPercent;
    progress.lastWrittenSector = kFirstSector + percent * kSectorsPerPercent;
    progress.bufferSize = kBufferBytes;
    progress.bufferInUse = percent < 100 ? kBufferBytes / 4 * 3 : 0;
    return progress;
}

class Burner final : public DiscBurnerObject
{
public:
    DiscHandle OpenDevice(const char* root) override
    {
        const DiscHandle handle =
            FindDrive([root](const SimulatedDrive& drive) { return drive.forBurnerObject && drive.Root() == root; });
        const auto world = HostDiscWorld().Lock();
        ++world->questions;
        world->outstanding += handle != 0;
        return handle;
    }

    void CloseDevice(DiscHandle* device) override { HostDiscWorld()->outstanding -= std::exchange(*device, 0) != 0; }
    void NotifyBurnDone(DiscHandle) override { NoteDiscCall("NotifyBurnDone"); }
    BOOL GetCapacity(DiscHandle device, DiscCapacityInfo* info) override { return ReadCapacity(device, *info); }
    BOOL GetDescription(DiscHandle device, DiscDescriptionInfo* info) override
    {
        return ReadDescription(device, *info);
    }
    void CancelBurn() override { m_cancelled = true; }

    int Burn(DiscHandle device, const char*, const char* folder, const char* label, HWND window, BOOL) override
    {
        using enum BurnStage;
        const auto report = [window](BurnStage stage, const BurnProgressInfo* progress = nullptr) {
            SendMessageA(window, kBurnStageMessage, static_cast<WPARAM>(stage), reinterpret_cast<LPARAM>(progress));
        };

        m_cancelled = false;
        for (const BurnStage stage : {Validating, Formatting, Initializing, Optimizing, Writing})
            report(stage);
        if (!WriteSimulatedDisc(static_cast<char>(device), DiscFilesOfFolder(folder), label, [&](int percent) {
                const BurnProgressInfo progress = ProgressAt(percent);
                report(Writing, &progress);
                return !m_cancelled;
            }))
            return E_FAIL;

        const BurnFault fault = HostDiscWorld()->fault;
        report(Finalizing);
        HoldWhileFinalizing();
        if (fault != BurnFault::NoLastStage)
            report(Completed);
        return fault == BurnFault::AfterLastStage ? E_FAIL : S_OK;
    }

private:
    std::atomic<bool> m_cancelled = false;
    Outstanding m_outstanding;
};

class Query final : public DiscQueryObject
{
public:
    Query() { ++HostDiscWorld()->questions; }

    DiscHandle OpenDevice(const char* name) override
    {
        return FindDrive(
            [name](const SimulatedDrive& drive) { return drive.forQueryObject && drive.DeviceName() == name; });
    }

    BOOL GetCapacity(DiscHandle device, DiscCapacityInfo* info) override { return ReadCapacity(device, *info); }
    BOOL GetDescription(DiscHandle device, DiscDescriptionInfo* info) override
    {
        return ReadDescription(device, *info);
    }
    BOOL HasSystemRecorder() override { return SystemRecorder() != 0; }
    BOOL IsSystemRecorder(const char* root) override { return root[0] == SystemRecorder(); }

    BOOL BurnWithSystem(HWND owner) override
    {
        NoteDiscCall(IsWindowVisible(owner) ? "BurnWithSystem beside its owner" : "BurnWithSystem");
        const std::string area = HostDiscWorld()->BurningArea();
        if (WriteSimulatedDisc(SystemRecorder(), DiscFilesOfFolder(area), {}, [](int) { return true; }))
            return TRUE;
        MessageBoxA(owner, "The files could not be written to the disc.", "Burn to Disc", MB_ICONERROR);
        return FALSE;
    }

private:
    static char SystemRecorder()
    {
        return static_cast<char>(FindDrive([](const SimulatedDrive& drive) { return drive.forSystem; }));
    }

    Outstanding m_outstanding;
};
} // namespace

#define KL_EXPORT extern "C" __declspec(dllexport)

// clang-format off
KL_EXPORT void WINAPI KLImapi_Initial() { CurrentSystem().EnterLifecycle(__func__); }
KL_EXPORT void WINAPI KLImapi_UnInit() { CurrentSystem().EnterLifecycle(__func__); }
KL_EXPORT void WINAPI KLImapi_InitNero() {}
KL_EXPORT void WINAPI KLImapi_UnInitNero() {}
// clang-format on

KL_EXPORT void* WINAPI KLImapi_Create(DiscObjectKind kind)
{
    if (kind == DiscObjectKind::Burner)
        return new Burner;
    return new Query;
}

KL_EXPORT void WINAPI KLImapi_Release(DiscObjectKind kind, void** object)
{
    if (kind == DiscObjectKind::Burner)
        delete static_cast<Burner*>(*object);
    else
        delete static_cast<Query*>(*object);
    *object = nullptr;
}
