// The four pickers of a span: a date and a time of day for each end.
#pragma once

#include "foundation/system_time.h"
#include "framework/controls.h"
#include "resources/resource.h"

enum class SpanEnd
{
    Start,
    End,
};

class SpanPickers
{
public:
    /// What a dialog maps: each of these controls with each of these notifications.
    struct Control
    {
        int id;
        SpanEnd end;
    };
    static constexpr Control kControls[] = {{IDC_START_DATE, SpanEnd::Start},
                                            {IDC_START_TIME, SpanEnd::Start},
                                            {IDC_END_DATE, SpanEnd::End},
                                            {IDC_END_TIME, SpanEnd::End}};
    static constexpr UINT kNotifications[] = {DTN_DATETIMECHANGE, DTN_WMKEYDOWNA};

    void Attach(HWND dialog);

    void Show(SpanEnd end, const KL_SystemTime& time) const;
    void Show(const MediaSpan& span) const;

    /// Empty when a picker has no valid value.
    std::optional<KL_SystemTime> Read(SpanEnd end) const;
    std::optional<MediaSpan> Read() const;

private:
    struct Pair
    {
        DateTimePicker date;
        DateTimePicker time;
    };

    const Pair& PairOf(SpanEnd end) const { return end == SpanEnd::Start ? m_start : m_end; }

    Pair m_start;
    Pair m_end;
};
