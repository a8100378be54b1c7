// The copy commands when the user or the host interferes with a run.
#include "tests/end_to_end/copy_fixture.h"

#include "foundation/size_text.h"
#include "tests/support/ending_process.h"

using namespace testing;

namespace
{
constexpr const char* kStopQuestion = "Stop the backup and delete the files copied so far?";
constexpr const char* kKeepQuestion = "Do you want to save partial files";
constexpr uint64_t kHeldAt = 40'000;
constexpr UINT kEnded = 41;
constexpr DWORD kFewSeconds = 5'000;

driver::Window CopyDialog()
{
    return driver::WaitForWindowWith(IDC_COPY_ANIMATION);
}

void AnswerQuestion(const char* start, int button)
{
    EXPECT_THAT(driver::AnswerBox(button).text, StartsWith(start));
}

class DownloadCancel : public Download
{
protected:
    /// With remote databases, a cancel offers to keep the partial files on either route.
    std::vector<sim::Recording> ChooseRemoteClips(int count)
    {
        auto clips = ChooseClips(remote, count);
        Dll().UseCameras(remote);
        return clips;
    }

    /// A read that is under way must return before the question can come; a pushed transfer stays held.
    void CancelAt(const sim::Hold& hold) const
    {
        hold.WaitUntilReached();
        CopyDialog()[IDCANCEL].Click();
        if (!IsPushed())
            hold.Release();
    }
};
INSTANTIATE_TEST_SUITE_P(Routes, DownloadCancel, Values(sim::kChunkingVersion, sim::kPushingVersion));

class PushedCancel : public Copy
{
protected:
    std::vector<uint64_t> OffsetsOf(NetFileCommand command) const
    {
        std::vector<uint64_t> offsets;
        for (const sim::FileRequest& request : remote.fileRequests.Copy())
            if (request.command == command)
                offsets.push_back(request.offset);
        return offsets;
    }

    sim::Recorder& remote = system.AddRecorder();
    const std::vector<sim::Recording> clips = ChooseClips(remote, 2);
    const sim::Hold hold = remote.transfers.HoldAfter(kHeldAt);
};
} // namespace

TEST_F(Copy, ACancelAtAnyStageRemovesJustWhatTheRunCreated)
{
    const auto clips = ChooseClips(local, 2);
    const sim::Recording other = local.Add({.camera = 2, .start = sim::At("2021-04-10 10:00")});
    records.push_back(local.Record(other));
    SetFileAttributesA(clips[1].file.c_str(), FILE_ATTRIBUTE_READONLY);
    WriteWholeFile(target / clips[0].relativePath, ReadWholeFile(clips[0].file));
    CreateFolders(target / "Empty");

    for (const char* stage : {"OnFileProgress(1,", "OnFileDone", "OnFileProgress(3,"})
    {
        SCOPED_TRACE(stage);
        callback.ForgetCalls();
        callback.listener = [&](const std::string& call) {
            if (call.starts_with(stage))
                SendMessageA(HiddenWindow(), WM_COMMAND, IDCANCEL, 0);
        };
        StartHiddenCopy();
        AnswerQuestion(kStopQuestion, IDOK);
        WaitForBackupDone();
        ui.Run([this] { FreeHiddenCopy(); });

        EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(0)"));
        EXPECT_THAT(FilesBelow(folder), ElementsAre(clips[0].relativePath));
        EXPECT_TRUE(SameContents(clips[0].file, target / clips[0].relativePath));
        EXPECT_TRUE(PathExists(target / "Empty"));
        EXPECT_FALSE(PathExists(target / "Cam02"));
        EXPECT_EQ(local.ClipsOnDisk().size(), 3u);
    }
    SetFileAttributesA(clips[1].file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_P(DownloadCancel, InMidFileLeavesTheEarlierCopyAndNothingElse)
{
    const auto clips = ChooseRemoteClips(3);
    WriteWholeFile(target / clips[1].relativePath, "earlier");
    const auto hold = remote.transfers.HoldAfter(kClipSize + kHeldAt);
    const auto command = StartCopy();

    CancelAt(hold);
    AnswerQuestion(kKeepQuestion, IDCANCEL);
    AnswerQuestion(kStopQuestion, IDOK);
    EXPECT_EQ(command.Result(), 0);
    EXPECT_THAT(FilesBelow(folder), ElementsAre(clips[1].relativePath));
    EXPECT_EQ(ReadWholeFile(target / clips[1].relativePath), "earlier");
}

TEST_P(DownloadCancel, NeitherEnterNorADeclinedCancelCostsAByte)
{
    const auto clips = ChooseRemoteClips(2);
    remote.faults->pieceAfterHalt = true;
    const auto hold = remote.transfers.HoldAfter(kHeldAt);
    const auto command = StartCopy();

    hold.WaitUntilReached();
    const driver::Window dialog = CopyDialog();
    dialog[IDC_FILE_INDEX].WaitForText("1");
    EXPECT_EQ(dialog[IDC_SOURCE_PATH].Text(), "\\\\192.0.2.10\\Recordings\\" + clips[0].relativePath);
    dialog.Send(WM_COMMAND, IDOK);
    CancelAt(hold);
    AnswerQuestion(kKeepQuestion, IDCANCEL);
    const driver::Box question = driver::WaitForBox();
    hold.Release();
    system.EndTransfers();
    question.Answer(IDCANCEL);

    AnswerQuestion("Backup items are stored", IDOK);
    EXPECT_EQ(command.Result(), 1);
    for (const sim::Recording& clip : clips)
        EXPECT_TRUE(SameContents(clip.file, target / clip.relativePath));
}

TEST_P(DownloadCancel, AFileOfMoreThan4GiBIsShownInFull)
{
    constexpr uint64_t kLarge = 5ULL << 30;
    records.push_back(remote.Record(remote.Add({.camera = 9, .start = sim::At("2021-04-09 10:00"), .size = kLarge})));
    const auto hold = remote.transfers.HoldAfter(kHeldAt);
    const auto command = StartCopy();

    hold.WaitUntilReached();
    CopyDialog()[IDC_TOTAL_SIZE].WaitForText(FormatSizeText(kLarge));
    CancelAt(hold);
    // A halted transfer could be resumed.
    if (IsPushed())
        AnswerQuestion(kKeepQuestion, IDCANCEL);
    AnswerQuestion(kStopQuestion, IDOK);
    EXPECT_EQ(command.Result(), 0);
    EXPECT_THAT(FilesBelow(folder), IsEmpty());
}

TEST_P(DownloadCancel, TheHostHearsTheLow32BitsOfASizeAbove4GiB)
{
    constexpr uint64_t kLarge = (5ULL << 30) + 123;
    const std::string lowBits = std::to_string((1U << 30) + 123);
    records.push_back(remote.Record(remote.Add({.camera = 9, .start = sim::At("2021-04-09 10:00"), .size = kLarge})));
    const auto hold = remote.transfers.HoldAfter(kHeldAt);
    StartHiddenCopy();

    hold.WaitUntilReached();
    driver::Await("the host to hear of the file", [&] { return !callback.Calls("OnFileProgress").empty(); });
    EXPECT_THAT(callback.Calls("OnBackupStart"), ElementsAre("OnBackupStart(1, " + lowBits + ")"));
    EXPECT_THAT(callback.Calls("OnFileProgress"),
                Each(AllOf(StartsWith("OnFileProgress(1, "), HasSubstr(", " + lowBits + ", "))));

    PostMessageA(HiddenWindow(), WM_COMMAND, IDCANCEL, 0);
    if (IsPushed())
        AnswerQuestion(kKeepQuestion, IDCANCEL);
    else
        hold.Release();
    AnswerQuestion(kStopQuestion, IDOK);
    WaitForBackupDone();
    EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(0)"));
}

TEST_P(DownloadCancel, KeepingPartialFilesStillCopiesLocalOnesAndSavesTheFailLog)
{
    const auto clips = ChooseRemoteClips(2);
    const sim::Recording localClip = ChooseClips(local, 1).front();
    const auto hold = remote.transfers.HoldAfter(kHeldAt);
    const auto command = StartCopy();

    CancelAt(hold);
    AnswerQuestion(kKeepQuestion, IDOK);
    EXPECT_EQ(driver::AnswerBox().text, "There are 2 files couldn't be backup. ");
    driver::ChooseFile(target / "rest.lq");
    EXPECT_EQ(command.Result(), 0);

    EXPECT_TRUE(SameContents(localClip.file, target / localClip.relativePath));
    const std::string partial = ReadWholeFile(target / clips[0].relativePath);
    EXPECT_THAT(partial.size(), AllOf(Ge(kHeldAt), Lt(kClipSize)));
    EXPECT_TRUE(ReadWholeFile(clips[0].file).starts_with(partial));
    const std::string log = ReadWholeFile(target / "rest.lq");
    ASSERT_EQ(log.size(), 264u + 2 * 1324);
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(&log[264 + 1056]), partial.size());
}

TEST_F(PushedCancel, ARefusedHaltLeavesNoHole)
{
    remote.faults->refuseHalt = true;
    const auto command = StartCopy();
    hold.WaitUntilReached();
    CopyDialog()[IDCANCEL].Click();
    driver::Await("the halt", [&] { return !OffsetsOf(NetFileCommand::Halt).empty(); });
    hold.Release();

    // A file that ends at the very moment of the refusal leaves the cancel standing.
    if (driver::WaitForBox().text == kStopQuestion)
        driver::AnswerBox(IDCANCEL);
    AnswerQuestion("Backup items are stored", IDOK);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(SameContents(clips[0].file, target / clips[0].relativePath));
    EXPECT_THAT(OffsetsOf(NetFileCommand::Transfer), ElementsAre(0, 0));
}

/// Before, the cancel was dropped: the run waited on, and went on to report success if the server ever sent again.
TEST_F(PushedCancel, ACancelStandsWhenTheHaltIsRefusedAndTheServerStaysSilent)
{
    ExpectExitWithin(kEnded, kFewSeconds, [&] {
        remote.faults->refuseHalt = true;
        const auto command = StartCopy();
        hold.WaitUntilReached();
        CopyDialog()[IDCANCEL].Click();
        AnswerQuestion(kKeepQuestion, IDOK);
        EXPECT_EQ(driver::AnswerBox().text, "There are 2 files couldn't be backup. ");
        driver::ChooseFile(target / "rest.lq");
        EXPECT_EQ(command.Result(), 0);
        EXPECT_THAT(OffsetsOf(NetFileCommand::Halt), SizeIs(1));

        // What the server sends after all reaches nothing.
        hold.Release();
        driver::Await("the rest of the file", [&] { return remote.bytesServed == kClipSize; });
        system.EndTransfers();
        const std::string log = ReadWholeFile(target / "rest.lq");
        EXPECT_EQ(log.size(), 264u + 2 * 1324);
        EXPECT_EQ(*reinterpret_cast<const uint32_t*>(&log[264 + 1056]), kHeldAt);
        EXPECT_TRUE(ReadWholeFile(target / clips[0].relativePath) == ReadWholeFile(clips[0].file).substr(0, kHeldAt));
        ExitWatched();
    });
}

TEST_F(PushedCancel, ARestartThatFailsIsAFailedFile)
{
    remote.faults->refuseRestart = true;
    const auto command = StartCopy();
    hold.WaitUntilReached();
    CopyDialog()[IDCANCEL].Click();
    AnswerQuestion(kKeepQuestion, IDCANCEL);
    hold.Release();
    AnswerQuestion(kStopQuestion, IDCANCEL);

    ExpectFailedFiles(1);
    EXPECT_EQ(command.Result(), 0);
    EXPECT_THAT(OffsetsOf(NetFileCommand::Transfer), ElementsAre(0, kHeldAt, 0));
    EXPECT_TRUE(SameContents(clips[1].file, target / clips[1].relativePath));
}

TEST_F(PushedCancel, DataThatOutlastsAFreedDialogReachesNoLaterRun)
{
    remote.faults->refuseHalt = true;
    StartHiddenCopy();
    hold.WaitUntilReached();
    ui.Run([this] { FreeHiddenCopy(); });
    EXPECT_THAT(FilesBelow(folder), IsEmpty());
    EXPECT_THAT(callback.Calls("OnBackupDone"), IsEmpty());

    // The abandoned transfer goes on, for the same path and under the same id, while the new one is in mid-file.
    const auto secondHold = remote.transfers.HoldAfter(kHeldAt / 2);
    StartHiddenCopy();
    secondHold.WaitUntilReached();
    const uint64_t served = remote.bytesServed;
    const auto open = remote.transfers.HoldAfter(UINT64_MAX);
    hold.Release();
    driver::Await("the abandoned transfer", [&] { return remote.bytesServed == served + kClipSize - kHeldAt; });
    secondHold.Release();

    WaitForBackupDone();
    EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(1)"));
    EXPECT_TRUE(SameContents(clips[0].file, target / clips[0].relativePath));
}

TEST_P(DownloadCancel, TheHostMayFreeTheDialogFromWithinAnyOfItsCalls)
{
    const auto clips = ChooseClips(remote, 2);
    ChooseClips(local, 1);
    // The first call comes before the host has the dialog.
    for (const size_t atCall : {2, 3, 5, 0})
    {
        SCOPED_TRACE(atCall);
        RemoveTree(folder);
        callback.ForgetCalls();
        std::atomic<size_t> heard = 0;
        callback.listener = [&](const std::string& call) {
            const size_t calls = callback.Calls().size();
            if (calls != atCall && !call.starts_with("OnBackupDone"))
                return;
            FreeHiddenCopy();
            heard = calls;
        };
        StartHiddenCopy();
        driver::Await("the host's call", [&] { return heard > 0; });
        ui.Run([] {});

        EXPECT_EQ(callback.Calls().size(), heard);
        for (const sim::Recording& clip : clips)
            EXPECT_TRUE(!PathExists(target / clip.relativePath) || SameContents(clip.file, target / clip.relativePath));
    }
}

TEST_F(Copy, TheHostMayFreeTheDialogWhileItShowsABox)
{
    ChooseClips(local, 1);
    records[0].kind = FileKind::NamedVideo;
    StartHiddenCopy();
    const driver::Box box = driver::WaitForBox();
    ui.Run([this] { FreeHiddenCopy(); });
    box.window.WaitUntilClosed();
    ui.Run([] {});
    EXPECT_THAT(callback.CallNames(), ElementsAre("OnBackupStart"));
}
