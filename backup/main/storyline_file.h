// The storyline file, from which the player shows a backup's time frames in the user's order.
#pragma once

#include "host/schedule.h"

#include <span>
#include <string>

/// In the module's folder, from where it goes onto the medium.
std::string StorylinePath();

/// False when any of it could not be written; the file may then still hold parts of an earlier storyline.
bool WriteStoryline(const std::string& name, std::span<const KL_Schedule* const> stories);
