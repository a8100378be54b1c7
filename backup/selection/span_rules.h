// How the span of a time selection follows its pickers: it stays in order, and within a year.
#pragma once

#include "foundation/system_time.h"

/// From midnight to the close of the day's last second, 23:59:59.999, as a picked end closes its second.
MediaSpan DefaultSpanOn(const KL_SystemTime& date);

// The end that the user moved gives way, never the other one. A start is at the beginning of its second, an end at the
// close of its own.
MediaSpan WithStart(const MediaSpan& span, KL_SystemTime start);
MediaSpan WithEnd(const MediaSpan& span, KL_SystemTime end);
