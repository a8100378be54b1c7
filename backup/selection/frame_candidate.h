// The question that the time selection puts to its parent before it fills a frame.
#pragma once

#include "framework/window_ref.h"
#include "host/schedule.h"

struct FrameCandidate
{
    MediaSpan span;        ///< as the user chose it, not widened to whole clips
    KL_Array<int> cameras; ///< the indexes of the ticked cameras
    int databaseCount = 0; ///< of the event databases that the frame would carry
    /// The files that the frame would carry, as found: their paths may not be known yet.
    KL_Schedule files;

    /// Frames whose spans overlap may share no camera, and only one of them may carry event databases. Whatever the
    /// spans, no file may be in two frames: a clip that reaches over from the frame before would be counted, fetched
    /// and laid out twice.
    bool ConflictsWith(const KL_Schedule& frame) const;
};

/// Whether a file of one frame is also in the other: one camera's clip of the same kind and name, or a side file of
/// the same name.
bool SharesAFile(const KL_Schedule& one, const KL_Schedule& other);

/// Sent. 0 refuses the candidate as conflicting with another frame, and the time selection stays open.
inline constexpr Message<WPARAM, const FrameCandidate*> kCheckTimeFrameMessage{WM_USER + 773};
