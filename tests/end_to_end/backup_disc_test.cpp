// Backups from the Backup dialog onto a disc, by each of the three routes.
#include "foundation/path.h"
#include "simulator/burning_sdk/burn_component.h"
#include "simulator/recorder/log_database.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/backup_dialog.h"
#include "tests/support/clipboard_files.h"

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace
{
class BackupToDisc : public Backup
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(discs->outstanding, 0);
        Backup::TearDown();
    }

    // Callers rely on the order: [0] is the clip, marked as never to be recycled, and [1] the
    // event database. One marked clip is why they later count one mark or none.
    Recordings Record(sim::Recorder& recorder)
    {
        Recordings recordings = {recorder.Add({.start = At("10:05"), .state = FileState::NeverRecycle}),
                                 recorder.AddEventDatabase(At(""))};
        Prepare(recorder);
        return recordings;
    }

    driver::RunningCall OpenForDisc()
    {
        return OpenWithHour({IDC_INCLUDE_DATABASES, IDC_NEVER_RECYCLE, IDC_UNMARK_AFTER_BACKUP});
    }

    /// The Backup dialog starts no session with the burning SDK; the disc dialog has one for as long as it is open.
    driver::RunningCall StartSdkSession()
    {
        // Gives the disc dialog a folder with a file in it. The dialog stays open when this
        // returns, and with it the session, so callers start it before they press OK on the
        // backup.
        WriteWholeFile(target / "any.txt", "to burn");
        driver::RunningCall command = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = target.Path().c_str()});
        driver::WaitForWindowWith(IDC_DISC_DEVICES);
        return command;
    }

    /// OK on the Backup dialog with a download folder, and the burn through the SDK to its end.
    void BurnDownloads(const driver::RunningCall& command)
    {
        backup[IDOK].Click();
        driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
        const driver::Window burn = driver::WaitForWindow("Burn");
        burn[BurnComponent::kStatus].WaitForText(BurnComponent::kDoneText);
        burn[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 1);
    }

    /// OK ends in the box, nothing is burnt, and the Backup dialog stays for the user to cancel. What else must hold
    /// is checked before the cancel.
    void ExpectRefusedAtOK(const driver::RunningCall& command, const std::string& box,
                           const std::function<void()>& alsoCheck)
    {
        backup[IDOK].Click();
        EXPECT_EQ(driver::AnswerBox().text, box);
        // The checks wait until the dialog takes input again, so that they see what the run left.
        backup.WaitUntilUsable();
        EXPECT_THAT(FilesBelow(discs.DiscFolder()), IsEmpty());
        alsoCheck();
        backup[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    }

    // The path that the host is told for an event database of this computer: a copy in Temp below
    // the Windows folder, not the recorder's own file.
    static std::string TempCopyOf(const sim::Recording& database)
    {
        char windows[MAX_PATH] = {};
        GetWindowsDirectoryA(windows, MAX_PATH);
        return std::string(windows) + "\\Temp\\" + database.name;
    }

    const sim::SimulatedDiscs& discs = Discs();
};

/// What a burn through the SDK downloads, and what it takes from this computer beside it.
enum class Mixture
{
    RemoteAudioAlone,
    RemoteCameraAfterALocalOne,
    RemoteSideFilesBesideLocalClips,
};

class DownloadsForTheSdk : public BackupToDisc, public testing::WithParamInterface<Mixture>
{
protected:
    /// Prepares the cameras, and answers the frame's recordings of the server and of this computer.
    std::pair<Recordings, Recordings> RecordMixture()
    {
        switch (GetParam())
        {
        case Mixture::RemoteAudioAlone: {
            const Recordings there = {remote.Add({.start = At("10:05"), .kind = FileKind::Audio})};
            Prepare(remote);
            return {there, {}};
        }
        case Mixture::RemoteCameraAfterALocalOne: {
            const Recordings here = {local.Add({.start = At("10:05")})};
            const Recordings there = {remote.Add({.camera = 2, .start = At("10:05")})};
            // TRUE goes with the first camera and FALSE with the one that follows, here and in the
            // next case.
            Dll().KelBackup_SetDatabase(local.Video(1), local.Audio(1), TRUE, TRUE);
            Dll().KelBackup_SetDatabase(remote.Video(2), remote.Audio(2), FALSE, TRUE);
            Prepare();
            return {there, here};
        }
        case Mixture::RemoteSideFilesBesideLocalClips: {
            // The first camera's server keeps the event databases, and the host knows the second camera's clips.
            const Recordings there = {remote.AddEventDatabase(At("")), remote.AddObjectIndex(1, At("10:05"))};
            const Recordings here = {local.Add({.camera = 2, .start = At("10:05")}),
                                     local.Add({.camera = 2, .start = At("10:20")})};
            // The callback hands out a pointer into these records after this function has
            // returned, which is why they are a member and no local.
            m_hostRecords = local.Records(here);
            callback.On<KLBKCB_COMMAND_SELECTTIME_DATA>([this](auto& request) {
                request.videoCount = static_cast<int32_t>(m_hostRecords.size());
                request.videoRecords = m_hostRecords.data();
                return true;
            });
            remote.SetCamera(1, {});
            Dll().KelBackup_SetDatabase(remote.Video(1), remote.Audio(1), TRUE, TRUE);
            // The second camera has no databases of its own, so its clips can reach the dialog
            // only through the host's records above.
            Dll().KelBackup_SetDatabase(nullptr, nullptr, FALSE, TRUE);
            Prepare();
            return {there, here};
        }
        }
        return {};
    }

    // A Prepare declared here hides those of the base class, hence the using below. This one takes
    // the databases as the caller has set them.
    void Prepare() { ASSERT_EQ(Give(BackupCommand::Prepare, kEverythingAllowed), 1); }
    using BackupToDisc::Prepare;

    sim::Recorder& remote = system.AddRecorder();

private:
    std::vector<KL_FileRecord> m_hostRecords;
};
std::string NameOf(const testing::TestParamInfo<Mixture>& mixture)
{
    // Indexed by the enum's value, so both lists must keep the same order.
    constexpr const char* kNames[] = {"RemoteAudioAlone", "RemoteCameraAfterALocalOne",
                                      "RemoteSideFilesBesideLocalClips"};
    return kNames[static_cast<int>(mixture.param)];
}
INSTANTIATE_TEST_SUITE_P(, DownloadsForTheSdk,
                         testing::Values(Mixture::RemoteAudioAlone, Mixture::RemoteCameraAfterALocalOne,
                                         Mixture::RemoteSideFilesBesideLocalClips),
                         NameOf);

enum class Lost
{
    Clip,
    ObjectIndex,
    EventDatabase,
};

struct FailedDownload
{
    bool withSdk;
    Lost lost;
};

/// A download for a disc in which one file stops short, beside a clip that arrives. The server's paths of the clip and
/// the event database name other recordings on this computer; that of the object index names nothing here, so that a
/// copy from it would fail once more.
class FailedDownloadForADisc : public BackupToDisc, public testing::WithParamInterface<FailedDownload>
{
protected:
    // Less than the 10,000 and 100,000 bytes of the files that get lost, so that each of them
    // breaks off partway.
    static constexpr uint64_t kKept = 3000;

    FailedDownloadForADisc()
    {
        Dll().KelBackup_SetCache(cache.Path().c_str());
        arrived = remote.Add({.start = At("10:05")});
        switch (GetParam().lost)
        {
        case Lost::Clip:
            lost = remote.Add({.start = At("10:10"), .size = 100'000});
            break;
        case Lost::ObjectIndex:
            lost = remote.AddObjectIndex(1, At("10:10"), 10'000);
            break;
        case Lost::EventDatabase:
            lost = remote.AddEventDatabase(At(""), 10'000);
            break;
        }
        // From here on lost.file has the server's bytes and lost.path this other text, so a wrong
        // copy can be told by its contents.
        if (GetParam().lost != Lost::ObjectIndex)
            WriteWholeFile(lost.path, "another recording at the server's path");
        Prepare(remote);
        *remote.faults.Lock() = {.onlyFile = lost.name, .endFileAt = kKept};
    }

    /// The one entry of a fail log: its path and the bytes that it kept.
    static std::pair<std::string, uint32_t> OnlyEntryOf(const std::string& log)
    {
        // The log is one header and one entry, 264 + 1324 = 1588 bytes. Within the entry the kept
        // bytes are a 32-bit number at 1056 and the path starts at 1064, so they are read at 1320
        // and 1328 of the file.
        constexpr size_t kHeader = 264;
        constexpr size_t kEntry = 1324;
        const std::string bytes = ReadWholeFile(log);
        // A log of another length is answered with its size in place of the path, so that the
        // failed comparison shows it.
        if (bytes.size() != kHeader + kEntry)
            return {"a log of " + std::to_string(bytes.size()) + " bytes", 0};
        uint32_t kept = 0;
        std::memcpy(&kept, &bytes[kHeader + 1056], sizeof kept);
        // The round trip through c_str cuts the text at its first null character; the rest of the
        // entry is no part of the path.
        return {bytes.substr(kHeader + 1064).c_str(), kept};
    }

    // Declared before remote, whose initializer takes this path: members are initialized in the
    // order of their declaration.
    const TempFolder impostors;
    sim::Recorder& remote = system.AddRecorder({.root = impostors.Path()});
    const TempFolder cache;
    const TempFolder logs;
    sim::Recording arrived;
    sim::Recording lost;
};
std::string NameOfRun(const testing::TestParamInfo<FailedDownload>& run)
{
    constexpr const char* kLost[] = {"Clip", "ObjectIndex", "EventDatabase"};
    return std::string(run.param.withSdk ? "Sdk" : "OutsideProgram") + kLost[static_cast<int>(run.param.lost)];
}
INSTANTIATE_TEST_SUITE_P(, FailedDownloadForADisc,
                         testing::ValuesIn(std::vector<FailedDownload>{{true, Lost::Clip},
                                                                       {true, Lost::ObjectIndex},
                                                                       {true, Lost::EventDatabase},
                                                                       {false, Lost::Clip},
                                                                       {false, Lost::ObjectIndex},
                                                                       {false, Lost::EventDatabase}}),
                         NameOfRun);

/// What comes of the first OK.
enum class FirstAttempt
{
    BurnFails,
    BurnIsCancelled,
    DownloadFails,
};

class RetriedSdkBurn : public BackupToDisc, public testing::WithParamInterface<FirstAttempt>
{
};
std::string NameOfAttempt(const testing::TestParamInfo<FirstAttempt>& first)
{
    constexpr const char* kNames[] = {"BurnFails", "BurnIsCancelled", "DownloadFails"};
    return kNames[static_cast<int>(first.param)];
}
INSTANTIATE_TEST_SUITE_P(, RetriedSdkBurn,
                         testing::Values(FirstAttempt::BurnFails, FirstAttempt::BurnIsCancelled,
                                         FirstAttempt::DownloadFails),
                         NameOfAttempt);

/// Holds the module's copies of files until it is opened.
sim::Gate g_copies;
// Has the exact signature of CopyFileA, as it takes that function's place among the module's
// imports. A plain function has no room for state, so the gate is global.
BOOL WINAPI HeldCopyFile(const char* from, const char* to, BOOL failIfExists)
{
    g_copies.Pass();
    return CopyFileA(from, to, failIfExists);
}
} // namespace

TEST_F(BackupToDisc, TheSystemBurnsAndARetryTakesTheDatabaseAnew)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const Recordings chosen = Record(local);
    const auto command = OpenForDisc();
    EXPECT_TRUE(backup[IDC_USE_DISC].IsChecked()) << "a disc is the first choice";
    EXPECT_FALSE(backup[IDC_ERASE_DISC].IsEnabled());
    backup[IDC_USE_OS_BURNING].Click();

    discs->fault = sim::BurnFault::HalfWay;
    backup[IDOK].Click();
    driver::AnswerBox();
    backup.WaitUntilUsable();
    backup.Settle();
    // The box to unmark after a backup was ticked, yet the mark stays as long as no burn has
    // succeeded.
    EXPECT_THAT(local.NeverRecycleClips(), SizeIs(1));
    EXPECT_THAT(FilesBelow(discs->BurningArea()), IsEmpty()) << "the system would offer what the burn left";

    discs->fault = sim::BurnFault::None;
    discs->InsertBlankDisc(discs.Letter());
    // The file changes between the attempts. ExpectSaved compares the disc with the file as it is
    // now, so a copy kept from the first attempt would differ.
    WriteWholeFile(chosen[1].file, "with the events since");
    backup[IDOK].Click();
    EXPECT_THAT(driver::AnswerBox().text, StartsWith("Burn process completed"));
    EXPECT_EQ(command.Result(), 1);
    ExpectSaved(discs.DiscFolder(), chosen, {"Backup1.db"});
    EXPECT_THAT(callback.Calls("OnDatabaseFilesCopied"),
                testing::AllOf(SizeIs(2), testing::Each("OnDatabaseFilesCopied(" + TempCopyOf(chosen[1]) + ")")));
    EXPECT_THAT(local.NeverRecycleClips(), IsEmpty());
}

TEST_F(BackupToDisc, ADriveThatTheSdkDoesNotKnowIsRefusedAtOnce)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    Record(local);
    discs->drives.push_back({.letter = 'Y', .product = "Simulated BD-RE", .forSdk = false, .forSystem = false});
    // With a session running OK goes through the SDK, and it is there that the drive gets refused.
    const auto session = StartSdkSession();
    const auto command = OpenForDisc();
    driver::Combo(backup[IDC_DISC_DEVICES]).Select("Y:\\ [ Simulated BD-RE");
    ExpectRefusedAtOK(command, "The burning software cannot use this drive. Please choose another one.",
                      [&] { EXPECT_THAT(local.NeverRecycleClips(), SizeIs(1)); });
}

TEST_F(BackupToDisc, ASessionThatAnotherDiscDialogEndedIsNoCaseForAnOutsideProgram)
{
    Record(local);
    const auto session = StartSdkSession();
    const auto command = OpenForDisc();
    // The disc dialog of the session and the second one bear the same title, so the new one is
    // found as the one that was not open before.
    const std::vector<driver::Window> before = driver::OpenWindows();
    const auto other = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = target.Path().c_str()});
    driver::WaitForWindow("the second disc dialog",
                          [&](const driver::Window& window) {
                              return window.Text() == "Backup to CD / DVD / BD" &&
                                     std::ranges::find(before, window) == before.end();
                          })[IDCANCEL]
        .Click();
    // By now the cancelled dialog has ended the session, although the first disc dialog is still
    // open.
    EXPECT_EQ(other.Result(), 0);

    // The dialog was opened while the session was running. With the session gone, OK must not fall
    // back to handing the files to an outside program, which would end in success and another box.
    ExpectRefusedAtOK(command, "The burning software could not be started. Nothing was burnt.",
                      [&] { EXPECT_THAT(local.NeverRecycleClips(), SizeIs(1)); });
}

TEST_F(BackupToDisc, AStagedRunWithAFailedFileBurnsNothingAndItsLogDatabasesListWhatArrived)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const Recordings chosen = Record(local);
    const sim::Recording lost = local.Add({.start = At("10:30"), .state = FileState::NeverRecycle});
    const auto command = OpenForDisc();
    // Deleted only after the search has put the clip into the frame, so it is counted but cannot
    // be copied.
    DeleteFileA(lost.file.c_str());
    backup[IDC_USE_OS_BURNING].Click();

    backup[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "There are 1 files couldn't be backup. ");
    backup.WaitUntilUsable();
    backup.Settle();
    EXPECT_EQ(discs->drives[0].disc, sim::DiscState::Blank);
    EXPECT_THAT(FilesBelow(discs.DiscFolder()), IsEmpty());
    EXPECT_TRUE(SameContents(chosen[0].file, discs->BurningArea() + chosen[0].relativePath));
    // Neither the lost clip nor the event database is listed.
    EXPECT_THAT(sim::NamesInLogDatabase(discs->BurningArea() + "Backup1.db"), ElementsAre(chosen[0].name));
    // Both clips keep their mark, even the one that was copied, as the run as a whole failed.
    EXPECT_THAT(local.NeverRecycleClips(), SizeIs(2));

    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(BackupToDisc, WhatIsLeftToAnOutsideProgramKeepsItsMarks)
{
    Record(local);
    const auto command = OpenForDisc();
    backup[IDC_BURN_PROGRAM].Press('B');
    EXPECT_FALSE(command.IsDone()) << "in the program's path a B is just a letter";
    backup[IDOK].Click();
    EXPECT_THAT(driver::AnswerBox().text, StartsWith("Please paste"));
    // The command reports success, though the paste and the burn are still up to the user. That is
    // why the mark must stay.
    EXPECT_EQ(command.Result(), 1);
    EXPECT_THAT(local.NeverRecycleClips(), SizeIs(1));
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(testing::Field(&sim::LogEntry::targetFolder,
                                                                     StartsWith(discs->drives[0].Root() + "ZAVI"))));
}

TEST_F(BackupToDisc, TheSdkBurnsADownloadWhichIsThenDeleted)
{
    sim::Recorder& remote = system.AddRecorder();
    const Recordings chosen = Record(remote);
    const TempFolder cache;
    Dll().KelBackup_SetCache(cache.Path().c_str());
    const auto session = StartSdkSession();
    const auto command = OpenForDisc();

    // The disc turns full only after the dialog has opened, so OK asks for another one. Cancelling
    // that prompt returns to the dialog, where erasing makes the same disc usable.
    discs->drives[0].disc = sim::DiscState::Full;
    backup[IDOK].Click();
    driver::WaitForWindowWith(IDC_INSERT_DISC_PROMPT)[IDCANCEL].Click();
    backup[IDC_ERASE_DISC].Click();
    driver::AnswerBox(IDYES);

    BurnDownloads(command);
    ExpectSaved(discs.DiscFolder(), chosen, {"Backup1.db"});
    EXPECT_THAT(FilesBelow(cache.Path()), IsEmpty());
    EXPECT_THAT(callback.Calls("OnDatabaseFilesCopied"), IsEmpty());
    // The mark is taken off on the server as well, once the burn has succeeded.
    EXPECT_THAT(remote.NeverRecycleClips(), IsEmpty());
}

TEST_P(DownloadsForTheSdk, AfterTheBurnExactlyTheDownloadsAreDeleted)
{
    const auto [there, here] = RecordMixture();
    // The contents of this computer's own files before the run, as deleting everything that was
    // burnt would take them too.
    std::map<std::string, std::string> ours;
    for (const sim::Recording& recording : here)
        ours[recording.file] = ReadWholeFile(recording.file);
    const TempFolder cache;
    WriteWholeFile(cache / "earlier.txt", "not the backup's");
    Dll().KelBackup_SetCache(cache.Path().c_str());
    const auto session = StartSdkSession();
    const auto command = OpenWithHour({IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX});

    BurnDownloads(command);

    for (const Recordings& recordings : {there, here})
        for (const sim::Recording& recording : recordings)
            EXPECT_TRUE(SameContents(recording.file, discs.DiscFolder() + recording.relativePath));
    EXPECT_THAT(FilesBelow(cache.Path()), ElementsAre("earlier.txt"));
    for (const auto& [file, contents] : ours)
        EXPECT_TRUE(PathExists(file) && ReadWholeFile(file) == contents) << file;
}

/// Through the burning SDK or for an outside program.
class DownloadFolderForADisc : public BackupToDisc, public testing::WithParamInterface<bool>
{
};
INSTANTIATE_TEST_SUITE_P(WithSdk, DownloadFolderForADisc, testing::Bool());

TEST_P(DownloadFolderForADisc, ADownloadReplacesNoFileOfThisComputersThatLiesAtItsPlace)
{
    sim::Recorder& remote = system.AddRecorder();
    const Recordings chosen = Record(remote);
    // This computer records too, under the same names.
    const Recordings ours = {local.Add({.start = At("10:05")}), local.AddEventDatabase(At(""))};
    std::vector<std::string> before;
    for (size_t i = 0; i < ours.size(); ++i)
    {
        // The test rests on this: with equal relative paths, each download into this computer's
        // folder would land on one of its files.
        ASSERT_EQ(ours[i].relativePath, chosen[i].relativePath);
        before.push_back(ReadWholeFile(ours[i].file));
    }
    // An empty optional leaves the SDK without a session, and OK then takes the route for an
    // outside program.
    const std::optional<driver::RunningCall> session = GetParam() ? std::optional(StartSdkSession()) : std::nullopt;
    const auto command = OpenForDisc();

    backup[IDOK].Click();
    const driver::Window choice = driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER);
    choice[IDC_BROWSE_FOLDER].Click();
    driver::ChooseFolder(local.Folder());
    choice[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "There are 2 files couldn't be backup. ");
    backup.WaitUntilUsable();
    backup.Settle();
    EXPECT_FALSE(driver::IsAnyBoxOpen()) << "neither a burn nor a paste follows";
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);

    for (size_t i = 0; i < ours.size(); ++i)
        EXPECT_TRUE(ReadWholeFile(ours[i].file) == before[i]) << ours[i].relativePath;
    // Exactly the two old files: a download under another name or a partial one would show up
    // here.
    EXPECT_THAT(FilesBelow(local.Folder()), UnorderedElementsAre(ours[0].relativePath, ours[1].relativePath));
    EXPECT_EQ(discs->drives[0].disc, sim::DiscState::Blank);
    EXPECT_THAT(remote.NeverRecycleClips(), SizeIs(1));
}

TEST_P(FailedDownloadForADisc, OnlyWhatArrivedIsLaidOutAndTheFailedFileIsToldOnce)
{
    const std::optional<driver::RunningCall> session =
        GetParam().withSdk ? std::optional(StartSdkSession()) : std::nullopt;
    const auto command = OpenWithHour({IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX});
    backup[IDOK].Click();
    driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
    const driver::Window copy = driver::WaitForWindowWith(IDC_FILE_COUNT);
    EXPECT_EQ(driver::AnswerBox(IDYES).text,
              "There are 1 files couldn't be backup. Do you want to keep a log file, and backup them later?");
    driver::ChooseFile(logs / "rest.lq");

    std::vector<std::string> laterBoxes;
    // The condition also answers whatever box turns up during the wait. A second message about the
    // failed file is thus recorded, and does not keep the copy window open until the wait gives
    // up.
    driver::Await("the end of the copy", [&] {
        if (driver::IsAnyBoxOpen())
            laterBoxes.push_back(driver::AnswerBox().text);
        return !copy.IsOpen();
    });
    EXPECT_THAT(laterBoxes, IsEmpty());
    backup.WaitUntilUsable();
    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);

    EXPECT_EQ(discs->drives[0].disc, sim::DiscState::Blank);
    EXPECT_THAT(FilesBelow(discs.DiscFolder()), IsEmpty());
    EXPECT_THAT(OnlyEntryOf(logs / "rest.lq"), testing::Pair(lost.path, kKept));
    // The broken-off file is listed by name alone, since ExpectSaved compares contents only for
    // the recordings in its second argument; its bytes are checked next, against the first 3000 of
    // the original.
    ExpectSaved(cache.Path(), {arrived}, {lost.relativePath});
    EXPECT_TRUE(ReadWholeFile(cache / lost.relativePath) == ReadWholeFile(lost.file).substr(0, kKept))
        << "what arrived of " << lost.relativePath;
    EXPECT_THAT(sim::NamesInLogDatabase(installation / "Backup1.db"), ElementsAre(arrived.name));
    if (!GetParam().withSdk)
    {
        // The broken-off file stays in the cache but is missing from the clipboard, so a paste
        // does not bring it onto the disc.
        EXPECT_THAT(FilesOnClipboard(), ElementsAre(cache / arrived.relativePath, installation / "Backup1.db"));
    }
}

TEST_P(RetriedSdkBurn, TheBurnThatSucceedsLeavesTheCacheAsItWasBeforeTheFirstAttempt)
{
    sim::Recorder& remote = system.AddRecorder();
    const Recordings chosen = {remote.Add({.start = At("10:05")}), remote.AddEventDatabase(At("")),
                               remote.AddObjectIndex(1, At("10:05"))};
    Prepare(remote);
    const TempFolder cache;
    // The one has a name of its own; the other is replaced by a download, but was there first.
    WriteWholeFile(cache / "earlier.txt", "not the backup's");
    WriteWholeFile(cache / chosen[1].name, "an earlier copy");
    Dll().KelBackup_SetCache(cache.Path().c_str());
    const auto session = StartSdkSession();
    const auto command = OpenWithHour({IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX});

    const FirstAttempt first = GetParam();
    // Each of the three first attempts switches on one fault. The file name is set in all of them,
    // and tells which file refuseOpen is for.
    discs->fault = first == FirstAttempt::BurnFails ? sim::BurnFault::HalfWay : sim::BurnFault::None;
    discs->holdBurn = first == FirstAttempt::BurnIsCancelled;
    remote.faults->onlyFile = path::NameOf(chosen[0].relativePath);
    remote.faults->refuseOpen = first == FirstAttempt::DownloadFails;
    backup[IDOK].Click();
    driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
    if (first == FirstAttempt::DownloadFails)
    {
        EXPECT_THAT(driver::AnswerBox(IDNO).text, StartsWith("There are 1 files"));
    }
    else
    {
        const driver::Window burn = driver::WaitForWindow("Burn");
        if (first == FirstAttempt::BurnIsCancelled)
        {
            // The held burn stays at writing, so that the cancel meets it halfway.
            burn[BurnComponent::kStatus].WaitForText(BurnComponent::kWritingText);
            burn[IDCANCEL].Click();
        }
        // A cancelled burn ends in the same failed text as a broken one; the click that follows
        // only closes the window.
        burn[BurnComponent::kStatus].WaitForText(BurnComponent::kFailedText);
        burn[IDCANCEL].Click();
    }
    backup.WaitUntilUsable();
    // All three failures leave the Backup dialog open for another try.
    EXPECT_FALSE(command.IsDone());
    // What did arrive stays in the cache: a failed burn, like the copy before it, keeps its files where they are.
    EXPECT_THAT(FilesBelow(cache.Path()),
                IsSupersetOf<std::string>({"earlier.txt", chosen[1].name, chosen[2].relativePath}));

    discs->fault = sim::BurnFault::None;
    discs->holdBurn = false;
    remote.faults->refuseOpen = false;
    discs->InsertBlankDisc(discs.Letter());
    BurnDownloads(command);
    ExpectSaved(discs.DiscFolder(), chosen, {"Backup1.db"});
    // At the second OK the cache also holds the index, and the clip unless that was refused, both
    // left by the first attempt. Had the dialog looked only then at what was already there, it
    // would have kept them. The database is kept because a file of its name was there before the
    // first attempt.
    EXPECT_THAT(FilesBelow(cache.Path()), UnorderedElementsAre("earlier.txt", chosen[1].name));
}

TEST_F(BackupToDisc, ARetriedSdkBurnOutsideTheCacheReplacesWhatTheFirstAttemptDownloaded)
{
    sim::Recorder& remote = system.AddRecorder();
    const Recordings chosen = Record(remote);
    // Without a cache folder the downloads go into the system's temporary folder, among files of others.
    Dll().KelBackup_SetCache("");
    char temporary[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temporary);
    const auto session = StartSdkSession();
    const auto command = OpenForDisc();
    const auto attempt = [&](const char* outcome) {
        backup[IDOK].Click();
        driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
        const driver::Window burn = driver::WaitForWindow("Burn");
        burn[BurnComponent::kStatus].WaitForText(outcome);
        burn[IDCANCEL].Click();
    };

    discs->fault = sim::BurnFault::HalfWay;
    attempt(BurnComponent::kFailedText);
    backup.WaitUntilUsable();
    for (const sim::Recording& recording : chosen)
        ASSERT_TRUE(PathExists(temporary + recording.relativePath)) << recording.relativePath;

    discs->fault = sim::BurnFault::None;
    discs->InsertBlankDisc(discs.Letter());
    // Here the files in the way are the dialog's own from the first attempt, so they are replaced;
    // those of others at a download's place are not, as DownloadFolderForADisc shows.
    attempt(BurnComponent::kDoneText);
    EXPECT_EQ(command.Result(), 1);
    ExpectSaved(discs.DiscFolder(), chosen, {"Backup1.db"});
    for (const sim::Recording& recording : chosen)
        EXPECT_FALSE(PathExists(temporary + recording.relativePath)) << recording.relativePath;
}

TEST_F(BackupToDisc, OKWithoutADriveSavesNothingAndSaysSo)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    Record(local);
    const auto command = OpenForDisc();
    // Moves off the disc first, so that the choice of system burning is made anew after the drive
    // has lost its support for it.
    backup[IDC_USE_HARD_DISK].Click();
    discs->drives[0].forSystem = discs->drives[0].forBurnerObject = discs->drives[0].forQueryObject = false;
    backup[IDC_USE_OS_BURNING].Click();
    EXPECT_FALSE(backup[IDOK].IsEnabled());
    // A disabled button takes no click, so it is enabled by force to reach the command behind it.
    EnableWindow(backup[IDOK].Handle(), TRUE);
    backup[IDOK].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(BackupToDisc, ClosingTheProgressBoxStopsTheCopiesAndARefreshWaitsForTheRun)
{
    // The day before has a database of its own, and the span below starts there: the run has two
    // to copy, and can be stopped between them.
    const sim::Recording first = local.AddEventDatabase(DaysLater(day, -1));
    Record(local);
    const auto command =
        Open(BackupCommand::DoModalDays, BackupDaysData{.host = &callback, .span = {DaysLater(day, -1), Hour().end}});
    Toggle({IDC_INCLUDE_DATABASES});
    Confirm();
    const ImportPatch patch(Dll().Handle(), "CopyFileA", HeldCopyFile);
    // Zero copies may pass, so the very first one is held in mid-run.
    const auto inTheFirstCopy = g_copies.HoldAfter(0);
    backup[IDOK].Click();
    inTheFirstCopy.WaitUntilReached();

    const driver::Window box = driver::WaitForWindowWith(IDC_PROGRESS);
    // With the list empty, a refresh done now would clear the combo box. The one item still there
    // below shows that it has been put off.
    const sim::SimulatedDrive drive = std::exchange(discs->drives, {}).front();
    PostMessageA(backup.Handle(), kRefreshDrives, 0, 0);
    box.Press(VK_ESCAPE);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_THAT(driver::Combo(backup[IDC_DISC_DEVICES]).Items(), SizeIs(1));
    // Put back before the run ends, as the waiting refresh will then look for drives.
    discs->drives = {drive};

    PostMessageA(box.Handle(), WM_CLOSE, 0, 0);
    box.WaitUntilClosed();
    backup.Send(WM_NULL); // answered only once the dialog waits for the copy in hand
    // Released no earlier, so that the stop is already known when the held copy returns and the
    // next one is not begun.
    inTheFirstCopy.Release();
    driver::AnswerBox();
    EXPECT_EQ(command.Result(), 1);
    // One call with the earlier day's copy: the file in hand was finished and the second database
    // never started.
    EXPECT_THAT(callback.Calls("OnDatabaseFilesCopied"),
                ElementsAre("OnDatabaseFilesCopied(" + TempCopyOf(first) + ")"));
}

TEST_F(BackupToDisc, ARefreshKeepsTheMediumWhileThatIsThere)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    Record(local);
    const auto command = OpenEmpty();
    backup[IDC_USE_OS_BURNING].Click();
    backup.Send(kRefreshDrives);
    EXPECT_TRUE(backup[IDC_USE_OS_BURNING].IsChecked());

    // With no drive left the dialog falls back to the hard disk, and the folder is again one below
    // the target.
    discs->drives.clear();
    backup.Send(kRefreshDrives);
    EXPECT_TRUE(backup[IDC_USE_HARD_DISK].IsChecked());
    EXPECT_FALSE(backup[IDC_USE_DISC].IsEnabled());
    EXPECT_THAT(backup[IDC_TARGET_FOLDER].Text(), StartsWith(target.Path()));
}

TEST_F(BackupToDisc, TheSdkIsGivenNoOtherFileForALogDatabasesPlace)
{
    const sim::Recording clip = local.Add({.start = At("10:05")});
    Prepare(local);
    const TempFolder host;
    const std::string given = host / "Backup1.db";
    WriteWholeFile(given, "the host's");
    // The module receives pointers to these locals, so they have to live until the command has
    // ended.
    const void* paths[] = {given.c_str()};
    callback.On<KLBKCB_COMMAND_EXTENDFILES_DATA>([&](auto& record) {
        record.count = 1;
        record.paths = paths;
        return true;
    });
    const auto session = StartSdkSession();
    const auto command = OpenWithHour();

    // The host's file and the module's own log database would both be Backup1.db on the disc. The
    // host's counts as the one that failed, and the log keeps its list of the clip.
    ExpectRefusedAtOK(command, "There are 1 files couldn't be backup. ", [&] {
        EXPECT_THAT(sim::NamesInLogDatabase(installation / "Backup1.db"), ElementsAre(clip.name));
    });
}

TEST_F(BackupToDisc, ALogDatabaseThatCannotBeWrittenKeepsTheSdkFromBurning)
{
    local.Add({.start = At("10:05")});
    Prepare(local);
    // A folder of that name makes it impossible to create the file, while the clip itself could be
    // burnt.
    CreateDirectoryA((installation / "Backup1.db").c_str(), nullptr);
    const auto session = StartSdkSession();
    const auto command = OpenWithHour();

    ExpectRefusedAtOK(command, "There are 1 files couldn't be backup. ", [] {});
}
