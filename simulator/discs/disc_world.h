// The simulated optical drives and their discs. The host program owns the one world; the stand-ins for the
// disc-interface library and the burning SDK work on it.
#pragma once

#include "foundation/records/nero_records.h"
#include "simulator/support/guarded.h"

#include <winioctl.h>

#include <string>
#include <vector>

namespace sim
{
enum class DiscState
{
    Absent,
    Blank,
    Full,
};

struct SimulatedDrive
{
    char letter = 'R';
    DWORD deviceType = FILE_DEVICE_DVD; ///< 0: the drive does not answer the system's query
    std::string product = "Simulated DVD-RW";
    uint32_t mediaMask = nero_media::kCD | (nero_media::kDVD & ~nero_media::kDoubleLayerDVD);

    // Who knows the drive as a recorder.
    bool forSdk = true;
    bool forBurnerObject = true;
    bool forQueryObject = true;
    bool forSystem = true;

    bool busy = false; ///< the SDK cannot open it
    DiscState disc = DiscState::Blank;
    bool rewritable = true;
    uint32_t sectors = 2'295'104;
    std::string label = {};

    std::string Root() const { return {letter, ':', '\\'}; }
    std::string DeviceName() const { return std::string("\\Device\\CdRom") + letter; }
};

enum class BurnFault
{
    None,
    HalfWay,
    // Only the burner object can do these two.
    AfterLastStage,
    NoLastStage,
};

struct DiscWorld
{
    std::vector<SimulatedDrive> drives;
    std::string folder; ///< holds the discs' contents and the burning area

    bool sdkInstalled = true;
    uint32_t sdkVersion = 7000;
    NeroInitResult sdkInitResult = NeroInitResult::Done;
    bool sdkInitCrashes = false;
    std::vector<CLSID> missingClasses;
    bool hasBurningArea = true;

    BurnFault fault = BurnFault::None;
    bool holdBurn = false;       ///< a burn waits half-way until this is cleared, or it is cancelled
    bool holdFinalizing = false; ///< the burner object's burn waits in its last but one stage until this is cleared
    DWORD stepMilliseconds = 0;  ///< slows a burn down for a person to watch

    std::vector<std::string> calls; ///< what the stand-ins were asked to do, as far as it leaves no other trace
    int outstanding = 0;            ///< objects, handles and blocks that were handed out and not given back
    int questions = 0;              ///< query objects that the disc-interface library made, drives its burner opened

    /// Null when there is none.
    SimulatedDrive* Drive(char letter);
    /// What is on the disc in that drive.
    std::string DiscFolder(char letter) const { return folder + "Disc " + letter + "\\"; }
    std::string BurningArea() const { return folder + "Burning area\\"; }

    /// Replaces the disc, or erases it.
    void InsertBlankDisc(char letter);
};

/// For a stand-in: the host program's world, or one without drives when it has none.
Guarded<DiscWorld>& HostDiscWorld();

inline void NoteDiscCall(std::string call)
{
    HostDiscWorld()->calls.push_back(std::move(call));
}

/// A member of whatever a stand-in hands out, so that a leak shows.
struct Outstanding
{
    Outstanding() { ++HostDiscWorld()->outstanding; }
    Outstanding(const Outstanding&) = delete;
    Outstanding& operator=(const Outstanding&) = delete;
    ~Outstanding() { --HostDiscWorld()->outstanding; }
};
} // namespace sim
