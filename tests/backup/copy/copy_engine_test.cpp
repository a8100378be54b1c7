// The engine without a window: taking up an interrupted download, and fetching files for a disc.
#include "backup/copy/copy_engine.h"

#include "backup/copy/remote_file.h"
#include "backup/copy/resumed_backup.h"
#include "foundation/file.h"
#include "simulator/recorder/simulation.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace testing;

namespace
{
constexpr uint64_t kSize = 70'000;
/// What a resume reads again of the part that arrived, before it continues at the offset.
constexpr uint64_t ReadBack(uint64_t offset)
{
    // An offset below kCheckedBytes is read back whole: ReadBack(1) is 1 and ReadBack(0) is 0.
    return std::min<uint64_t>(offset, RemoteFile::kCheckedBytes);
}
const KL_SystemTime kMorning = sim::At("2021-04-09 10:00");

/// Cancels at the start of one file, if any, and has what the run created removed.
struct Observer final : CopyObserver
{
    void OnFileStart(const FileStart& file) override
    {
        if (file.number == cancelAt)
            control.RequestCancel();
    }
    void OnFileProgress(uint64_t bytesDone, uint64_t) override { lastProgress = bytesDone; }
    void OnFileDone(bool) override {}
    CancelChoice OnCancelRequest(bool) override { return CancelChoice::Discard; }
    void OnRunEnd() override {}

    CopyControl control;
    int cancelAt = 0;
    uint64_t lastProgress = 0;
};

// The usual path through the helpers: DownloadUntil breaks a run and writes its fail log to
// logPath, Resume loads that log and continues in the same target folder, and bytesServed tells
// how much the recorder had to send for it. The parameter is the recorder's version, so each test
// runs once per transfer route.
class Engine : public TestWithParam<uint32_t>
{
protected:
    void TearDown() override
    {
        system.EndTransfers();
        EXPECT_THAT(system.Leaks(), IsEmpty());
    }

    CopyRun RunOf(const std::vector<sim::Recording>& files)
    {
        CopyRun run;
        run.targetFolder = target.Path();
        for (const sim::Recording& file : files)
            run.sources.Add(remote.Record(file));
        return run;
    }

    /// Answers the last progress that was reported.
    static uint64_t Perform(CopyRun& run, int cancelAt = 0)
    {
        Observer observer;
        observer.cancelAt = cancelAt;
        CopyEngine::Run(run, observer.control, observer);
        return observer.lastProgress;
    }

    /// Loses the connection after so many bytes, and saves the fail log.
    void DownloadUntil(uint64_t bytes, const std::vector<sim::Recording>& files)
    {
        remote.Reconnect();
        remote.faults->loseConnectionAfter = bytes;
        CopyRun run = RunOf(files);
        Perform(run);
        // Without a failed run there is no log to resume. ASSERT leaves just this helper, so the
        // caller carries on with its next line.
        ASSERT_FALSE(run.Succeeded());
        ASSERT_TRUE(WriteFailLogFile(logPath, run.targetFolder, run.failedDownloads));
        remote.bytesServed = 0;
    }

    /// Answers how many files failed or were missing.
    int Resume(int cancelAt = 0)
    {
        ResumedBackup backup;
        // The && keeps the order: Reconnect runs after the log was loaded and the folder found,
        // and a null answer means that no recorder was unreachable.
        EXPECT_TRUE(backup.Load(logPath) && backup.TargetFolderExists() && !backup.Reconnect());
        CopyRun run;
        run.sources = backup.Sources();
        run.targetFolder = backup.TargetFolder();
        run.resumeOffsets = backup.Offsets();
        Perform(run, cancelAt);
        return run.failedCount + backup.MissingCount();
    }

    bool HasArrived(const sim::Recording& file) const
    {
        return ReadWholeFile(file.file) == ReadWholeFile(target / file.relativePath);
    }

    sim::Simulation system;
    // gtest sets the parameter before it constructs the fixture, so an initializer may use it.
    // remote needs system and clip needs remote, hence the order of these members.
    sim::Recorder& remote = system.AddRecorder({.version = GetParam()});
    const sim::Recording clip = remote.Add({.camera = 2, .start = kMorning, .size = kSize});
    TempFolder target;
    TempFolder logs;
    std::string logPath = logs / "rest.lq";
};
INSTANTIATE_TEST_SUITE_P(Routes, Engine, Values(sim::kChunkingVersion, sim::kPushingVersion));
} // namespace

TEST_P(Engine, ACutDownloadIsResumedWhereItStopped)
{
    const sim::Recording next = remote.Add({.camera = 3, .start = kMorning, .size = kSize});
    for (const uint64_t cut : {uint64_t{0}, uint64_t{1}, kSize / 2, kSize - 1})
    {
        SCOPED_TRACE(cut);
        // The files of the previous round are whole and would survive the next cut, so this round
        // would have no partial file to resume.
        RemoveTree(target.Path());
        DownloadUntil(cut, {clip, next});
        EXPECT_EQ(Resume(), 0);
        EXPECT_TRUE(HasArrived(clip) && HasArrived(next));
        // next is lost whole with the connection, so it is sent in full. For a cut of 1 that makes
        // 140,000 - 1 + 1 bytes.
        EXPECT_EQ(remote.bytesServed, 2 * kSize - cut + ReadBack(cut));
    }
}

TEST_P(Engine, EveryKindContinuesAtItsFirstDestination)
{
    const sim::Recording files[] = {remote.Add({.camera = 4, .start = kMorning, .daylightSaving = true}),
                                    remote.Add({.camera = 5, .start = kMorning, .kind = FileKind::Audio}),
                                    remote.AddEventDatabase(kMorning),
                                    remote.AddObjectIndex(6, kMorning),
                                    remote.AddBookmark("Gate\\Van.jpg"),
                                    remote.AddBookmark("EventAtGate.avi")};
    for (const sim::Recording& file : files)
    {
        SCOPED_TRACE(file.path);
        RemoveTree(target.Path());
        DownloadUntil(1000, {file});
        EXPECT_EQ(Resume(), 0);
        // A resume that chose another destination would leave a second file here and make the
        // recorder send the file from the beginning.
        EXPECT_THAT(FilesBelow(target.Path()), ElementsAre(file.relativePath));
        EXPECT_TRUE(HasArrived(file));
        EXPECT_EQ(remote.bytesServed, file.size - 1000 + ReadBack(1000));
    }
}

TEST_P(Engine, ABookmarkWithAClipsExtensionContinuesWhereTheFirstRunPutIt)
{
    sim::Recorder& slashed =
        system.AddRecorder({.address = "192.0.2.11", .version = GetParam(), .root = "/recordings/"});
    const sim::Recording bookmark = slashed.AddBookmark("EventAtGate.avi");
    slashed.faults->loseConnectionAfter = 1000;
    CopyRun run;
    run.targetFolder = target.Path();
    run.sources.Add(slashed.Record(bookmark));
    Perform(run);
    ASSERT_TRUE(WriteFailLogFile(logPath, run.targetFolder, run.failedDownloads));

    // Only a backslash path names the bookmark folder, so the file went to the root.
    ASSERT_THAT(FilesBelow(target.Path()), ElementsAre(bookmark.name));
    slashed.bytesServed = 0;
    EXPECT_EQ(Resume(), 0);
    EXPECT_THAT(FilesBelow(target.Path()), ElementsAre(bookmark.name));
    EXPECT_EQ(ReadWholeFile(target / bookmark.name), ReadWholeFile(bookmark.file));
    EXPECT_EQ(slashed.bytesServed, bookmark.size - 1000 + ReadBack(1000));
}

TEST_P(Engine, AnOffsetIsUsedOnlyWhenBothFilesBearItOut)
{
    constexpr uint64_t kOffset = 1000;
    const std::string start = ReadWholeFile(clip.file).substr(0, kOffset);
    // Served bytes, case by case. The local file has 999 bytes, fewer than the offset: 70,000. It
    // has the right 1,000 followed by x: 69,000 and the read-back, with the surplus gone
    // afterwards. It is x throughout: the read-back fails to match, then 70,000 from the start.
    // The offset is 70,001, beyond the recording: 70,000 with nothing read back. The file is
    // whole: the read-back alone.
    const struct
    {
        std::string local;
        uint64_t offset;
        uint64_t served;
    } cases[] = {
        {start.substr(1), kOffset, kSize},
        {start + std::string(kSize, 'x'), kOffset, kSize - kOffset + ReadBack(kOffset)},
        {std::string(kSize, 'x'), kOffset, ReadBack(kOffset) + kSize},
        {std::string(2 * kSize, 'x'), kSize + 1, kSize},
        {ReadWholeFile(clip.file), kSize, ReadBack(kSize)},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.local.size());
        WriteWholeFile(target / clip.relativePath, test.local);
        remote.bytesServed = 0;
        CopyRun run = RunOf({clip});
        run.resumeOffsets = {test.offset};
        Perform(run);
        EXPECT_TRUE(run.Succeeded() && HasArrived(clip));
        EXPECT_EQ(remote.bytesServed, test.served);
    }
}

TEST_P(Engine, AFileThatIsWholeSurvivesAStaleFailLogAndASecondBackupThatBreaks)
{
    DownloadUntil(1000, {clip});
    ASSERT_EQ(Resume(), 0);

    remote.faults->loseConnectionAfter = 1000;
    // Resume writes no new log, so the old one still claims 1,000 bytes for a file that is whole
    // by now. The broken transfer counts as a failure, but must not shorten the file.
    EXPECT_EQ(Resume(), 1);
    EXPECT_TRUE(HasArrived(clip));

    // A fresh run this time, cut after 1,000 bytes: the whole file has to stay, with no partial
    // one beside it.
    DownloadUntil(1000, {clip});
    EXPECT_TRUE(HasArrived(clip));
    EXPECT_THAT(FilesBelow(target.Path()), SizeIs(1));
}

TEST_P(Engine, ACancelledResumeRemovesNothing)
{
    const sim::Recording second = remote.Add({.camera = 3, .start = kMorning});
    DownloadUntil(1000, {clip, second, remote.Add({.camera = 4, .start = kMorning})});
    // Cancels as the third file starts. Observer answers Discard, which in a fresh run removes
    // what was created, but here both finished files have to stay.
    Resume(3);
    EXPECT_TRUE(HasArrived(clip) && HasArrived(second));
    EXPECT_THAT(FilesBelow(target.Path()), SizeIs(2));
}

TEST_P(Engine, ResumeTellsWhatIsMissingAndWhoIsUnreachable)
{
    const sim::Recording gone = remote.Add({.camera = 3, .start = kMorning});
    sim::Recording placeless = remote.AddBookmark("a.m1v");
    placeless.path = remote.ReportedPath("a.m1v");
    WriteWholeFile(remote.Folder() + "a.m1v", "a kind that no backup takes");
    // Nothing arrives, so the three enter the log. clip stands between the two that will be
    // missing: one is deleted on the recorder, the other exists but has a kind without a place.
    DownloadUntil(0, {gone, clip, placeless});
    DeleteFileA(gone.file.c_str());
    ResumedBackup backup;
    ASSERT_TRUE(backup.Load(logPath));

    EXPECT_EQ(backup.Reconnect(), nullptr);
    EXPECT_EQ(backup.MissingCount(), 2);
    EXPECT_EQ(backup.TotalBytes(), kSize);
    EXPECT_EQ(remote.OpenConnections(), 3);

    remote.faults->refuseConnect = true;
    const KL_FailLogEntry* unreachable = backup.Reconnect();
    ASSERT_NE(unreachable, nullptr);
    EXPECT_EQ(unreachable->address, remote.Settings().address);
    EXPECT_EQ(remote.OpenConnections(), 0);
}

TEST_P(Engine, AFileThatCannotBeWrittenFailsAndOnlyRemoteOnesEnterTheFailLogWithTheBytesKept)
{
    const sim::Recording missingLocal = system.Local().Add({.start = kMorning});
    ASSERT_TRUE(DeleteFileA(missingLocal.file.c_str()));
    const sim::Recording blocked = remote.Add({.camera = 3, .start = kMorning});
    // The first part of the path is the camera's folder. With a file in its place the download
    // cannot be written and keeps 0 bytes.
    const std::string cameraFolder = blocked.relativePath.substr(0, blocked.relativePath.find('\\'));
    WriteWholeFile(target / cameraFolder, "a file where its folder should be");
    remote.faults->loseConnectionAfter = 1000;
    CopyRun run = RunOf({blocked, clip});
    run.sources.Add(system.Local().Record(missingLocal));

    Perform(run);
    EXPECT_EQ(run.failedCount, 3);
    EXPECT_TRUE(run.copied.IsEmpty());
    std::vector<std::pair<std::string, uint64_t>> logged;
    // failedCount also includes the local file, which has no download to resume; so there are 3
    // failures, but 2 entries.
    for (const KL_FailedFile& failed : run.failedDownloads)
        logged.emplace_back(failed.source->Path(), failed.bytesReceived);
    EXPECT_THAT(logged, ElementsAre(Pair(blocked.path, 0), Pair(clip.path, 1000)));
}

TEST_P(Engine, AClipWhosePathTheDatabaseKeepsIsCompletedBeforeItIsPlaced)
{
    const sim::Recording localClip = system.Local().Add({.camera = 3, .start = kMorning});
    CopyRun run = RunOf({clip});
    run.sources.Add(system.Local().Record(localClip));
    // Record filled in the paths; blanking them leaves the engine to find them again, for the
    // remote and for the local clip.
    for (KL_FileRecord& source : run.sources)
        source.path[0] = '\0';

    Perform(run);
    EXPECT_TRUE(run.Succeeded());
    EXPECT_TRUE(HasArrived(clip) && HasArrived(localClip));
}

TEST_P(Engine, OffsetsAbove4GiBWork)
{
    constexpr uint64_t kLarge = 5ULL << 30;
    constexpr uint32_t kRest = 50'000;
    const sim::Recording large = remote.Add({.camera = 9, .start = kMorning, .size = kLarge});
    const std::string destination = target / large.relativePath;
    const auto tail = [&](const std::string& path, uint64_t from) {
        // One byte more than should be left, so a file that is too long gives a longer tail
        // instead of passing. Read's count cuts off the unused zeros.
        std::string bytes(kLarge - from + 1, '\0');
        KL_File file;
        file.Open(path, FileMode::Read);
        file.Seek(static_cast<int64_t>(from));
        return bytes.substr(0, file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    };
    // Only what is read back before the offset need be there.
    const uint64_t checkedFrom = kLarge - kRest - ReadBack(kLarge);
    WriteWholeFile(destination, {});
    KL_File partial;
    // SetLength leaves everything before checkedFrom without real content, and the write brings
    // the length up to the offset, kLarge - kRest; with a shorter file the offset would not be
    // used. The temporary string from tail lives until the whole expression ends, and Close frees
    // the file for the run.
    ASSERT_TRUE(partial.Open(destination, FileMode::Write) && partial.SetLength(checkedFrom) &&
                partial.Seek(static_cast<int64_t>(checkedFrom)) == checkedFrom &&
                partial.Write(tail(large.file, checkedFrom).data(), ReadBack(kLarge)) && partial.Close());

    CopyRun run = RunOf({large});
    run.resumeOffsets = {kLarge - kRest};
    // Progress includes the bytes before the offset, so the full 5 GiB is expected though the
    // transfer continues at kLarge - kRest.
    EXPECT_EQ(Perform(run), kLarge);
    ASSERT_TRUE(run.Succeeded());
    EXPECT_EQ(run.copied.GetFirst()->size, kLarge);
    EXPECT_TRUE(tail(destination, checkedFrom) == tail(large.file, checkedFrom));
}

TEST_P(Engine, DownloadingForADiscReplacesRemoteSourcesByLocalCopiesOfTheSameKind)
{
    const sim::Recording database = remote.AddEventDatabase(kMorning);
    const sim::Recording localClip = system.Local().Add({.start = kMorning});
    CopyRun run = RunOf({clip, database});
    run.downloadOnly = true;
    run.sources.Add(system.Local().Record(localClip));
    run.sources.AddNew()->kind = FileKind::NamedVideo;
    EXPECT_EQ(SumRemoteFileSizes(run.sources), clip.size + database.size);
    WriteWholeFile(target / "cached", "not ours");

    Perform(run);
    EXPECT_EQ(run.failedCount, 1);
    EXPECT_TRUE(run.copied.IsEmpty());
    // Positions are kept: 0 and 1 now point to the downloads, 2 is untouched, and 3 is the one
    // failure. With no remote source left, the sum has no value.
    EXPECT_EQ(SumRemoteFileSizes(run.sources), std::nullopt);
    EXPECT_EQ(run.sources.GetAt(0)->Path(), target / clip.relativePath);
    EXPECT_EQ(run.sources.GetAt(1)->Path(), target / database.name);
    EXPECT_EQ(run.sources.GetAt(1)->kind, FileKind::EventDatabase);
    EXPECT_EQ(run.sources.GetAt(2)->Path(), localClip.path);
    EXPECT_TRUE(HasArrived(clip) && HasArrived(database));

    // created lists what the run made and nothing that was there before, so the cache can be
    // cleared without losing other files.
    run.created.RemoveAll();
    EXPECT_THAT(FilesBelow(target.Path()), ElementsAre("cached"));
}
