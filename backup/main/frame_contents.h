// What the time frames hold: their size, and the rows in which the user sees a frame and takes parts out of it.
#pragma once

#include "foundation/language.h"
#include "host/callback.h"
#include "host/schedule.h"

#include <string>
#include <vector>

/// The numbers are those of the rows' pictures.
enum class FramePart
{
    Whole,
    Camera,
    Databases,
    ObjectIndex,
};

struct FrameRow
{
    FramePart part;
    std::string text;
};

std::string FrameTitle(const KL_Schedule& frame);
/// The cameras come first, each at its position in the frame.
std::vector<FrameRow> FrameRows(const KL_Schedule& frame, const KL_Language* language, const KL_Callback& callback);
/// `row` is the part's position among the frame's rows. A camera takes its object indexes with it.
void RemoveFramePart(KL_Schedule& frame, FramePart part, int row);

uint64_t BytesOf(const TimeFrameList& frames);
bool HasVideo(const TimeFrameList& frames);

/// Loads the times of the video records that the host has marked as lacking them, up to the first that it has not
/// marked as one to pass.
void LoadLeadingClipTimes(TimeFrameList& frames);
