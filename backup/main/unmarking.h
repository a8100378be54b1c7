// Clearing the never-recycle mark of recordings that have been saved, so that the recorder may reuse their space.
#pragma once

#include "framework/window_ref.h"
#include "host/callback.h"
#include "host/schedule.h"

/// Sent to the host's window before and after a database changes the marks within a span.
inline constexpr Message<WPARAM, const MediaSpan*> kUnmarkBeginMessage{WM_USER + 3100};
inline constexpr Message<> kUnmarkEndMessage{WM_USER + 3110};

/// For the frames that ask for it, and only after a run in which no file failed. A camera without a database object is
/// left to the host.
void UnmarkNeverRecycle(const TimeFrameList& frames, WindowRef hostWindow, const KL_Callback& callback);
