// Turning what was found and what was chosen into a time frame.
#pragma once

#include "backup/selection/found_files.h"

#include <functional>
#include <optional>

/// Asks the databases for the clips' paths, so it is work for a worker. A clip whose path cannot be had stays in the
/// frame without one, for the copy to report. No frame when a network database has lost its connection.
///
/// `onCamera` is told each ticked camera's index before its turn.
std::optional<KL_Schedule> FillFrame(FoundFiles found, const SelectionChoices& choices,
                                     const std::function<void(int)>& onCamera);
