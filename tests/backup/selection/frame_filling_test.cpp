// What the totals promise is what the frame then holds.
#include "backup/selection/frame_filling.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/listed_cameras.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>

using sim::At;
using testing::ElementsAre;

namespace
{
constexpr uint64_t kGiB = uint64_t{1} << 30;

/// Each file's size is a bit of its own, so a byte total says which files it is made of.
enum File : uint64_t
{
    kVideo = 4 * kGiB,
    kMarkedVideo = 1,
    kRollbackVideo = 2,
    kMarkedAudio = 4,
    kSecondCameraVideo = 8,
    kSecondCameraIndex = 16,
    kDatabase = 32,
    kBookmark = 64,
};

class FrameFilling : public testing::Test
{
protected:
    FrameFilling()
    {
        for (const int number : {1, 2, 3})
        {
            cameras.Add(recorder, number);
            found.cameras.AddNew();
        }
        Find({.start = At("2021-04-09 09:59:55"), .size = kVideo});
        Find({.start = At("2021-04-09 10:10"), .state = FileState::NeverRecycle, .size = kMarkedVideo});
        Find({.start = At("2021-04-09 10:20"), .daylightSaving = true, .size = kRollbackVideo});
        Find({.start = At("2021-04-09 10:10"),
              .kind = FileKind::Audio,
              .state = FileState::NeverRecycle,
              .size = kMarkedAudio});
        Find({.camera = 2, .start = At("2021-04-09 10:59:58"), .size = kSecondCameraVideo});
        found.cameras.GetAt(1)->objectIndex.Add(SideFile(kSecondCameraIndex));
        found.databases.Add(SideFile(kDatabase));
        found.bookmarks.Add(SideFile(kBookmark));
    }

    void Find(const sim::Clip& clip)
    {
        recorder.AddEntry(clip);
        KL_FileRecord record = recorder.Record(recorder.RecordingOf(clip));
        record.path[0] = '\0';
        FoundCamera& camera = *found.cameras.GetAt(clip.camera - 1);
        (record.Is_Video() ? camera.video : camera.audio).Add(record);
    }

    static KL_FileRecord SideFile(uint64_t size)
    {
        KL_FileRecord record;
        record.size = size;
        return record;
    }

    std::optional<KL_Schedule> Fill() const
    {
        return FillFrame(found, choices, [](int) {});
    }

    sim::Simulation system;
    sim::Recorder& recorder = system.AddRecorder();
    ListedCameras cameras;
    FoundFiles found;
    SelectionChoices choices{{At("2021-04-09 10:00"), At("2021-04-09 11:00")}, {0, 1, 2}, EventKind::All, {}};
};

FileList FilesOf(const KL_Schedule& frame)
{
    FileList files;
    CollectFrameFiles(frame, files, true, true, true);
    return files;
}
} // namespace

TEST_F(FrameFilling, TotalsAndFrameCoverExactlyTheChosenFiles)
{
    constexpr uint64_t kFirstCamera = kVideo + kMarkedVideo + kMarkedAudio;
    constexpr uint64_t kUsual = kFirstCamera + kSecondCameraVideo;
    const struct
    {
        KL_Array<int> ticked;
        EventKind kind;
        BackupOptions options;
        uint64_t files;
        std::vector<int> keys;
    } cases[] = {
        {{0, 1, 2}, EventKind::All, {}, kUsual, {0, 1}},
        {{1, 7}, EventKind::All, {}, kSecondCameraVideo, {1}},
        {{0, 1}, EventKind::VideoOnly, {}, kUsual - kMarkedAudio, {0, 1}},
        {{0, 1}, EventKind::AudioOnly, {}, kMarkedAudio, {0}},
        {{0, 1}, EventKind::All, {.includeRollback = true}, kUsual + kRollbackVideo, {0, 1}},
        {{0, 1}, EventKind::All, {.onlyNeverRecycle = true, .includeRollback = true}, kMarkedVideo + kMarkedAudio, {0}},
        {{0, 1}, EventKind::AudioOnly, {.includeObjectIndex = true}, kMarkedAudio + kSecondCameraIndex, {0, 1}},
        {{0}, EventKind::All, {.includeObjectIndex = true, .includeBookmarks = true}, kFirstCamera + kBookmark, {0}},
        {{}, EventKind::All, {.includeDatabases = true}, kDatabase, {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        choices = {choices.span, each.ticked, each.kind, each.options};
        for (FoundCamera& camera : found.cameras)
            camera.Recount(each.options);
        const SelectionTotals totals = TotalsOf(found, choices);
        const KL_Schedule frame = Fill().value();

        uint64_t bytes = 0;
        for (const KL_FileRecord& file : FilesOf(frame))
            bytes += file.size;
        std::vector<int> keys;
        uint64_t stated = frame.databaseFiles.bytes + frame.bookmarkFiles.bytes;
        for (const FrameCamera& camera : frame.cameras)
        {
            keys.push_back(camera.key);
            stated += camera.video.bytes + camera.audio.bytes + camera.objectIndex.bytes;
        }
        EXPECT_THAT((std::array{totals.bytes, bytes, stated}), testing::Each(each.files));
        EXPECT_EQ(totals.events + totals.databases + totals.objectIndexes + totals.bookmarks,
                  std::popcount(each.files));
        EXPECT_EQ(keys, each.keys);
    }
}

TEST_F(FrameFilling, TheSpanCoversTheClipsAndTheChosenOneIsKept)
{
    EXPECT_EQ(Fill()->span, (MediaSpan{At("2021-04-09 09:59:55"), At("2021-04-09 11:00:08")}));
    EXPECT_EQ(Fill()->chosenSpan, choices.span);

    found.cameras.GetAt(1)->video.files.GetFirst()->end[0] = '\0';
    EXPECT_EQ(Fill()->span.end, At("2021-04-09 10:59:58.002")) << "without times, the name counts";

    choices.cameras = {2};
    EXPECT_EQ(Fill()->span, choices.span);
}

TEST_F(FrameFilling, AClipWhosePathCannotBeHadStaysInTheFrame)
{
    recorder.SetCamera(2, {.givesPaths = false});
    choices.kind = EventKind::VideoOnly;

    std::vector<std::string> paths;
    for (const KL_FileRecord& file : FilesOf(Fill().value()))
        paths.emplace_back(file.Path());
    EXPECT_THAT(paths, ElementsAre("V:\\Recordings\\Cam01\\20210409\\Event20210409095955001.avi",
                                   "V:\\Recordings\\Cam01\\20210409\\Event20210409101000001.avi", ""));
}

TEST_F(FrameFilling, ALostConnectionLeavesNoFrame)
{
    const auto loseItHalfWay = [&](int index) {
        if (index == 1)
            recorder.LoseConnections();
    };
    EXPECT_FALSE(FillFrame(found, choices, loseItHalfWay));
}

TEST_F(FrameFilling, FilesAreUnmarkedOnlyWhenAskedAndPossible)
{
    EXPECT_FALSE(Fill()->unmark);
    choices.options.unmarkAfterBackup = true;
    EXPECT_TRUE(Fill()->unmark);
    choices.options.remoteType4 = true;
    EXPECT_FALSE(Fill()->unmark);
}
