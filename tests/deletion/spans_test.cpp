// The spans that a deletion takes from its caller's records and from the user's pickers.
#include "deletion/spans.h"
#include "foundation/text.h"
#include "simulator/recorder/clip.h"

#include <gtest/gtest.h>

namespace
{
using sim::At;

KL_FileRecord Record(const char* name, const char* start = "", const char* end = "")
{
    KL_FileRecord record;
    // 28 GB, whose low 32 bits are all zero: read through a 32-bit field the size would be 0.
    record.size = uint64_t{7} << 32;
    SafeStrCpy(record.name, name);
    SafeStrCpy(record.start, start);
    SafeStrCpy(record.end, end);
    return record;
}

TEST(DeletionSpans, RunFromTheEarliestStartToTheLatestEndInAnyOrder)
{
    const KL_FileRecord timed = Record("20210409100000003", "20210409100000250", "20210409100330500");
    // Has a start but no end, so its time comes from the name: 09:00:00 sharp below, not the 250
    // ms of its start. The last three digits of a name are no milliseconds either.
    const KL_FileRecord halfTimed = Record("20210409090000003", "20210409090000250");
    // The name alone gives 23:59:55, and the expected end is 00:00:05 of the next day, ten seconds
    // on.
    const KL_FileRecord untimed = Record("20210409235955003");
    // Starts after the first and ends before the last.
    const KL_FileRecord inside = Record("20210409120000003", "20210409120000000", "20210409120500000");

    EXPECT_EQ(SpanOfRecords({timed}), (MediaSpan{At("2021-04-09 10:00:00.250"), At("2021-04-09 10:03:30.500")}));
    for (const FileList& records : {FileList{halfTimed, timed, untimed}, FileList{untimed, inside, timed, halfTimed}})
        EXPECT_EQ(SpanOfRecords(records), (MediaSpan{At("2021-04-09 09:00"), At("2021-04-10 00:00:05")}));
    EXPECT_EQ(SpanOfRecords({inside, timed}), (MediaSpan{At("2021-04-09 10:00:00.250"), At("2021-04-09 12:05")}));
    EXPECT_TRUE(SpanOfRecords({}).Is_Empty());
    // One record without any time empties the whole span; it is not passed over, not even between
    // two good ones.
    EXPECT_TRUE(SpanOfRecords({timed, Record("notes")}).Is_Empty());
    EXPECT_TRUE(SpanOfRecords({timed, Record("notes"), untimed}).Is_Empty());
}

TEST(DeletionSpans, AnEndThatReachesTheOtherStopsAMinuteShortOfIt)
{
    const KL_SystemTime midnight = At("2021-05-01 00:00");
    const KL_SystemTime justAfter = At("2021-05-01 00:00:01");

    // The start moves to one minute before the end, here back into April.
    EXPECT_EQ(WithStartBeforeEnd({justAfter, midnight}), (MediaSpan{At("2021-04-30 23:59"), midnight}));
    // Equal times already count as reached.
    EXPECT_EQ(WithEndAfterStart({midnight, midnight}), (MediaSpan{midnight, At("2021-05-01 00:01")}));
    EXPECT_EQ(WithStartBeforeEnd({midnight, justAfter}), (MediaSpan{midnight, justAfter}));
    EXPECT_EQ(WithEndAfterStart({midnight, justAfter}), (MediaSpan{midnight, justAfter}));
}
} // namespace
