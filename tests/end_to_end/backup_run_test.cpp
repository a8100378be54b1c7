// Backups to a hard disk through the four modes of the Backup dialog, and what follows a run that fails.
#include "foundation/path.h"
#include "foundation/profile.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/backup_dialog.h"

#include <sstream>

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace
{
/// Windows opens no read-only file for writing. Wine leaves that to the file's owner, who may be the administrator.
HANDLE WINAPI CreateFileAsWindows(LPCSTR name, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD flags, HANDLE model)
{
    const DWORD attributes = GetFileAttributesA(name);
    // INVALID_FILE_ATTRIBUTES has all bits set, the read-only bit among them. Without the middle
    // test, creating a file that does not exist yet would be refused too.
    if ((access & GENERIC_WRITE) && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // Everything but a write to an existing read-only file goes through with its arguments
    // unchanged.
    return CreateFileA(name, access, sharing, security, disposition, flags, model);
}

class BackupRun : public Backup
{
protected:
    // The 100'000 bytes are what tests with a cut or held transfer count on: a connection lost
    // after 150'000 bytes breaks off halfway through the second such clip.
    sim::Recording MarkedClip(sim::Recorder& recorder, const char* time) const
    {
        return recorder.Add({.start = At(time), .state = FileState::NeverRecycle, .size = 100'000});
    }

    // Returns as soon as the log is chosen. How the resume ends shows in the message box that
    // follows, so the caller has to answer that box before it touches the dialog again.
    void Resume(const std::string& log) const
    {
        backup[IDC_RESUME].Click();
        driver::ChooseFile(log);
    }

    TempFolder logs;
};

/// Holds for this computer and for both ways in which a recorder delivers its files.
class BackupOfAnySource : public BackupRun, public testing::WithParamInterface<uint32_t>
{
protected:
    // Parameter 0 is no version but stands for this computer. Any other value adds a recorder of
    // that version to the system, before the test body runs.
    sim::Recorder& recorder = GetParam() == 0 ? local : system.AddRecorder({.version = GetParam()});
};
// With the empty first argument the test names carry no prefix and end in the index of the value:
// /0 is this computer, /1 the chunking recorder, /2 the pushing one.
INSTANTIATE_TEST_SUITE_P(, BackupOfAnySource, testing::Values(0, sim::kChunkingVersion, sim::kPushingVersion));

class ResumeOnEitherRoute : public BackupRun, public testing::WithParamInterface<uint32_t>
{
};
// This computer is left out, since these tests need a connection that can be lost.
INSTANTIATE_TEST_SUITE_P(, ResumeOnEitherRoute, testing::Values(sim::kChunkingVersion, sim::kPushingVersion));
} // namespace

TEST_P(BackupOfAnySource, AdvancedSavesTheUsersFramesWithAllThatIsTicked)
{
    // The order counts, because the checks below pick by index: 2 and 3 are the clips of camera 2,
    // 4 is the event database. Clip 3 is the earlier one although it is added later, so Backup2.db
    // has to list it first.
    const Recordings chosen = {recorder.Add({.start = At("10:05")}),
                               recorder.Add({.start = At("10:05"), .kind = FileKind::Audio}),
                               recorder.Add({.camera = 2, .start = At("10:30")}),
                               recorder.Add({.camera = 2, .start = At("08:30")}),
                               recorder.AddEventDatabase(At("")),
                               recorder.AddObjectIndex(2, At("10:30")),
                               recorder.AddBookmark("seen.bmk")};
    // Two things that must stay behind: a clip between the two time frames, and an object index
    // inside the second frame, for which no index is ticked.
    recorder.Add({.start = At("09:30")});
    recorder.AddObjectIndex(2, At("08:30"));
    std::vector<std::string> others = installation.AddSamplePlayers();
    others.insert(others.end(), {"Kl_StoryLine.ini", "Backup1.db", "Backup2.db", "BackupA1.db"});
    Prepare(recorder);

    const auto command = OpenEmpty();
    AddAnother("10:00", "11:00");
    // The ticks belong to the frame being edited, not to the whole job. That is why the log
    // entries below count one database and one index for 10:00 to 11:00 and none for 08:00 to
    // 09:00.
    Toggle({IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX, IDC_INCLUDE_BOOKMARKS});
    Confirm();
    AddAnother("08:00", "09:00");
    Confirm();
    backup[IDC_EXPORT_STORYLINE].SetChecked();
    ClickOK();
    driver::WaitForWindowWith(IDC_STORY_LIST)[IDOK].Click();
    ExpectSuccess(command);

    ExpectSaved(folder, chosen, others);
    EXPECT_THAT(sim::NamesInLogDatabase(folder + "Backup2.db"), ElementsAre(chosen[3].name, chosen[2].name));
    EXPECT_THAT(callback.Calls("OnDatabaseFilesCopied"),
                ElementsAre("OnDatabaseFilesCopied(" + folder + chosen[4].name + ")"));
    // Bit n-1 of the mask stands for camera n: 0b10 is camera 2 alone, 0b11 cameras 1 and 2. The
    // span only has to contain the given time, and the field matched by _ is left open.
    const auto entry = [&](int databases, int indexes, uint64_t mask, const char* start) {
        return testing::FieldsAre(
            NetLogKind::Backup, 0, recorder.Server(), "anna", folder, databases, indexes, mask, _,
            testing::Truly([time = At(start)](const MediaSpan& span) { return span.Contains(time); }));
    };
    // The frame of 08:00 is logged first although it was added second.
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(entry(0, 0, 0b10, "08:30:00.002"), entry(1, 1, 0b11, "10:15")));
    EXPECT_THAT(recorder.markCalls.Copy(), IsEmpty());
}

TEST_F(BackupRun, DaysSavesItsSpanWithTheRollbackFilesAsTheHostLastSaid)
{
    const Recordings chosen = {local.Add({.start = At("10:05")}),
                               local.Add({.start = At("10:06"), .daylightSaving = true})};
    local.Add({.start = At("11:05")});
    local.AddEventDatabase(At(""));
    installation.AddSamplePlayers();
    Prepare(local);
    {
        // The first call sets flags to 1 and is cancelled in both dialogs. The block below does
        // not set flags, so this shows that nothing of the cancelled call carries over. The braces
        // end this command before the next one is opened.
        const auto cancelled = Open(BackupCommand::DoModalDays, BackupDaysData{.span = Hour(), .flags = 1});
        selection[IDCANCEL].Click();
        backup[IDCANCEL].Click();
        EXPECT_EQ(cancelled.Result(), 0);
    }

    const auto command =
        Open(BackupCommand::DoModalDays, BackupDaysData{.size = 44, .host = &callback, .span = Hour()});
    Confirm();
    driver::Combo(backup[IDC_PLAYER_KIND]).Select("Solo Deck");
    ClickOK();
    ExpectSuccess(command);
    ExpectSaved(folder, chosen, {"Solodeck.exe"});
    EXPECT_THAT(callback.CallNames(),
                testing::AllOf(testing::Contains("OnOperationBegin"), testing::Not(testing::Contains("OnCommand"))))
        << "a block without a version stands for version 2";
}

TEST_F(BackupRun, EasySavesTheHostsClips)
{
    const Recordings video = {local.Add({.start = At("10:00")}), local.Add({.start = At("10:10")})};
    const sim::Recording audio = local.Add({.start = At("10:00"), .kind = FileKind::Audio});
    // Lies between the two clips that are handed over, but is not in the records. It must not be
    // saved, which shows that the list decides and not the span alone.
    local.Add({.start = At("10:05")});
    installation.AddSamplePlayers();
    Prepare(local);
    // The block holds bare pointers to these records, so they have to live, unmoved, until the
    // command has ended.
    const std::vector<KL_FileRecord> records = local.Records(video);
    const KL_FileRecord audioRecord = local.Record(audio);
    // videoCount is left out here, so the one audio record alone has to be turned down. The same
    // block is used again below with its two videos counted.
    BackupEasyData block{.audioCount = 1, .videoRecords = records.data(), .audioRecords = &audioRecord};
    EXPECT_EQ(Give(BackupCommand::DoModalEasy, block), 0) << "no video gives no span, and no dialog";

    block.videoCount = 2;
    const auto command = Open(BackupCommand::DoModalEasy, block);
    Confirm();
    backup[IDC_INCLUDE_PLAYER].SetChecked(false);
    ClickOK();
    ExpectSuccess(command);
    ExpectSaved(folder, {video[0], video[1], audio});
}

TEST_F(BackupRun, EasyFindsNoSpanForAKindThatIsNeitherVideoNorAudio)
{
    const sim::Recording video = local.Add({.start = At("10:00")});
    const sim::Recording audio = local.Add({.start = At("10:00"), .kind = FileKind::Audio});
    Prepare(local);
    const KL_FileRecord videoRecord = local.Record(video);
    const KL_FileRecord audioRecord = local.Record(audio);
    // Counted before the command starts, so that one window more means a dialog has opened.
    const size_t windows = driver::OpenWindows().size();
    for (const BOOL kind : {2, -1})
    {
        const auto command = Start(BackupCommand::DoModalEasy, BackupEasyData{.audio = kind,
                                                                              .videoCount = 1,
                                                                              .audioCount = 1,
                                                                              .videoRecords = &videoRecord,
                                                                              .audioRecords = &audioRecord});
        // Either outcome ends the wait. A dialog that opens by mistake then fails the assertion
        // below with the kind named, instead of leaving the test to wait for an end that does not
        // come.
        driver::Await("the end or a dialog",
                      [&] { return command.IsDone() || driver::OpenWindows().size() > windows; });
        ASSERT_TRUE(command.IsDone()) << "a dialog opened for kind " << kind;
        EXPECT_EQ(command.Result(), 0) << kind;
    }
}

TEST_F(BackupRun, ScheduleSavesTheJobAndTellsItsHostOnlyOfTheDatabases)
{
    const Recordings chosen = {local.Add({.camera = 2, .start = At("10:05")}), local.AddEventDatabase(At(""))};
    // Same time as the chosen clip but on camera 1, which the mask 0b10 below leaves out.
    local.Add({.start = At("10:05")});
    installation.AddSamplePlayers();
    Prepare(local, {.createNoDatabases = TRUE});
    // The block takes an address, so the time needs a variable of its own. It lies three seconds
    // into the chosen clip and not on its start.
    const SYSTEMTIME point = At("10:05:03");
    Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, 0b10, &point});
    Give(BackupCommand::AddFile, BackupAddFileData{BackupAddFileData::Type::EventDatabase, chosen[1].path.c_str()});

    const auto command = OpenBackup(BackupCommand::RunSchedule, BackupRunData{&callback, {At(""), At("")}});
    // The job was put together by the calls above, so the dialog must not let a user add frames,
    // resume another backup or include a player. No sample player is expected in the folder
    // either.
    for (const int control : {IDC_ADD_TIME_FRAME, IDC_RESUME, IDC_INCLUDE_PLAYER})
        EXPECT_FALSE(backup[control].IsEnabled()) << control;
    ClickOK();
    ExpectSuccess(command);
    ExpectSaved(folder, chosen);
    EXPECT_THAT(callback.CallNames(), ElementsAre("OnDatabaseFilesCopied"));
    // The span handed over begins and ends at the same moment, yet the one logged reaches to the
    // last second of the day.
    EXPECT_THAT(system.logEntries.Copy(),
                ElementsAre(testing::Field(&sim::LogEntry::span, MediaSpan{At(""), At("23:59:59")})));
}

TEST_F(BackupRun, MarksStayUntilARetryHasSavedEveryFile)
{
    const Recordings chosen = {MarkedClip(local, "10:05"), MarkedClip(local, "10:10")};
    const sim::Recording outside = MarkedClip(local, "12:00");
    Prepare(local);
    const auto command = OpenWithHour({IDC_NEVER_RECYCLE, IDC_UNMARK_AFTER_BACKUP});
    backup[IDC_INCLUDE_PLAYER].SetChecked(false);
    backup[IDC_EXPORT_STORYLINE].SetChecked();
    // With the storyline ticked, each run brings up the story list. It has to be confirmed before
    // the run can end, in the failing run as in the retry.
    const auto run = [&] {
        ClickOK();
        driver::WaitForWindowWith(IDC_STORY_LIST)[IDOK].Click();
    };

    // Takes one source file away behind the dialog's back, so one clip is copied and the other
    // fails.
    MoveFileA(chosen[1].file.c_str(), (logs / "away").c_str());
    run();
    const driver::Box failed = driver::AnswerBox();
    EXPECT_THAT(failed.text, StartsWith("There are 1 files"));
    EXPECT_THAT(failed.buttons, ElementsAre(IDOK)) << "a fail log would resume nothing";
    backup.WaitUntilUsable();
    backup.Settle();
    // All three are still marked, even the clip that was copied: marks go only when the whole run
    // has succeeded.
    EXPECT_THAT(local.NeverRecycleClips(), SizeIs(3));
    EXPECT_THAT(system.logEntries.Copy(), IsEmpty());

    MoveFileA((logs / "away").c_str(), chosen[1].file.c_str());
    // Left out of the files expected below, so answering yes to the overwrite question has to
    // clear the folder and not just write over it.
    WriteWholeFile(folder + "stale.txt", "of the failed run");
    run();
    EXPECT_EQ(driver::AnswerBox(IDYES).caption, "The backup directory already exist.");
    ExpectSuccess(command);
    ExpectSaved(folder, chosen, {"Kl_StoryLine.ini"});
    // Both runs announce the same number of files. The retry does the whole job again and not
    // merely the clip that was missing.
    EXPECT_THAT(callback.Calls("OnBackupStart"),
                ElementsAre(StartsWith("OnBackupStart(3,"), StartsWith("OnBackupStart(3,")));
    EXPECT_THAT(local.NeverRecycleClips(), ElementsAre(outside.relativePath));
}

TEST_F(BackupRun, NoFolderButTheBackupsOwnIsOfferedForOverwriting)
{
    const sim::Recording clip = MarkedClip(local, "10:05");
    // Has to outlive the last run of this test, which goes straight into the folder that holds it.
    WriteWholeFile(target / "letter.txt", "the user's own");
    Prepare(local);
    const auto command = OpenWithHour();
    backup[IDC_INCLUDE_PLAYER].SetChecked(false);

    // The first name has no forbidden character but would lead to the parent folder. The second
    // holds a quotation mark.
    for (const char* name : {"..", "a\"b"})
    {
        ClickOK(name);
        const driver::Box refusal = driver::AnswerBox();
        EXPECT_EQ(refusal.caption, "Error");
        EXPECT_THAT(refusal.text, HasSubstr("\\ / : * ?  < > |"));
    }

    // The recordings' own folder, and a new one among them.
    for (const auto& [parent, name] : {std::pair(path::FolderOf(path::WithoutBackslash(local.Folder())), "Recordings"),
                                       std::pair(local.Folder() + "Cam01", "New")})
    {
        backup[IDC_BROWSE_FOLDER].Click();
        driver::ChooseFolder(parent);
        ClickOK(name);
        const std::string refused = path::WithBackslash(path::Join(parent, name));
        EXPECT_EQ(backup[IDC_TARGET_FOLDER].Text(), refused);
        const driver::Box refusal = driver::AnswerBox();
        EXPECT_EQ(refusal.caption + ": " + refusal.text,
                  "Error: The backup cannot go into " + refused +
                      ": the folder lies among the recordings or holds files that must not be deleted.");
        // With OK as the only button, the user cannot choose to overwrite here.
        EXPECT_THAT(refusal.buttons, ElementsAre(IDOK));
    }
    EXPECT_FALSE(PathExists(local.Folder() + "Cam01\\New"));
    EXPECT_THAT(callback.Calls("OnBackupStart"), IsEmpty());

    // An empty name puts the backup into the chosen folder itself, so folder has to be set to
    // match. No question about overwriting is answered on the way, and the letter is still there
    // afterwards.
    backup[IDC_BROWSE_FOLDER].Click();
    driver::ChooseFolder(target.Path());
    ClickOK("");
    folder = target.Path();
    ExpectSuccess(command);
    ExpectSaved(folder, {clip}, {"letter.txt"});
}

TEST_F(BackupRun, ResumeCompletesADownloadThatLostItsConnection)
{
    const sim::SimulatedDiscs& discs = Discs();
    sim::Recorder& remote = system.AddRecorder();
    const Recordings chosen = {MarkedClip(remote, "10:05"), MarkedClip(remote, "10:10"), MarkedClip(remote, "10:15")};
    Prepare(remote);
    // GetModuleHandleA finds a module only once it is loaded, so this cannot come before the DLL
    // is in the process. The patch lasts until the end of the test and so covers the resumes that
    // add to the read-only log.
    const ImportPatch asWindows(GetModuleHandleA((installation / "KlDBMan.dll").c_str()), "CreateFileA",
                                CreateFileAsWindows);
    const auto command = OpenWithHour({IDC_NEVER_RECYCLE, IDC_UNMARK_AFTER_BACKUP});
    // The first clip arrives whole, 50'000 bytes of the second follow, and the third is not begun:
    // two files fail. The resume then owes 50'000 + 100'000 bytes, which brings the total served
    // to 300'000 besides what is read back.
    remote.faults->loseConnectionAfter = 150'000;
    ClickOK();
    EXPECT_THAT(driver::AnswerBox(IDYES).text, StartsWith("There are 2 files"));
    driver::ChooseFile(logs / "lost.lq");

    // The two resumes that fail, for the connection and for the missing folder, must leave the log
    // usable: the same file completes the backup further down.
    remote.faults->refuseConnect = true;
    Resume(logs / "lost.lq");
    EXPECT_EQ(driver::AnswerBox().text, "Unable to connect to 192.0.2.10 using User-ID operator.");

    remote.faults->refuseConnect = false;
    MoveFileA(folder.c_str(), (target / "Moved").c_str());
    Resume(logs / "lost.lq");
    EXPECT_EQ(driver::AnswerBox().text, "Unable to locate backup");

    MoveFileA((target / "Moved").c_str(), folder.c_str());
    // A read-only log is added to all the same.
    SetFileAttributesA((folder + "Backup1.db").c_str(), FILE_ATTRIBUTE_READONLY);
    // Stops the transfer at its very start, which gives a moment when the resume is surely running
    // and the refresh of the drives can be tried.
    const auto inTheResume = remote.transfers.HoldAfter(0);
    Resume(logs / "lost.lq");
    inTheResume.WaitUntilReached();
    // Empties the list and keeps the drive for later. The copy is made before the temporary list
    // is destroyed at the end of the statement.
    const sim::SimulatedDrive drive = std::exchange(discs->drives, {}).front();
    PostMessageA(backup.Handle(), kRefreshDrives, 0, 0);
    backup.Settle();
    EXPECT_THAT(driver::Combo(backup[IDC_DISC_DEVICES]).Items(), SizeIs(1)) << "no refresh while the resume runs";
    inTheResume.Release();
    EXPECT_THAT(driver::AnswerBox().text, StartsWith("Backup items are stored"));
    // The refresh asked for during the resume is not dropped but made up for afterwards, when the
    // list of drives is empty.
    driver::Await("the refresh", [&] { return driver::Combo(backup[IDC_DISC_DEVICES]).Items().empty(); });
    discs->drives = {drive};
    const auto expectCompleted = [&] {
        ExpectSaved(folder, chosen, {"Backup1.db"});
        EXPECT_THAT(sim::NamesInLogDatabase(folder + "Backup1.db"),
                    ElementsAre(chosen[0].name, chosen[1].name, chosen[2].name));
    };
    expectCompleted();
    // Of the clip that was cut, the stretch before the cut was read again to see that it is still the server's.
    EXPECT_EQ(remote.bytesServed, 300'000U + 4096) << "nothing else is fetched twice";

    // A log whose files are all complete can be resumed again. It reports success and leaves the
    // folder and the log database as they were.
    Resume(logs / "lost.lq");
    EXPECT_THAT(driver::AnswerBox().text, StartsWith("Backup items are stored"));
    expectCompleted();
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
    EXPECT_EQ(remote.OpenConnections(), 0);
    // Unmarking was ticked, but the run itself failed, and a resume that completes it does not
    // remove the marks.
    EXPECT_THAT(remote.markCalls.Copy(), IsEmpty());
}

TEST_F(BackupRun, ADownloadBesideWhatIsInTheFolderReplacesNoneOfIt)
{
    // The host shows only the server's cameras, so nothing tells this computer's recordings folder for what it is.
    sim::Recorder& remote = system.AddRecorder();
    const sim::Recording theirs = remote.Add({.start = At("10:05")});
    const sim::Recording ours = local.Add({.start = At("10:05")});
    // The test says something only if both clips would land on the same path.
    ASSERT_EQ(ours.relativePath, theirs.relativePath);
    const std::string before = ReadWholeFile(ours.file);
    Prepare(remote);
    const auto command = OpenWithHour();

    backup[IDC_BROWSE_FOLDER].Click();
    driver::ChooseFolder(local.Folder());
    ClickOK("");
    EXPECT_EQ(driver::AnswerBox().text, "There are 1 files couldn't be backup. ");
    backup.WaitUntilUsable();
    EXPECT_TRUE(ReadWholeFile(ours.file) == before);
    // The download has left nothing beside the local clip, not even a partial file.
    EXPECT_THAT(FilesBelow(local.Folder()), ElementsAre(ours.relativePath));
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_P(ResumeOnEitherRoute, AFileThatChangedOnTheServerIsFetchedAnewAndOneThatGrewIsContinued)
{
    constexpr uint64_t kReceived = 50'000;
    constexpr uint64_t kReadBack = 4096;
    sim::Recorder& remote = system.AddRecorder({.version = GetParam()});
    const sim::Recording clip = remote.Add({.start = At("10:05"), .size = 100'000});
    const std::string first = ReadWholeFile(clip.file);
    Prepare(remote);
    const auto command = OpenWithHour();

    // With 100'000 bytes at first, the resume is served 104'096, 124'096, 54'096 and 74'096 bytes.
    // A rewritten file costs the read-back and then its whole new length. The grown one costs the
    // read-back and the 70'000 bytes past the cut. In the third case the length on the server
    // equals what arrived, so a comparison of sizes alone would take the file for complete.
    const struct
    {
        const char* change;
        std::string now;
        uint64_t served; ///< by the resume
    } cases[] = {
        {"rewritten", std::string(first.size(), 'n'), kReadBack + first.size()},
        {"rewritten larger", std::string(first.size() + 20'000, 'n'), kReadBack + first.size() + 20'000},
        {"rewritten as long as what arrived", std::string(kReceived, 'n'), kReadBack + kReceived},
        {"grown", first + std::string(20'000, 'g'), kReadBack + first.size() + 20'000 - kReceived},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.change);
        // Each case starts afresh: the first contents are back on the server, the folder is gone
        // so that no overwrite question comes up, and the connection lost in the case before is
        // restored before the next loss is set.
        WriteWholeFile(clip.file, first);
        RemoveTree(folder);
        const std::string log = logs / (std::string(test.change) + ".lq");
        remote.Reconnect();
        remote.faults->loseConnectionAfter = kReceived;
        ClickOK();
        EXPECT_THAT(driver::AnswerBox(IDYES).text, StartsWith("There are 1 files"));
        driver::ChooseFile(log);
        // The counts below hold only if exactly the first 50'000 bytes arrived. Comparing inside
        // EXPECT_TRUE or ASSERT_TRUE also keeps whole file contents out of the failure message.
        ASSERT_TRUE(ReadWholeFile(folder + clip.relativePath) == first.substr(0, kReceived));

        WriteWholeFile(clip.file, test.now);
        // Reset after the failed run, so that only the bytes of the resume are counted.
        remote.bytesServed = 0;
        Resume(log);
        EXPECT_THAT(driver::AnswerBox().text, StartsWith("Backup items are stored"));
        ExpectSaved(folder, {clip}, {"Backup1.db"});
        EXPECT_EQ(remote.bytesServed, test.served);
    }
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(BackupRun, ACancelThatKeepsTheFilesIsLoggedAndResumeTellsWhatStandsInItsWay)
{
    sim::Recorder& remote = system.AddRecorder({.version = sim::kChunkingVersion});
    const Recordings chosen = {MarkedClip(remote, "10:05"), MarkedClip(remote, "10:10")};
    Prepare(remote);
    const auto command = OpenWithHour();
    // Holds the transfer a fifth of the way into the first clip. Cancel is clicked while it stands
    // still, so the run surely ends with one partial file and one not begun, the two files
    // reported below.
    const auto inTheFirstClip = remote.transfers.HoldAfter(20'000);
    ClickOK();
    inTheFirstClip.WaitUntilReached();
    driver::WaitForWindowWith(IDC_SOURCE_PATH)[IDCANCEL].Click();
    inTheFirstClip.Release();
    EXPECT_THAT(driver::AnswerBox(IDOK).text, StartsWith("Do you want to save partial files"));
    EXPECT_THAT(driver::AnswerBox().text, StartsWith("There are 2 files"));
    driver::ChooseFile(logs / "kept.lq");
    driver::Await("the log entry", [&] { return system.logEntries->size() == 1; });
    EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(0)"));

    // Takes the same camera and start as the second clip, but with 2^42 bytes, 4 TiB, to be more
    // than the disk has room for.
    remote.Add({.start = At("10:10"), .size = uint64_t{1} << 42});
    Resume(logs / "kept.lq");
    EXPECT_EQ(driver::AnswerBox().text, "Not enough disk space to resume all files.");

    DeleteFileA(chosen[1].file.c_str());
    Resume(logs / "kept.lq");
    EXPECT_EQ(driver::AnswerBox().text, "Unable to locate some files.");
    // A second box follows the one about the missing file. Its text does not matter here, but it
    // has to be answered before the run is over.
    driver::AnswerBox();
    // The missing clip does not keep the other one from being completed.
    EXPECT_TRUE(SameContents(chosen[0].file, folder + chosen[0].relativePath));
}

TEST_F(BackupRun, AnEarlierLogDatabaseIsReplacedAndOneThatCannotBeWrittenFailsTheRun)
{
    const sim::Recording clip = local.Add({.start = At("10:05")});
    Prepare(local);
    folder = target.Path();
    const std::string log = folder + "Backup1.db";
    const auto command = OpenWithHour();

    // A folder under the log's name makes it impossible to write the database there. The clip
    // itself meets no obstacle, so the one failure counted is the log's.
    CreateDirectoryA(log.c_str(), nullptr);
    ClickOK("");
    const driver::Box failed = driver::AnswerBox();
    EXPECT_EQ(failed.caption + ": " + failed.text, "Warning: There are 1 files couldn't be backup. ");
    backup.WaitUntilUsable();
    EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(0)"));

    // The folder has to go before a file can take its name. That file is neither a database nor
    // writable, and the run must still replace it.
    RemoveDirectoryA(log.c_str());
    WriteWholeFile(log, "of an earlier backup");
    SetFileAttributesA(log.c_str(), FILE_ATTRIBUTE_READONLY);
    ClickOK("");
    ExpectSuccess(command);
    ExpectSaved(folder, {clip}, {"Backup1.db"});
    EXPECT_THAT(sim::NamesInLogDatabase(log), ElementsAre(clip.name));
}

TEST_F(BackupRun, AHostsFileTakesNoPlaceThatIsTakenInTheRun)
{
    const sim::Recording clip = local.Add({.start = At("10:05")});
    std::vector<std::string> others = installation.AddSamplePlayers();
    others.insert(others.end(), {"Backup1.db", "notes.txt"});
    for (const char* name : {"a\\notes.txt", "b\\notes.txt", "KelLan.ini", "Playdeck.exe", "Backup1.db"})
        WriteWholeFile(logs / name, std::string("the host's ") + name);
    std::vector<std::string> given;
    std::vector<const void*> paths;
    // The records point into given and paths, which therefore outlive the callback. The list is
    // built anew at every call, so a changed given takes effect in the next run, and data() is
    // read only after the last push_back, which might move the array.
    callback.On<KLBKCB_COMMAND_EXTENDFILES_DATA>([&](auto& record) {
        paths.clear();
        for (const std::string& name : given)
            paths.push_back(name.c_str());
        record.count = static_cast<int32_t>(paths.size());
        record.paths = paths.data();
        return true;
    });
    Prepare(local);
    const auto expectTheModulesOwn = [&] {
        ExpectSaved(folder, {clip}, others);
        EXPECT_TRUE(SameContents(logs / "a\\notes.txt", folder + "notes.txt"));
        EXPECT_THAT(ReadWholeFile(folder + "KelLan.ini"), HasSubstr("[JX_BlueScreen]"));
        EXPECT_TRUE(SameContents(installation / "Playdeck.exe", folder + "Playdeck.exe"));
        EXPECT_THAT(sim::NamesInLogDatabase(folder + "Backup1.db"), ElementsAre(clip.name));
    };

    // The same file named twice is no clash: the run succeeds and holds it once.
    given = {logs / "a\\notes.txt", logs / "a\\notes.txt"};
    {
        const auto command = OpenWithHour();
        ClickOK();
        ExpectSuccess(command);
        expectTheModulesOwn();
    }

    // Of the five, only the first notes.txt finds its place free. The second has the same name
    // with other contents, and the remaining three bear names of the module's own files, which
    // makes four failures.
    given = {logs / "a\\notes.txt", logs / "b\\notes.txt", logs / "KelLan.ini", logs / "Playdeck.exe",
             logs / "Backup1.db"};
    const auto command = OpenWithHour();
    ClickOK();
    driver::AnswerBox(IDYES);
    EXPECT_EQ(driver::AnswerBox().text, "There are 4 files couldn't be backup. ");
    backup.WaitUntilUsable();
    expectTheModulesOwn();
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(BackupRun, APlayerListTakesNoFileFromOutsideItsFolders)
{
    const sim::Recording clip = local.Add({.start = At("10:05")});
    std::vector<std::string> others = installation.AddSamplePlayers();
    others.push_back("Backup1.db");
    WriteWholeFile(logs / "secret.txt", "from outside");
    // From a folder of drive C up to its root, and down to the secret.
    const auto upFrom = [&](const std::string& start) {
        std::string way;
        for (size_t levels = std::ranges::count(start, '\\') - 1; levels > 0; --levels)
            way += "..\\";
        return way + (logs / "secret.txt").substr(3);
    };
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    std::string list = ReadWholeFile(installation / "BKPlaydeckFiles.ini");
    // The first entry joins the section that stands before [Copy Folders], the second opens a
    // section for files of the Windows folder. Each fails by itself, hence two failures, while the
    // rest of the list is still copied.
    list.insert(list.find("[Copy Folders]"),
                "File003=" + upFrom(installation.Path()) +
                    "\r\n[Copy Windows Files]\r\nFile001=" + upFrom(path::WithBackslash(windows)) + "\r\n");
    WriteWholeFile(installation / "BKPlaydeckFiles.ini", list);
    Prepare(local);

    const auto command = OpenWithHour();
    ClickOK();
    EXPECT_EQ(driver::AnswerBox().text, "There are 2 files couldn't be backup. ");
    backup.WaitUntilUsable();
    ExpectSaved(folder, {clip}, others);
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(BackupRun, ACamerasNameIsOneValueInTheSettings)
{
    const sim::Recording clip = local.Add({.start = At("10:05")});
    WriteWholeFile(logs / "planted.bmp", "a planted picture");
    // Written out raw, this name would end its own line and start two sections, one naming a
    // picture and one a backup folder.
    const std::string planted = "Gate\r\n[BlueScreen]\r\nUse-Img=1\r\nImg-Path=" + logs / "planted.bmp" +
                                "\r\n[KLBackupDll]\r\nLastHDBackupPath=" + logs.Path() + "\nEnd";
    // Each break character becomes one space, so a \r\n turns into two and the length stays the
    // same.
    std::string seen = planted;
    std::ranges::replace_if(
        seen, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    local.Video(1)->Set_Camera_Name(planted.c_str());
    Prepare(local);
    const ProfileFile settings{installation / "KelLan.ini"};
    {
        // Opening the dialog and cancelling it is enough for the camera's name to reach the
        // settings file.
        const auto cancelled = OpenWithHour();
        backup[IDCANCEL].Click();
        EXPECT_EQ(cancelled.Result(), 0);
    }
    std::vector<std::string> sections;
    std::istringstream lines(ReadWholeFile(settings.Path()));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with('['))
            sections.push_back(line.substr(0, line.find(']') + 1));
    // The planted name holds a [KLBackupDll] line too. The match counts repeats, so a second
    // section of that name would fail as surely as a [BlueScreen].
    EXPECT_THAT(sections, testing::UnorderedElementsAre("[KLBackupDll]", "[JX_BlueScreen]", "[JX_Camera 1]"));
    EXPECT_EQ(settings.GetString("JX_Camera 1", "Naming", {}, 1024), seen);

    // A full run with these settings still goes to the usual folder, and the planted picture is
    // not among the files expected there.
    const auto command = OpenWithHour();
    ClickOK();
    ExpectSuccess(command);
    ExpectSaved(folder, {clip}, {"Backup1.db"});
}
