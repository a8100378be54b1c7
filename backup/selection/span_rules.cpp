#include "backup/selection/span_rules.h"

namespace
{
constexpr int kMostDays = 365;
constexpr WORD kLastMillisecond = 999;

bool IsTooLong(const KL_SystemTime& start, const KL_SystemTime& end)
{
    return end.Diff_MilliSec(start) > kMostDays * KL_SystemTime::kDay;
}
} // namespace

MediaSpan DefaultSpanOn(const KL_SystemTime& date)
{
    MediaSpan day{date, date};
    day.start.Set_Time(0, 0, 0, 0);
    day.end.Set_Time(23, 59, 59, kLastMillisecond);
    return day;
}

MediaSpan WithStart(const MediaSpan& span, KL_SystemTime start)
{
    start.Set_MilliSec(0);
    if (start >= span.end)
    {
        start = span.end;
        start.Sub_Second(1);
    }
    else if (IsTooLong(start, span.end))
    {
        start = span.end;
        start.Sub_Day(kMostDays);
    }
    start.Set_MilliSec(0);
    return {start, span.end};
}

MediaSpan WithEnd(const MediaSpan& span, KL_SystemTime end)
{
    end.Set_MilliSec(0);
    if (span.start >= end)
    {
        end = span.start;
        end.Add_Second(1);
    }
    else if (IsTooLong(span.start, end))
    {
        end = span.start;
        end.Add_Day(kMostDays);
    }
    end.Set_MilliSec(kLastMillisecond);
    return {span.start, end};
}
