// The player on a medium must decode what this computer recorded, so it gets the newest build of each codec.
#pragma once

#include "foundation/records/file_record.h"

/// When the record names one of the system's codecs, and the computer has a build of it registered that is both younger
/// and of a higher version, the record takes that file's path, name and size.
void ReplaceWithInstalledCodec(KL_FileRecord& record);
