#include "backup/selection/frame_candidate.h"
#include "backup/selection/span_rules.h"
#include "simulator/recorder/clip.h"

#include <gmock/gmock.h>

#include <cstring>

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

    EXPECT_TRUE((FrameCandidate{touching, {1, 2}, 0, {}}.ConflictsWith(frame)));
    EXPECT_FALSE((FrameCandidate{following, {1, 2}, 0, {}}.ConflictsWith(frame)));
    EXPECT_FALSE((FrameCandidate{touching, {1}, 1, {}}.ConflictsWith(frame)));

    frame.databaseFiles.Add({});
    EXPECT_TRUE((FrameCandidate{touching, {1}, 1, {}}.ConflictsWith(frame)));
    EXPECT_FALSE((FrameCandidate{touching, {1}, 0, {}}.ConflictsWith(frame)));

    frame.chosenSpan.Clear();
    EXPECT_TRUE((FrameCandidate{following, {2}, 0, {}}.ConflictsWith(frame))) << "the host's job has only the one span";
}

TEST(FrameCandidate, ConflictsByAFileOfTheSameCameraKindAndName)
{
    const auto named = [](const char* name) {
        KL_FileRecord record;
        std::strcpy(record.name, name);
        return record;
    };
    KL_Schedule frame;
    frame.chosenSpan = {At("2021-04-09 10:00"), At("2021-04-09 11:00")};
    frame.Camera(1).video.Add(named("Event20210409105958002.avi"));
    frame.databaseFiles.Add(named("20210409.mdb"));
    const MediaSpan following{At("2021-04-09 11:00:01"), At("2021-04-09 12:00")};

    const auto conflicts = [&](int camera, bool audio, const char* name) {
        FrameCandidate candidate{following, {camera}, 0, {}};
        FrameCamera& files = candidate.files.Camera(camera);
        (audio ? files.audio : files.video).Add(named(name));
        return candidate.ConflictsWith(frame);
    };
    EXPECT_TRUE(conflicts(1, false, "EVENT20210409105958002.AVI"));
    EXPECT_FALSE(conflicts(1, true, "Event20210409105958002.avi"));
    EXPECT_FALSE(conflicts(2, false, "Event20210409105958002.avi"));
    EXPECT_FALSE(conflicts(1, false, "Event20210409105959002.avi"));

    FrameCandidate sameDay{following, {}, 1, {}};
    sameDay.files.databaseFiles.Add(named("20210409.MDB"));
    EXPECT_TRUE(sameDay.ConflictsWith(frame));
}
