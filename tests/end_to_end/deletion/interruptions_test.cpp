// Deletions that fail in part or are stopped: the user is told the truth about each file, and disk and database agree
// wherever the module had a say.
#include "foundation/text.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/deletion/fixture.h"

namespace
{
using driver::Window;
using sim::Recording;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

sim::Gate g_disk;

BOOL WINAPI DeleteThroughGate(LPCSTR file)
{
    g_disk.Pass();
    return DeleteFileA(file);
}

/// A local deletion that stands still in its second file.
class HeldDeletion : public Deletion
{
protected:
    void TearDown() override
    {
        m_hold.Release();
        m_command.reset();
        m_patch.reset();
        Deletion::TearDown();
    }

    void Begin(int files)
    {
        for (KL_SystemTime start = At("10:00"); files-- > 0; start.Add_Minute(1))
            m_clips.push_back(local.Add({.start = start}));
        Dll().UseCameras(local);
        m_patch.emplace(Dll().Handle(), "DeleteFileA", DeleteThroughGate);
        m_command.emplace(StartSpan());
        Confirm(ReadyDialog());
        m_progress = driver::WaitForWindow("Deleting...");
        m_hold.WaitUntilReached();
    }

    /// The dialog is already waiting for the file in hand when that is let through.
    driver::Box Cancel() const
    {
        SendNotifyMessageA(m_progress.Handle(), WM_COMMAND, IDCANCEL, 0);
        m_progress.Send(WM_NULL);
        m_hold.Release();
        return driver::WaitForBox();
    }

    void ExpectOneEnding(size_t deleted)
    {
        EXPECT_EQ(m_command->Result(), 1);
        m_clips.resize(m_clips.size() - deleted);
        ExpectLeft(local, m_clips);
        EXPECT_THAT(Notices(),
                    ElementsAre(Pair(kDeletion, 0), Pair(kStarted, 0), Pair(kEntriesRemoved, 0), Pair(kDeletion, 1)));
        EXPECT_THAT(system.logEntries.Copy(), ElementsAre(Field(&sim::LogEntry::fileCount, deleted)));
    }

    sim::Hold m_hold = g_disk.HoldAfter(1);
    std::vector<Recording> m_clips;
    std::optional<ImportPatch> m_patch;
    std::optional<driver::RunningCall> m_command;
    Window m_progress;
};

TEST_F(HeldDeletion, StopsOnCancelWithTheEntriesOfWhatWentRemoved)
{
    Begin(40);
    const driver::Box question = Cancel();
    const size_t deleted = m_clips.size() - local.ClipsOnDisk().size();
    EXPECT_LT(deleted, m_clips.size());
    m_progress[IDC_DONE_COUNT].WaitForText(std::to_string(deleted));
    question.Answer(IDOK);
    // The files that were left are still there, so nothing may say that they are gone.
    driver::Await("the end or a box", [&] { return m_command->IsDone() || driver::IsAnyBoxOpen(); });
    ASSERT_FALSE(driver::IsAnyBoxOpen()) << driver::WaitForBox().text;
    ExpectOneEnding(deleted);
}

TEST_F(HeldDeletion, ReportsAFailureWhenStoppedWithFilesLeft)
{
    // The list is worked from its end, so the file that cannot go is the first tried.
    const Recording held = local.Add({.start = At("10:40")});
    const UniqueHandle player(
        CreateFileA(held.file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    Begin(40);
    const driver::Box question = Cancel();
    const size_t deleted = m_clips.size() + 1 - local.ClipsOnDisk().size();
    EXPECT_LT(deleted, m_clips.size());
    m_progress[IDC_DONE_COUNT].WaitForText(std::to_string(deleted + 1));
    question.Answer(IDOK);

    EXPECT_THAT(AcknowledgeReport(deleted, 1), ElementsAre("", "  " + held.file));
    EXPECT_EQ(m_command->Result(), 1);
    ExpectLeft(local, [&] {
        std::vector<Recording> left(m_clips.begin(), m_clips.end() - static_cast<ptrdiff_t>(deleted));
        left.push_back(held);
        return left;
    }());
}

TEST_F(HeldDeletion, IgnoresEnterAndGoesOnWhenTheCancelIsTakenBack)
{
    Begin(5);
    m_progress[IDC_DELETING_PATH].WaitForText(m_clips.back().file);
    m_progress.Send(WM_COMMAND, IDOK);
    Cancel().Answer(IDCANCEL);
    AcknowledgeSuccess();
    ExpectOneEnding(5);
}

class LastFileDuringQuestion : public HeldDeletion, public testing::WithParamInterface<int>
{
};

TEST_P(LastFileDuringQuestion, EndsOnceAfterTheAnswer)
{
    Begin(2);
    const driver::Box question = Cancel();
    m_progress[IDC_DONE_COUNT].WaitForText("2");
    EXPECT_EQ(Notices().back().first, kStarted);
    question.Answer(GetParam());
    AcknowledgeSuccess();
    ExpectOneEnding(2);
}

INSTANTIATE_TEST_SUITE_P(, LastFileDuringQuestion, testing::Values(IDOK, IDCANCEL));

TEST_F(Deletion, TheReportNamesWhatWasCountedButCouldNotGo)
{
    sim::Recorder& remote = system.AddRecorder();
    local.Add({.start = At("10:00")});
    const Recording held = local.Add({.start = At("10:01")});
    const Recording onServer = remote.Add({.camera = 2, .start = At("10:00")});
    const Recording ofHost = local.Add({.camera = 3, .start = At("10:00")});
    KL_FileRecord supplied = local.Record(ofHost);
    supplied.Set_Database(nullptr);
    callback.On<KLBKCB_COMMAND_SELECTTIME_DATA>([&](auto& question) {
        question.videoCount = 1;
        question.videoRecords = &supplied;
        return true;
    });
    Dll().KelBackup_SetDatabase(local.Video(1), nullptr, TRUE, TRUE);
    Dll().KelBackup_SetDatabase(remote.Video(2), nullptr, FALSE, TRUE);
    Dll().KelBackup_SetDatabase(nullptr, nullptr, FALSE, TRUE);
    const UniqueHandle player(
        CreateFileA(held.file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

    const auto command = StartSpan();
    Confirm(ReadyDialog());
    EXPECT_THAT(AcknowledgeReport(1, 3),
                ElementsAre("", "  " + held.file, "  " + ofHost.file, "GATEHOUSE", "  " + onServer.path));
    EXPECT_EQ(command.Result(), 1);
    ExpectLeft(local, {held, ofHost});
    ExpectLeft(remote, {onServer});
}

TEST_F(Deletion, ACancelledNetworkDeletionFinishesItsCameraLogsItAndReports)
{
    sim::Recorder& remote = system.AddRecorder();
    remote.Add({.camera = 1, .start = At("10:00")});
    const Recording spared = remote.Add({.camera = 2, .start = At("10:00")});
    Dll().UseCameras(remote);

    const auto hold = remote.deletions.HoldAfter(0);
    const auto command = StartSpan();
    Confirm(ReadyDialog());
    const Window progress = driver::WaitForWindow("Deleting...");
    hold.WaitUntilReached();
    progress.Send(WM_COMMAND, IDOK);
    progress[IDCANCEL].Click();
    driver::AnswerBox(IDOK);
    driver::Await("the dialog to end", [&] { return !progress.IsVisible(); });
    hold.Release();

    EXPECT_THAT(AcknowledgeReport(1, 0), IsEmpty());
    EXPECT_EQ(command.Result(), 1);
    ExpectLeft(remote, {spared});
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(Field(&sim::LogEntry::cameraMask, 1)));
}

/// On this computer (false) or on a remote recorder (true), which takes the network route.
class EachRoute : public Deletion, public testing::WithParamInterface<bool>
{
protected:
    /// What the report's tree gives a failed file of the recorder's.
    Texts Lines(const std::vector<std::string>& files) const
    {
        Texts lines{GetParam() ? "GATEHOUSE" : ""};
        for (const std::string& file : files)
            lines.push_back("  " + file);
        return lines;
    }

    /// Only the network route shows a report when nothing failed.
    void AcknowledgeAllDeleted(size_t deleted) const
    {
        if (GetParam())
            EXPECT_THAT(AcknowledgeReport(deleted, 0), IsEmpty());
        else
            AcknowledgeSuccess();
    }

    sim::Recorder& recorder = GetParam() ? system.AddRecorder() : local;
};

INSTANTIATE_TEST_SUITE_P(, EachRoute, testing::Values(false, true),
                         [](const auto& route) { return route.param ? "Network" : "Local"; });

TEST_P(EachRoute, AFileWhoseEntryTheDatabaseKeepsIsFailed)
{
    // The recorder's camera decides the route; this computer's camera beside it keeps its entry.
    recorder.Add({.camera = 1, .start = At("10:00")});
    const Recording kept = local.Add({.camera = 2, .start = At("10:00")});
    local.faults->onlyFile = kept.name;
    local.faults->refuseDeletion = true;
    Dll().KelBackup_SetDatabase(recorder.Video(1), nullptr, TRUE, TRUE);
    Dll().KelBackup_SetDatabase(local.Video(2), nullptr, FALSE, TRUE);

    const auto command = StartSpan();
    Confirm(ReadyDialog());
    EXPECT_THAT(AcknowledgeReport(1, 1), ElementsAre("", "  " + kept.file));
    EXPECT_EQ(command.Result(), 1);

    // This computer's file goes before its entry is asked for.
    for (const sim::Recorder* each : {&recorder, &local})
        EXPECT_THAT(each->ClipsOnDisk(), IsEmpty());
    EXPECT_THAT(local.ClipsInDatabase(), ElementsAre(kept.relativePath));
    EXPECT_EQ(recorder.ClipsInDatabase(), GetParam() ? Texts{} : Texts{kept.relativePath});
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(Field(&sim::LogEntry::fileCount, 1)));
}

TEST_P(EachRoute, ADatabaseThatAnswersMoreThanItWasAskedCountsNoMoreThanWasChosen)
{
    recorder.Add({.camera = 1, .start = At("10:00")});
    recorder.Add({.camera = 1, .start = At("10:01")});
    local.Add({.camera = 2, .start = At("10:00")});
    for (sim::Recorder* each : {&recorder, &local})
        each->faults->overstatedDeletions = 2;
    Dll().KelBackup_SetDatabase(recorder.Video(1), nullptr, TRUE, TRUE);
    Dll().KelBackup_SetDatabase(local.Video(2), nullptr, FALSE, TRUE);

    const auto command = StartSpan();
    Confirm(ReadyDialog());
    AcknowledgeAllDeleted(3);
    EXPECT_EQ(command.Result(), 1);

    for (const sim::Recorder* each : {&recorder, &local})
        ExpectLeft(*each, {});
    std::vector<uint32_t> counts;
    for (const sim::LogEntry& entry : system.logEntries.Copy())
        counts.push_back(entry.fileCount);
    const std::vector<uint32_t> expected = GetParam() ? std::vector<uint32_t>{2, 1} : std::vector<uint32_t>{3};
    EXPECT_EQ(counts, expected);
}

TEST_P(EachRoute, AFileWhoseEntryWentAfterTheSearchIsNamedByItsCameraAndName)
{
    recorder.Add({.camera = 2, .start = At("10:00")});
    const Recording dropped = recorder.Add({.camera = 2, .start = At("10:01")});
    Dll().UseCameras(recorder);

    const auto command = StartSpan();
    const driver::Window dialog = ReadyDialog();
    recorder.Entries()->Remove(dropped.clip);
    Confirm(dialog);
    EXPECT_EQ(AcknowledgeReport(1, 1), Lines({"Camera 2: " + dropped.name}));
    EXPECT_EQ(command.Result(), 1);

    EXPECT_THAT(recorder.ClipsOnDisk(), ElementsAre(dropped.relativePath));
    EXPECT_THAT(recorder.ClipsInDatabase(), IsEmpty());
}

TEST_P(EachRoute, AFileThatAListNamesTwiceIsCountedDeletedAndReportedOnce)
{
    const std::vector<KL_FileRecord> records = recorder.Records(
        {recorder.Add({.camera = 1, .start = At("10:00")}), recorder.Add({.camera = 1, .start = At("10:01")})});
    Dll().UseCameras(recorder);

    const KL_FileRecord twice[] = {records[0], records[1], records[1]};
    const auto command = Start(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, 0, 3, twice});
    AcknowledgeAllDeleted(2);
    EXPECT_EQ(command.Result(), 1);

    ExpectLeft(recorder, {});
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(Field(&sim::LogEntry::fileCount, 2)));
}

TEST_P(EachRoute, AClipAndItsCopyInAnotherFolderAreTwoFilesThoughTheirNamesAreOne)
{
    const Recording clip = recorder.Add({.camera = 1, .start = At("10:00")});
    Dll().UseCameras(recorder);
    const std::string copyPath = "Copies\\" + clip.relativePath;
    const std::string copyFile = recorder.Folder() + copyPath;
    WriteWholeFile(copyFile, ReadWholeFile(clip.file));
    KL_FileRecord copy = recorder.Record(clip);
    SafeStrCpy(copy.path, recorder.ReportedPath(copyPath));

    const KL_FileRecord both[] = {recorder.Record(clip), copy};
    const auto command = Start(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, 0, 2, both});
    // The database has one entry for the name. Here the module deletes both files and asks for that entry once. A
    // server deletes the file of its entry only, and its answer falls short: the copy stays there, and is named.
    if (GetParam())
        EXPECT_EQ(AcknowledgeReport(1, 2), Lines({clip.path, copy.path}));
    else
        AcknowledgeSuccess();
    EXPECT_EQ(command.Result(), 1);

    EXPECT_FALSE(PathExists(clip.file));
    EXPECT_EQ(PathExists(copyFile), GetParam());
    EXPECT_THAT(recorder.ClipsInDatabase(), IsEmpty());
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(Field(&sim::LogEntry::fileCount, GetParam() ? 1 : 2)));
}

TEST_P(EachRoute, AFileOfADatabaseOnTwoRowsIsCountedDeletedAndReportedOnce)
{
    for (const char* time : {"10:00", "10:01"})
        recorder.Add({.camera = 1, .start = At(time)});
    for (const BOOL first : {TRUE, FALSE})
        Dll().KelBackup_SetDatabase(recorder.Video(1), nullptr, first, TRUE);

    const auto command = StartSpan();
    const driver::Window dialog = ReadyDialog();
    EXPECT_EQ(dialog[IDC_DELETE_COUNT].Text(), "2");
    Confirm(dialog);
    AcknowledgeAllDeleted(2);
    EXPECT_EQ(command.Result(), 1);

    ExpectLeft(recorder, {});
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(Field(&sim::LogEntry::fileCount, 2)));
}
} // namespace
