// Naming the file that a source record stands for.
#pragma once

#include "foundation/records/file_record.h"
#include "foundation/text.h"

/// A text is never cut, as it would then name another file. When either does not fit, the record is left without a
/// path, which the copy reports as a file that could not be backed up.
inline void SetNameAndPath(KL_FileRecord& record, std::string_view name, std::string_view path)
{
    SafeStrCpy(record.path, SafeStrCpy(record.name, name) ? path : "");
}
