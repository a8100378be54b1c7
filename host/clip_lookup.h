// What a camera recorded at one point in time. Both lookups load other days into the camera's database.
#pragma once

#include "foundation/records/file_record.h"

#include <optional>

/// The clip that holds the time, or else the nearer neighbour when that is at most five seconds away. It has its times.
/// `cameraId` is only handed on to the database.
std::optional<KL_FileRecord> FindVideoFileAt(uint32_t cameraId, int cameraIndex, const KL_SystemTime& time);

FileList FindAudioFilesAt(uint32_t cameraId, int cameraIndex, const MediaSpan& span);
