// A few days of recordings to try the module on.
#pragma once

#include "simulator/recorder/archive.h"

#include <span>

/// The type of a camera whose recordings sit on a recording device, and which the host therefore backs up itself.
inline constexpr int kRecordingDeviceCamera = 152;

/// Today up to now, and the two days before: video and audio, some of it never-recycle and some daylight-saving, with
/// event databases, object indexes and bookmarks.
void FillSampleArchive(sim::Archive& archive, std::span<const sim::Camera> cameras);

/// From its first to its last second.
MediaSpan WholeDay(int daysAgo);
