// The folder that a backup goes into. When it exists the user is offered to have it emptied, so it matters what it is.
#pragma once

#include "foundation/records/file_record.h"

#include <string>

/// The empty name is valid: the backup then gets no folder of its own.
bool IsValidFolderName(std::string_view name);

/// Ends with a backslash. The name loses the dots and blanks at its end, as it would in the hands of Windows.
std::string MakeTargetFolder(std::string_view parent, std::string_view name);

enum class TargetUse
{
    Own,     ///< the backup's alone, so an earlier one in it may be deleted
    Shared,  ///< the folder that the user chose: the backup is put beside what is there
    Refused, ///< it is in use by the recording system, or by Windows
};

/// For a folder on a hard disk. The recordings are known by the sources and by the cameras' database objects.
TargetUse JudgeTargetFolder(std::string_view parent, std::string_view name, FileList& sources);
