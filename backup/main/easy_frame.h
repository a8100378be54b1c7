// The frame that the Backup dialog starts from when the host has picked one camera's clips itself.
#pragma once

#include "host/schedule.h"

#include <optional>
#include <span>

struct GivenClips
{
    int cameraIndex = 0;
    bool audioLeads = false; ///< the audio database is the one that is asked, and the audio clips give the span
    std::span<const KL_FileRecord> video = {};
    std::span<const KL_FileRecord> audio = {};
};

/// Nothing when the camera has no database, its server allows no backup, or the leading clips give no span.
std::optional<KL_Schedule> MakeEasyFrame(const GivenClips& given);
