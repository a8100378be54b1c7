/*
 * Checks how KL_SystemTime reads, moves, compares and prints a time, and how MediaSpan treats its
 * ends. Most cases go from text to time and back to the compact 17-digit form, so reading and
 * printing are tested together. The trace is captured where a text or a date is unusable, since
 * that is reported there and not thrown.
 */
#include "foundation/system_time.h"

#include "tests/support/trace_capture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
TEST(SystemTime, ReadsATextByItsLength)
{
    // The length selects the form: 8 digits are a date, 9 a time of day that gets 1 January 2000,
    // 14 a time to the second, 17 one to the millisecond. Other lengths, such as 15, give an empty
    // time. In "2021xx9x" the month reads as 0 and the day as 9.
    const std::pair<const char*, const char*> cases[] = {
        {"20210409", "20210409000000000"},        {"143005250", "20000101143005250"},
        {"20210409143005", "20210409143005000"},  {"20210409143005250", "20210409143005250"},
        {"202104091430052", "00000000000000000"}, {"2021xx9x", "20210009000000000"},
    };
    TraceCapture trace;
    for (const auto& [text, compact] : cases)
        EXPECT_EQ(KL_SystemTime(text).To_String(), compact);
    EXPECT_TRUE(KL_SystemTime("").Is_Empty());
    // Only the empty text is reported; the one of 15 characters stays silent.
    EXPECT_THAT(trace.Take(), ElementsAre("$$$ [ 235-KL_SystemTime ] Get_Time - Empty !\n"));
}

TEST(SystemTime, MovesAcrossEveryBoundary)
{
    using T = KL_SystemTime;
    // Negative counts move the other way, and milliseconds is the signed distance from the start.
    // Going back 365 days from 1 January 2021 ends on 2 January 2020, because 2020 had 366 days.
    const struct
    {
        const char* from;
        void (T::*move)(int);
        int count;
        const char* to;
        int64_t milliseconds;
    } cases[] = {
        {"20210301000000000", &T::Sub_Second, 1, "20210228235959000", -1000},
        {"20240228120000007", &T::Add_Day, 2, "20240301120000007", 2 * T::kDay},
        {"20210101100000000", &T::Sub_Day, 365, "20200102100000000", -365 * T::kDay},
        {"20211231235930000", &T::Add_Minute, 1, "20220101000030000", 60'000},
        {"20210409100200000", &T::Sub_Minute, -5, "20210409100700000", 300'000},
        {"20210409100000200", &T::Sub_MilliSec, 1500, "20210409095958700", -1500},
        {"20210409100000950", &T::Add_MilliSec, 75, "20210409100001025", 75},
        {"19700101000000000", &T::Add_Second, -1, "19691231235959000", -1000},
    };
    for (const auto& one : cases)
    {
        T time(one.from);
        (time.*one.move)(one.count);
        EXPECT_EQ(time.To_String(), one.to);
        EXPECT_EQ(time.Diff_MilliSec(one.from), one.milliseconds) << one.from;
    }
}

TEST(SystemTime, InventsNoDate)
{
    KL_SystemTime clock;
    // Without a date just the clock moves: 75 seconds become 00:01:15 and the date stays zero.
    clock.Add_Second(75);
    EXPECT_EQ(clock.To_String(), "00000000000115000");

    TraceCapture trace;
    KL_SystemTime impossible("20210230");
    // 30 February has no next day, so the date stays as it is and the failure goes to the trace.
    impossible.Add_Day(1);
    EXPECT_EQ(impossible.Get_Date_Key(), 20210230U);
    EXPECT_THAT(trace.Take(), ElementsAre("$$$ [ 235-KL_SystemTime ] Add_Day - Error !"));
}

TEST(SystemTime, OrdersWithoutTheWeekday)
{
    const KL_SystemTime time("20210409143005250");
    KL_SystemTime other = time;
    other.wDayOfWeek = 5;
    EXPECT_TRUE(other == time);
    other.Set_Date(20210408);
    EXPECT_TRUE(other < time);
    EXPECT_TRUE(time < "20210409143005251" && time >= "20210409143005250");
    // A null text fits neither comparison, so a false "<=" does not mean that the time is later.
    const char* none = nullptr;
    EXPECT_FALSE(time <= none || time >= none);
}

TEST(SystemTime, FillsAPattern)
{
    const KL_SystemTime time("20211109140305250");
    // Case matters: M is the month and m the minute. The 250 milliseconds are dropped.
    EXPECT_EQ(time.Get_Format_String("Y-M-D-H-m-S"), "2021-11-09-14-03-05");
    // Compares just the end, which leaves the order of day and month open.
    EXPECT_THAT(time.Get_Format_String("O o"), testing::EndsWith("2021 14:03:05"));
    EXPECT_THAT(KL_SystemTime().Get_Format_String("O o"), testing::MatchesRegex("-+/-+/---- -+:--:--"));
}

TEST(MediaSpan, IncludesBothEnds)
{
    // Texts of 9 digits all get the same date, so the spans differ by the clock alone.
    const auto span = [](const char* from, const char* to) {
        return MediaSpan{KL_SystemTime(from), KL_SystemTime(to)};
    };
    const MediaSpan hour = span("100000000", "110000000");
    EXPECT_TRUE(hour.Is_Overlap(span("110000000", "120000000")));
    EXPECT_TRUE(hour.Is_Overlap(span("090000000", "120000000")));
    // One millisecond after the end is enough to part the spans, while a shared end still
    // overlaps.
    EXPECT_FALSE(hour.Is_Overlap(span("110000001", "120000000")));
    EXPECT_TRUE((MediaSpan{hour.start, {}}.Is_Empty()));
}
} // namespace
