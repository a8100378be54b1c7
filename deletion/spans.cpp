/*
 * Works out the inclusive spans that a deletion covers. SpanOfRecords merges what SpanOf finds for
 * each record, while the other functions adjust a copy of their argument, so a caller must use the
 * returned value.
 */
#include "deletion/spans.h"

#include <optional>

namespace
{
constexpr int kAssumedClipSeconds = 10;

MediaSpan SpanOf(const KL_FileRecord& record)
{
    if (record.Has_Times())
        return record.Span();

    // A name's last three digits are the camera's number.
    const KL_SystemTime start = WholeSeconds(record.Name_Time());
    if (start.Is_Date_Empty())
        return {};
    // A name gives only a start, so the end is assumed: 12:00:00.003 in the name becomes 12:00:00
    // to 12:00:10.
    KL_SystemTime end = start;
    end.Add_Second(kAssumedClipSeconds);
    return {start, end};
}
} // namespace

MediaSpan WholeDayOf(const KL_SystemTime& time)
{
    MediaSpan day{time, time};
    day.start.Set_Time(0, 0, 0, 0);
    day.end.Set_Time(23, 59, 59, 999);
    return day;
}

MediaSpan SpanOfRecords(const FileList& records)
{
    // A caller may give its records in any order.
    std::optional<MediaSpan> whole;
    for (const KL_FileRecord& record : records)
    {
        const MediaSpan span = SpanOf(record);
        if (span.Is_Empty())
            return {};
        whole = whole ? MediaSpan{std::min(whole->start, span.start), std::max(whole->end, span.end)} : span;
    }
    return whole.value_or(MediaSpan());
}

MediaSpan WithStartBeforeEnd(MediaSpan span)
{
    // Equal ends count as passed too: with both at 10:00, the start moves to 09:59.
    if (span.end <= span.start)
    {
        span.start = span.end;
        span.start.Sub_Minute(1);
    }
    return span;
}

MediaSpan WithEndAfterStart(MediaSpan span)
{
    if (span.end <= span.start)
    {
        span.end = span.start;
        span.end.Add_Minute(1);
    }
    return span;
}

KL_SystemTime WholeSeconds(KL_SystemTime time)
{
    time.Set_MilliSec(0);
    return time;
}
