// The frame that is made of a host's clips, and the check for remote files.
#include "backup/main/easy_frame.h"
#include "backup/main/frame_contents.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/listed_cameras.h"

#include <gmock/gmock.h>

using sim::At;

namespace
{
class Frames : public testing::Test
{
protected:
    // Adds a clip to the given recorder and returns its record, complete with times, for a test to
    // spoil as it needs.
    static KL_FileRecord Clip(sim::Recorder& recorder, const char* start, FileKind kind = FileKind::Video)
    {
        return recorder.Record(recorder.Add({.start = At(start), .kind = kind}));
    }

    sim::Simulation system;
    sim::Recorder& local = system.Local();
    sim::Recorder& remote = system.AddRecorder();
    ListedCameras cameras;
};
} // namespace

TEST_F(Frames, TheLeadingClipsGiveTheEasyFrameItsSpan)
{
    cameras.Add(local, 1);
    KL_FileRecord audio[] = {Clip(local, "2021-04-09 10:00", FileKind::Audio),
                             Clip(local, "2021-04-09 11:00", FileKind::Audio)};
    // Makes the frame anew at each call, so the changes to the records below take effect. Without
    // a frame it gives an empty span, which fails the comparison.
    const auto span = [&] { return MakeEasyFrame({.audioLeads = true, .audio = audio}).value_or(KL_Schedule()).span; };
    // From the start of the first clip to the end of the last, ten seconds after 11:00.
    const MediaSpan whole{At("2021-04-09 10:00"), At("2021-04-09 11:00:10")};

    EXPECT_EQ(span(), whole);
    audio[1].end[0] = '\0';
    EXPECT_EQ(span(), whole) << "the database knows the end";
    audio[1].state = FileState{5};
    // The end falls back to the time in the clip's name, whose last three digits, 001, are read as
    // milliseconds.
    EXPECT_EQ(span().end, At("2021-04-09 11:00:00.001")) << "in this state it is not asked";
    EXPECT_FALSE(MakeEasyFrame({.audio = audio})) << "there is no video to lead";
}

TEST_F(Frames, TheEasyFrameNeedsADatabaseAndAWillingServer)
{
    cameras.Add(remote, 1);
    KL_FileRecord video[] = {Clip(remote, "2021-04-09 10:00")};
    EXPECT_TRUE(MakeEasyFrame({.video = video}));
    // One camera is listed, so index 0 is the only valid one and these lie on either side of it.
    for (const int index : {-1, 1})
        EXPECT_FALSE(MakeEasyFrame({.cameraIndex = index, .video = video}));
    remote.faults->notReady = true;
    EXPECT_FALSE(MakeEasyFrame({.video = video}));
    // The server is willing again, so the last refusal can come only from the name.
    remote.faults->notReady = false;
    strcpy(video[0].name, "no time");
    EXPECT_FALSE(MakeEasyFrame({.video = video}));
}

TEST_F(Frames, TimesAreLoadedUpToTheFirstVideoRecordNotToBePassed)
{
    TimeFrameList frames;
    FileList& video = frames.AddNew()->Camera(0).video.files;
    video = {Clip(local, "2021-04-09 10:00"), Clip(remote, "2021-04-09 11:00"), Clip(remote, "2021-04-09 12:00")};
    // The first record keeps its times and has a camera, so loading goes on past it.
    video.GetAt(0)->camera = 8;
    for (const int lacking : {1, 2})
    {
        // Both later records lack the same things, and both have a database entry that could
        // supply them. That only the second is completed shows where the loading stops.
        video.GetAt(lacking)->camera = 0;
        video.GetAt(lacking)->end[0] = '\0';
    }
    LoadLeadingClipTimes(frames);
    EXPECT_TRUE(video.GetAt(1)->Has_Times());
    EXPECT_FALSE(video.GetAt(2)->Has_Times());
}
