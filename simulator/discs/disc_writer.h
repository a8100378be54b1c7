// What every route's burn comes down to: copying files into the folder that stands for the disc.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sim
{
struct DiscFile
{
    std::string source;
    std::string pathOnDisc;
};

std::vector<DiscFile> DiscFilesOfFolder(const std::string& folder);

/// Is called again and again with how much has been written; false cancels the burn.
using BurnWatcher = std::function<bool(int percent)>;

/// False when the disc is not blank or too small, a source cannot be read, the world says so or the watcher cancels.
/// A burn that was begun leaves the disc full, and a failed one leaves nothing on it that can be read.
bool WriteSimulatedDisc(char letter, const std::vector<DiscFile>& files, const std::string& label,
                        const BurnWatcher& watcher);

/// Waits as long as the world holds burns in their last but one stage.
void HoldWhileFinalizing();
} // namespace sim
