/*
 * Checks how a TimeFrameList sorts its frames and in which order CollectFrameFiles lists the files
 * of one frame.
 */
#include "host/schedule.h"
#include "tests/host/scripted_host.h"

#include <random>
#include <set>

namespace
{
TEST(TimeFrames, SortKeepsEveryFrameAndPutsEarlierOnesFirstAmongOverlappingAndInvertedSpans)
{
    // Seeded by default, so the same spans come up on every run. Whole hours from 0 to 23 make
    // equal, overlapping and inverted ones likely.
    std::minstd_rand random;
    const auto anyTime = [&] { return At(Format("%02u", static_cast<unsigned>(random() % 24))); };
    TimeFrameList frames;
    for (int key = 0; key < 200; ++key)
    {
        frames.AddNew()->span = Between(anyTime(), anyTime());
        // The key marks the frame, so a lost or doubled one shows in the final count of 200.
        frames.GetLast()->Camera(key);
    }

    frames.Sort();

    std::set<int> keys;
    for (auto frame = frames.begin(); frame != frames.end(); ++frame)
    {
        keys.insert(frame->cameras.GetFirst()->key);
        // Overlapping frames may stand in either order. What must not happen is a later frame that
        // ends before an earlier one starts: 03-05 after 08-10 fails, 03-09 after 08-10 passes.
        for (auto later = frame + 1; later != frames.end(); ++later)
            ASSERT_FALSE(later->span.start <= later->span.end && later->span.end < frame->span.start);
    }
    EXPECT_EQ(keys.size(), 200u);
}

TEST(TimeFrames, AFramesFilesComeInSavingOrderWithTheirCamerasNumbers)
{
    KL_Schedule frame;
    frame.databaseFiles.Add(ClipRecord("database", ""));
    frame.bookmarkFiles.Add(ClipRecord("bookmark", ""));
    frame.Camera(4).audio.Add(ClipRecord("audio", ""));
    frame.Camera(0).video.Add(ClipRecord("other", ""));
    frame.Camera(4).video.Add(ClipRecord("video", ""));
    frame.Camera(4).objectIndex.Add(ClipRecord("index", ""));
    const auto collect = [&](bool databases, bool indexes, bool bookmarks) {
        FileList files;
        CollectFrameFiles(frame, files, databases, indexes, bookmarks);
        std::string text;
        for (const KL_FileRecord& file : files)
            text += Format("%s%u ", file.name, file.camera);
        return text;
    };

    // Camera 4 was used first and so comes before camera 0, and the files carry the key plus one.
    // Within a camera the order is index, video, audio, although the audio was added first.
    EXPECT_EQ(collect(true, true, true), "database0 bookmark0 index5 video5 audio5 other1 ");
    EXPECT_EQ(collect(true, false, false), "database0 video5 audio5 other1 ");
    EXPECT_EQ(collect(false, false, true), "bookmark0 video5 audio5 other1 ");
}
} // namespace
