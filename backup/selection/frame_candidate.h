// The question that the time selection puts to its parent before it fills a frame.
#pragma once

#include "framework/window_ref.h"
#include "host/schedule.h"

struct FrameCandidate
{
    MediaSpan span;        ///< as the user chose it, not widened to whole clips
    KL_Array<int> cameras; ///< the indexes of the ticked cameras
    int databaseCount = 0; ///< of the event databases that the frame would carry

    /// Frames whose spans overlap may share no camera, and only one of them may carry event databases.
    bool ConflictsWith(const KL_Schedule& frame) const
    {
        if (!span.Is_Overlap(frame.chosenSpan.Is_Empty() ? frame.span : frame.chosenSpan))
            return false;
        return (databaseCount > 0 && frame.databaseFiles.Count() > 0) ||
               std::ranges::any_of(cameras, [&](int index) { return frame.FindCamera(index) != nullptr; });
    }
};

/// Sent. 0 refuses the candidate as conflicting with another frame, and the time selection stays open.
inline constexpr Message<WPARAM, const FrameCandidate*> kCheckTimeFrameMessage{WM_USER + 773};
