// Recordings of every kind on their way to a disc, as the main dialog sends them.
#include "backup/copy/copy_dialog.h"

#include "backup/disc/drive_description.h"
#include "backup/disc/nero_burn_dialog.h"
#include "foundation/folders.h"
#include "foundation/text.h"
#include "host/libraries/database_manager.h"
#include "host/shared_state.h"
#include "resources/resource.h"
#include "simulator/driver/driver.h"
#include "simulator/host/host_callback.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/disc/with_discs.h"
#include "tests/support/clipboard_files.h"

using namespace testing;

namespace
{
const KL_SystemTime kMorning = sim::At("2021-04-09 10:00");

// Recordings go into sources through Choose, then Start runs the copy dialog on the ui thread and,
// after IDOK and with the SDK, hands its two lists to Burn. Meanwhile the test thread answers the
// dialogs through driver and then collects Result. The running call reads sources and drive
// through this, so leave both alone until Result has returned.
class CopyToDisc : public WithDiscs
{
protected:
    void SetUp() override
    {
        WithDiscs::SetUp();
        ASSERT_TRUE(DBManDll_Load());
        g_CacheFolder = module / "Cache\\";
        CreateFolders(g_CacheFolder);
        drive.root = discs->drives.front().Root();
    }

    void TearDown() override
    {
        // The list came from CallNeroGetAvailableDrivesEx, so it is given up before NeroShutdown,
        // which runs on the ui thread as StartSdk did.
        neroDrives.Reset();
        ui.Run(NeroShutdown);
        DBManDll_Unload();
        // Start moves this global and SetUp the next one; both outlive the fixture and would hand
        // this test's paths to a later one.
        g_ModuleFolder = ProgramFolder();
        g_CacheFolder.clear();
        WithDiscs::TearDown();
    }

    /// With the SDK, the disc is burnt too.
    driver::RunningCall Start(bool withSdk, NeroBurnOptions options = {.closeWhenOver = true})
    {
        return ui.Start([=, this] {
            if (withSdk && !IsNeroReady())
                StartSdk();
            neroDrives = CallNeroGetAvailableDrivesEx();
            // drive outlives the call: after a second Start, a pointer kept here would still refer
            // to the list that was just replaced.
            drive.neroDrive = nullptr;
            drive.deviceName = discs->drives.front().DeviceName();
            DescribeOpticalDrive(drive, nullptr, neroDrives.Get(), nullptr);
            // The log databases of a run for a disc turn up here, which is why the clipboard tests
            // expect module / "Backup4.db".
            g_ModuleFolder = module.Path();

            KL_BackupCopyDlg copy(ui.Window().Handle(), nullptr);
            copy.GetSourceList() = sources;
            copy.SetTargetFolder(drive.root + "ZAVI20210409");
            // The copy dialog and the burn dialog get separate hosts, so that the calls of one can
            // be checked without those of the other.
            copy.SetHostCallback({1, &copyHost});
            const int result = copy.DoModal(drive, {.makeLogDatabases = true});
            return result == IDOK && withSdk ? Burn(copy, options) : result;
        });
    }

    int Burn(KL_BackupCopyDlg& copy, NeroBurnOptions options)
    {
        KL_WaitingDiscDlg waiting(nullptr, nullptr);
        waiting.DoModalWaitDisc(drive);
        KL_NeroBurnDlg burn(nullptr, nullptr, {2, &host});
        burn.SetOptions(options);
        burn.SetDriveInfo(drive.neroDrive);
        burn.SetDiscInfo(waiting.DiscInfo());
        return burn.Run(copy.GetSourceList(), copy.GetCopiedList());
    }

    sim::Recording Choose(sim::Recorder& recorder, const sim::Recording& recording)
    {
        sources.Add(recorder.Record(recording));
        return recording;
    }

    void ChooseKind(FileKind kind)
    {
        sources.AddNew()->kind = kind;
        SafeStrCpy(sources.GetLast()->path, module / "other");
    }

    // The count at the end catches stray files, which the comparison of contents cannot see. The
    // contents are compared inside EXPECT_TRUE, so a failure prints the relative path and not the
    // bytes.
    void ExpectOnDisc(const std::vector<sim::Recording>& recordings, size_t logDatabases)
    {
        for (const sim::Recording& recording : recordings)
            EXPECT_TRUE(ReadWholeFile(discs.DiscFolder() + recording.relativePath) == ReadWholeFile(recording.file))
                << recording.relativePath;
        EXPECT_THAT(FilesBelow(discs.DiscFolder()), SizeIs(recordings.size() + logDatabases));
    }

    sim::Simulation system;
    sim::Recorder& local = system.Local();
    sim::Recorder& remote = system.AddRecorder();
    sim::HostCallback host;
    sim::HostCallback copyHost;
    TempFolder module;
    FileList sources;
    KL_DeviceRecord drive;
    NeroMemory<NeroDriveList> neroDrives;
    driver::UiThread ui;
};

// The placeless Log and Other each stand before a clip, so an index counted without them would
// pair a clip with the wrong name or bytes. Four sources are announced, yet the disc holds two
// recordings and two log databases.
TEST_F(CopyToDisc, ASourceWithoutAPlaceShiftsNoOtherFile)
{
    ChooseKind(FileKind::Log);
    const sim::Recording first = Choose(local, local.Add({.camera = 1, .start = kMorning}));
    ChooseKind(FileKind::Other);
    const sim::Recording second = Choose(local, local.Add({.camera = 2, .start = kMorning, .kind = FileKind::Audio}));

    EXPECT_EQ(Start(true).Result(), IDOK);

    ExpectOnDisc({first, second}, 2);
    EXPECT_THAT(sim::NamesInLogDatabase(discs.DiscFolder() + "Backup1.db"), ElementsAre(first.name));
    EXPECT_THAT(sim::NamesInLogDatabase(discs.DiscFolder() + "BackupA2.db"), ElementsAre(second.name));
    EXPECT_THAT(host.CallNames(), ElementsAre("OnOperationBegin", "OnOperationEnd"));
    // Files that are only laid out for the burn are not saved yet.
    EXPECT_THAT(copyHost.Calls(), ElementsAre(StartsWith("OnBackupStart(4,"), "OnBackupDone(0)"));
}

TEST_F(CopyToDisc, DownloadedSideFilesKeepTheirPlaces)
{
    // Braces evaluate from left to right, so the vector and sources have the same order. The clip
    // alone gets a log database, hence the 1 below: five files on the disc.
    const std::vector recordings = {
        Choose(local, local.Add({.camera = 1, .start = kMorning})), Choose(remote, remote.AddEventDatabase(kMorning)),
        Choose(remote, remote.AddObjectIndex(3, kMorning)), Choose(remote, remote.AddBookmark("day\\mark.bmk"))};

    const auto run = Start(true);
    driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
    EXPECT_EQ(run.Result(), IDOK);

    ExpectOnDisc(recordings, 1);
}

TEST_F(CopyToDisc, WhatCannotBePlacedIsAFailedFileAndNothingIsBurnt)
{
    const sim::Recording database = Choose(local, local.AddEventDatabase(kMorning));
    // A second source with the same name in another folder; it and the NamedVideo below make up
    // the 2 in the message. IDCANCEL then keeps Start from calling Burn.
    sources.Add(local.Record(database));
    SafeStrCpy(sources.GetLast()->path, module / database.name);
    ChooseKind(FileKind::NamedVideo);

    const auto run = Start(true);
    EXPECT_EQ(driver::AnswerBox().text, "There are 2 files couldn't be backup. ");
    EXPECT_EQ(run.Result(), IDCANCEL);
}

TEST_F(CopyToDisc, TheClipboardGetsWhatArrivedAndTheLogsAndEachFailureIsToldOnce)
{
    const sim::Recording clip = Choose(remote, remote.Add({.camera = 4, .start = kMorning}));
    DeleteFileA(Choose(local, local.AddObjectIndex(1, kMorning)).file.c_str());
    const sim::Recording lost = Choose(remote, remote.Add({.camera = 4, .start = sim::At("2021-04-09 10:10")}));
    *remote.faults.Lock() = {.onlyFile = lost.name, .refuseOpen = true};

    const auto run = Start(false);
    driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
    // Two failures bring two boxes with 1 file each, one with a question and one without; a
    // failure counted twice would show as a 2.
    EXPECT_THAT(driver::AnswerBox(IDNO).text, StartsWith("There are 1 files couldn't be backup. Do you want"));
    EXPECT_EQ(driver::AnswerBox().text, "There are 1 files couldn't be backup. ");
    EXPECT_EQ(run.Result(), IDCANCEL);

    EXPECT_THAT(FilesOnClipboard(), ElementsAre(g_CacheFolder + clip.relativePath, module / "Backup4.db"));
}

/// The copy counts a file that has no place on any medium; laying the downloads out for the disc counts it no more.
TEST_F(CopyToDisc, AFileWithoutAPlaceBesideADownloadIsToldOnce)
{
    const sim::Recording clip = Choose(remote, remote.Add({.camera = 4, .start = kMorning}));
    ChooseKind(FileKind::NamedVideo);

    const auto run = Start(false);
    driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "There are 1 files couldn't be backup. ");
    EXPECT_EQ(run.Result(), IDCANCEL);
    // Result has returned by now, so a box found here would tell the failure a second time.
    EXPECT_FALSE(driver::IsAnyBoxOpen());

    EXPECT_THAT(FilesOnClipboard(), ElementsAre(g_CacheFolder + clip.relativePath, module / "Backup4.db"));
}

TEST_F(CopyToDisc, TheBurnOptionsAndTheMediumReachTheComponent)
{
    Choose(local, local.Add({.start = kMorning}));
    EXPECT_EQ(Start(true, {.closeWhenOver = true, .burnFlag200 = true}).Result(), IDOK);
    // 0x344 contains the bit 0x200 but not 0x10, and 0x15c below the reverse, in step with the
    // flag that each Start sets. Other calls may stand around these.
    EXPECT_THAT(discs.Calls(), IsSupersetOf({"SetBurnOptions 0xd1", "BurnWriteCD 0x344"}));

    discs->InsertBlankDisc(discs.Letter());
    discs->drives.front().mediaMask = 0x400000;
    discs->fault = sim::BurnFault::HalfWay;
    // The clip chosen above is still in sources, so it goes out again without another Choose.
    EXPECT_EQ(Start(true, {.unattended = true, .burnFlag10 = true}).Result(), IDCANCEL);
    EXPECT_THAT(discs.Calls(), IsSupersetOf({"SetBurnOptions 0xd9", "BurnWriteCD 0x15c"}));
}
} // namespace
