// What a recorder records, and how it names the files.
#pragma once

#include "foundation/records/file_record.h"

#include <optional>
#include <string>

namespace sim
{
/// A time from as many of its digits as matter: At("2021-04-09 10:05") or At("2021-04-09 10:05:01.500").
KL_SystemTime At(std::string_view text);

struct Clip
{
    int camera = 1;
    KL_SystemTime start = {};
    int milliseconds = 10'000;
    FileKind kind = FileKind::Video;
    FileState state = FileState::Normal;
    bool daylightSaving = false;
    /// Some 10 KB unless given; a very large file is sparse.
    std::optional<uint64_t> size = {};

    KL_SystemTime End() const;
    /// The record's name: the start to the second, then the camera's three digits.
    std::string Name() const;
    /// "Cam01\20210409\Event20210409100500001.avi"; Aud01 and .wav for audio, KLDST for daylight saving.
    std::string RelativePath() const;

    /// The camera, start, kind and daylight-saving flag that a clip's file name spells; nothing for another file.
    static std::optional<Clip> FromPath(std::string_view file);
};
} // namespace sim
