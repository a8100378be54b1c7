// The contents of simulated recordings. No two files are alike, nor two stretches of one file, so that a byte in the
// wrong place shows in a comparison.
#pragma once

#include "foundation/records/file_record.h"

#include <optional>
#include <string>

namespace sim
{
/// Writes a playable clip for video and audio, and noise for any other kind; cut or padded to `size` if there is one.
/// Above 64 MiB only the first and the last 64 KiB hold anything. Returns the file's size.
uint64_t WriteMediaFile(const std::string& path, FileKind kind, std::optional<uint64_t> size);
} // namespace sim
