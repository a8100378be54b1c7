// Where each kind of file goes when a backup is copied into a folder. Players and later resumes rely on this tree.
#pragma once

#include "backup/medium/places.h"

/// Builds the destination of `source` below `targetFolder`; it creates no folder. `openerFolder` is the folder whose
/// files keep their relative paths, and may be empty.
///
/// The source is completed on the way: a clip gets its full path, a relative file its name, and a player's codec is
/// exchanged for a newer one that is installed.
Placement BuildBackupDestRecord(std::string_view targetFolder, std::string_view openerFolder, KL_FileRecord& source,
                                KL_FileRecord& destination);
