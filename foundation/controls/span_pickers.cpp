#include "foundation/controls/span_pickers.h"

void SpanPickers::Attach(HWND dialog)
{
    m_start.date.Attach(GetDlgItem(dialog, IDC_START_DATE));
    m_start.time.Attach(GetDlgItem(dialog, IDC_START_TIME));
    m_end.date.Attach(GetDlgItem(dialog, IDC_END_DATE));
    m_end.time.Attach(GetDlgItem(dialog, IDC_END_TIME));
    for (const Pair* pair : {&m_start, &m_end})
    {
        pair->date.KeepLeftToRight();
        pair->time.KeepLeftToRight();
        pair->time.SetFormat("HH:mm:ss");
    }
}

void SpanPickers::Show(SpanEnd end, const KL_SystemTime& time) const
{
    PairOf(end).date.SetValue(time);
    PairOf(end).time.SetValue(time);
}

void SpanPickers::Show(const MediaSpan& span) const
{
    Show(SpanEnd::Start, span.start);
    Show(SpanEnd::End, span.end);
}

std::optional<KL_SystemTime> SpanPickers::Read(SpanEnd end) const
{
    const std::optional<SYSTEMTIME> date = PairOf(end).date.Value();
    const std::optional<SYSTEMTIME> timeOfDay = PairOf(end).time.Value();
    if (!date || !timeOfDay)
        return std::nullopt;
    KL_SystemTime time(*date);
    time.Copy_Time(*timeOfDay);
    return time;
}

std::optional<MediaSpan> SpanPickers::Read() const
{
    const std::optional<KL_SystemTime> start = Read(SpanEnd::Start);
    const std::optional<KL_SystemTime> end = Read(SpanEnd::End);
    if (!start || !end)
        return std::nullopt;
    return MediaSpan{*start, *end};
}
