// Where a deletion's span comes from: the day, the caller's records, or the user's pickers.
#pragma once

#include "foundation/records/file_record.h"

MediaSpan WholeDayOf(const KL_SystemTime& time);

/// From the earliest start of the records to their latest end. Empty without records, or when one of them tells no
/// time.
MediaSpan SpanOfRecords(const FileList& records);

// After the user has moved one end: if it has reached or passed the other, it is put back to a minute short of that.
MediaSpan WithStartBeforeEnd(MediaSpan span);
MediaSpan WithEndAfterStart(MediaSpan span);

KL_SystemTime WholeSeconds(KL_SystemTime time);
