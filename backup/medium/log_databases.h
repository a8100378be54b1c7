// The databases from which the player on a medium lists its recordings: one for each camera's video, one for its audio.
#pragma once

#include "foundation/records/file_record.h"

#include <string_view>

enum class ExistingLogs
{
    StartAnew,
    AddTo, ///< for a run that completes an earlier one
};

/// Enters the clips among `copied` into the databases in `folder`, and answers a record for each database file. One
/// that cannot be opened is left out, and a clip that its database lists already is not entered again. Nothing is
/// deleted unless there are clips, and a library to enter them.
FileList WriteLogDatabases(std::string_view folder, FileList& copied, ExistingLogs existing);
