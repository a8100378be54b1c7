// A file record for a file that is known only by its path on a server.
#pragma once

#include "foundation/records/file_record.h"

#include <optional>

/// The record has the path in lower case and no camera. Its name is the time text of an "Event" or "KLDST" file, as a
/// database gives it. There is none for a file that is missing or empty, or whose path or name does not fit.
std::optional<KL_FileRecord> MakeFileRecordFromPath(std::string_view filePath, uint32_t server);

/// The whole file name. A server whose paths begin with a slash separates with slashes.
std::string_view FileNameOnServer(std::string_view filePath);
