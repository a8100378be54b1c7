// Which of a camera's recordings a backup or a deletion covers.
#pragma once

#include "foundation/text.h"

enum class EventKind
{
    All,
    VideoOnly,
    AudioOnly,
};

inline bool CoversVideo(EventKind kind)
{
    return kind != EventKind::AudioOnly;
}

inline bool CoversAudio(EventKind kind)
{
    return kind != EventKind::VideoOnly;
}

/// What a camera's row shows as its number of files.
inline std::string FileCountText(EventKind kind, int video, int audio)
{
    return kind == EventKind::All ? Format("%d + %d", video, audio) : std::to_string(CoversVideo(kind) ? video : audio);
}
