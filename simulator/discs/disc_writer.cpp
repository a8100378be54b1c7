/*
 * Burns a simulated disc: it claims the blank disc, copies the files into the disc's folder in
 * steps while the watcher is told the progress, and removes that folder when a step fails. Holds
 * and faults are read from the shared world afresh as the burn goes on, and its lock is not kept
 * during a sleep or a call of the watcher.
 */
#include "simulator/discs/disc_writer.h"

#include "foundation/file.h"
#include "foundation/path.h"
#include "foundation/records/disc_objects.h"
#include "simulator/discs/disc_world.h"
#include "simulator/support/files.h"

namespace sim
{
namespace
{
constexpr int kStep = 10;
constexpr int kHalfWay = 50;
constexpr int kAll = 100;
constexpr DWORD kHoldInterval = 10;

bool TakeBlankDisc(char letter, const std::vector<DiscFile>& files, const std::string& label)
{
    uint64_t bytes = 0;
    for (const DiscFile& file : files)
        bytes += KL_File::GetStatus(file.source).value_or(FileStatus()).size;

    // One lock covers both the test and the change to Full, so two burns cannot take the same
    // disc.
    const auto world = HostDiscWorld().Lock();
    SimulatedDrive* drive = world->Drive(letter);
    if (!drive || drive->disc != DiscState::Blank || bytes > drive->sectors * DiscCapacityInfo::kSectorBytes)
        return false;
    drive->disc = DiscState::Full;
    drive->label = label;
    return true;
}

bool PassHalfWay(const BurnWatcher& watcher)
{
    // The watcher is still asked at each turn, so a held burn can be cancelled. The fault is
    // looked at only once the hold is over.
    for (; HostDiscWorld()->holdBurn; Sleep(kHoldInterval))
    {
        if (!watcher(kHalfWay))
            return false;
    }
    return HostDiscWorld()->fault != BurnFault::HalfWay;
}

bool WriteFiles(const std::string& disc, const std::vector<DiscFile>& files, const BurnWatcher& watcher)
{
    size_t written = 0;
    for (int percent = kStep; percent <= kAll; percent += kStep)
    {
        // The number of files due by this step, rounded down: of 3 files, the first is copied at
        // 40 percent (120 / 100 = 1), the second at 70 and the last at 100.
        for (; written < files.size() * percent / kAll; ++written)
        {
            const std::string target = disc + files[written].pathOnDisc;
            CreateFolders(path::FolderOf(target));
            // TRUE refuses to overwrite, so two files with the same path on the disc fail the
            // burn.
            if (!CopyFileA(files[written].source.c_str(), target.c_str(), TRUE))
                return false;
        }
        // Read in a statement of its own, or the world would stay locked for the whole sleep.
        const DWORD pause = HostDiscWorld()->stepMilliseconds;
        Sleep(pause);
        if (!watcher(percent) || (percent == kHalfWay && !PassHalfWay(watcher)))
            return false;
    }
    return true;
}
} // namespace

std::vector<DiscFile> DiscFilesOfFolder(const std::string& folder)
{
    std::vector<DiscFile> files;
    for (const std::string& file : FilesBelow(folder))
        files.push_back({path::Join(folder, file), file});
    return files;
}

bool WriteSimulatedDisc(char letter, const std::vector<DiscFile>& files, const std::string& label,
                        const BurnWatcher& watcher)
{
    if (!TakeBlankDisc(letter, files, label))
        return false;
    const std::string disc = HostDiscWorld()->DiscFolder(letter);
    const bool written = WriteFiles(disc, files, watcher);
    if (!written)
        RemoveTree(disc);
    return written;
}

void HoldWhileFinalizing()
{
    while (HostDiscWorld()->holdFinalizing)
        Sleep(kHoldInterval);
}
} // namespace sim
