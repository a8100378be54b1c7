// The databases from which the player on a medium lists its recordings: one for each camera's video, one for its audio.
#pragma once

#include "foundation/records/file_record.h"

#include <string_view>

enum class ExistingLogs
{
    StartAnew,
    AddTo, ///< for a run that completes an earlier one
};

struct WrittenLogs
{
    FileList databases; ///< a record for each database file that holds its clips
    /// Databases that do not list what they should: one that could not be written, or an earlier one that stayed.
    int failedCount = 0;
};

/// Enters the clips among `copied` into the databases in `folder`. A clip that its database lists already is not
/// entered again. Nothing is deleted unless there are clips, and a library to enter them.
WrittenLogs WriteLogDatabases(std::string_view folder, FileList& copied, ExistingLogs existing);

/// Whether a file of that name in a medium's top folder would be taken for one of its log databases.
bool IsLogDatabaseName(std::string_view name);
