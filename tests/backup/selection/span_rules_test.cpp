#include "backup/selection/frame_candidate.h"
#include "backup/selection/span_rules.h"
#include "simulator/recorder/clip.h"

#include <gmock/gmock.h>

using sim::At;

TEST(SpanRules, TheMovedEndGivesWayToTheOrderAndToTheYear)
{
    const MediaSpan span{At("2021-04-09 10:00"), At("2021-04-09 12:00:00.999")};
    const std::pair<const char*, const char*> starts[] = {
        {"2021-04-09 09:00:00.500", "2021-04-09 09:00"}, {"2021-04-09 12:00", "2021-04-09 12:00"},
        {"2021-04-09 12:00:01", "2021-04-09 11:59:59"},  {"2020-04-09 12:00:01", "2020-04-09 12:00:01"},
        {"2020-03-05 08:00", "2020-04-09 12:00"},
    };
    for (const auto& [picked, expected] : starts)
        EXPECT_EQ(WithStart(span, At(picked)), (MediaSpan{At(expected), span.end})) << picked;

    const std::pair<const char*, const char*> ends[] = {
        {"2021-04-09 13:00", "2021-04-09 13:00:00.999"}, {"2021-04-09 10:00:00.999", "2021-04-09 10:00:01.999"},
        {"2020-01-01 00:00", "2021-04-09 10:00:01.999"}, {"2022-04-09 09:59:59", "2022-04-09 09:59:59.999"},
        {"2022-05-14 18:00", "2022-04-09 10:00:00.999"},
    };
    for (const auto& [picked, expected] : ends)
        EXPECT_EQ(WithEnd(span, At(picked)), (MediaSpan{span.start, At(expected)})) << picked;
}

TEST(FrameCandidate, ConflictsByTheChosenSpanOverACameraOrTheDatabases)
{
    KL_Schedule frame;
    frame.chosenSpan = {At("2021-04-09 10:00"), At("2021-04-09 11:00")};
    frame.span = {At("2021-04-09 09:58"), At("2021-04-09 11:03")};
    frame.Camera(2);
    const MediaSpan touching{frame.chosenSpan.end, At("2021-04-09 12:00")};
    const MediaSpan following{At("2021-04-09 11:00:01"), touching.end};

    EXPECT_TRUE((FrameCandidate{touching, {1, 2}}.ConflictsWith(frame)));
    EXPECT_FALSE((FrameCandidate{following, {1, 2}}.ConflictsWith(frame)));
    EXPECT_FALSE((FrameCandidate{touching, {1}, 1}.ConflictsWith(frame)));

    frame.databaseFiles.Add({});
    EXPECT_TRUE((FrameCandidate{touching, {1}, 1}.ConflictsWith(frame)));
    EXPECT_FALSE((FrameCandidate{touching, {1}, 0}.ConflictsWith(frame)));

    frame.chosenSpan.Clear();
    EXPECT_TRUE((FrameCandidate{following, {2}}.ConflictsWith(frame))) << "the host's job has only the one span";
}
