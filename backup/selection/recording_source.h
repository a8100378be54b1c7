// Where the cameras' recordings come from, which decides the side files that can be had with them.
#pragma once

#include "backup/selection/backup_options.h"

#include <optional>

/// Goes by the open video database objects, and sets the options' three offers. Returns the server to ask for event
/// databases and bookmarks: 0 for this computer, and none when the cameras are on several.
std::optional<uint32_t> SurveyRecordingSource(BackupOptions& options);
