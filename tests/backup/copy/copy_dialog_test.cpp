// What only the module's own openers ask of the copy dialog, and the dialog that chooses a download folder.
#include "backup/copy/copy_dialog.h"

#include "backup/copy/download_folder_dialog.h"
#include "foundation/system_facts.h"
#include "host/libraries/database_manager.h"
#include "host/shared_state.h"
#include "resources/resource.h"
#include "simulator/driver/driver.h"
#include "simulator/host/host_callback.h"
#include "simulator/recorder/simulation.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{
const KL_SystemTime kMorning = sim::At("2021-04-09 10:00");

// Start opens the dialog on the ui thread with sources of the local recorder, while the test
// thread answers the boxes and then takes Result. The target folder belongs to the fixture, so a
// later run in the same test finds the log databases that an earlier one left.
class CopyDialog : public Test
{
protected:
    void SetUp() override { ASSERT_TRUE(DBManDll_Load()); }
    void TearDown() override { DBManDll_Unload(); }

    driver::RunningCall Start(const std::vector<sim::Recording>& files, bool resuming = false)
    {
        return ui.Start([=, this] {
            KL_BackupCopyDlg dialog(ui.Window().Handle(), nullptr);
            for (const sim::Recording& file : files)
                dialog.GetSourceList().Add(system.Local().Record(file));
            dialog.SetTargetFolder(target.Path());
            dialog.SetHostCallback({2, &host});
            // A resumed run gets an offset of 0 for each file, so nothing counts as arrived yet;
            // an empty list stands for a fresh run. One file resumed gives {0}.
            dialog.SetResumeOffsets(std::vector<uint64_t>(resuming ? files.size() : 0));
            return dialog.DoModal(KL_DeviceRecord(), {.makeLogDatabases = true, .checkFolder = resuming});
        });
    }

    // Result waits for the dialog, which itself waits for the closing box, so AnswerBox has to
    // come first.
    void Complete(const std::vector<sim::Recording>& files, bool resuming = false)
    {
        const auto run = Start(files, resuming);
        EXPECT_THAT(driver::AnswerBox().text, StartsWith("Backup items are stored"));
        EXPECT_EQ(run.Result(), IDOK);
    }

    sim::Recording AddClip(int camera, FileKind kind = FileKind::Video, const char* start = "2021-04-09 10:00")
    {
        return system.Local().Add({.camera = camera, .start = sim::At(start), .kind = kind});
    }

    sim::Simulation system;
    sim::HostCallback host;
    TempFolder target;
    driver::UiThread ui;
};
} // namespace

TEST_F(CopyDialog, AFreshRunStartsItsLogDatabasesAnewAndAResumedOneAddsToThem)
{
    const sim::Recording first = AddClip(40);
    const sim::Recording second = AddClip(40, FileKind::Video, "2021-04-09 11:00");
    const sim::Recording audio = AddClip(3, FileKind::Audio);
    Complete({second, AddClip(5), AddClip(41)});

    Complete({first, audio, system.Local().AddEventDatabase(kMorning)});
    EXPECT_THAT(sim::NamesInLogDatabase(target / "Backup40.db"), ElementsAre(first.name));
    EXPECT_THAT(sim::NamesInLogDatabase(target / "BackupA3.db"), ElementsAre(audio.name));
    // The second run has no camera 5, yet its database is gone, while that of camera 41 stays: the
    // clearing reaches beyond the cameras of the run, but not as far as 41.
    EXPECT_FALSE(PathExists(target / "Backup5.db"));
    EXPECT_TRUE(PathExists(target / "Backup41.db"));

    // The resumed run is given second alone; first can be in the database just because it was
    // kept.
    Complete({second}, true);
    EXPECT_THAT(sim::NamesInLogDatabase(target / "Backup40.db"), ElementsAre(first.name, second.name));
    EXPECT_TRUE(PathExists(target / "BackupA3.db"));
}

TEST_F(CopyDialog, ARunThatSavedNothingLeavesTheLogDatabases)
{
    const sim::Recording clip = AddClip(1);
    Complete({clip});
    DeleteFileA(clip.file.c_str());

    // A fresh run of one clip whose file is gone: the old database has to outlast it, so clearing
    // may not happen before something was saved.
    const auto run = Start({clip});
    driver::AnswerBox();
    EXPECT_EQ(run.Result(), IDCANCEL);
    EXPECT_THAT(sim::NamesInLogDatabase(target / "Backup1.db"), ElementsAre(clip.name));
}

TEST_F(CopyDialog, TheHostHearsOfTheEndOnceAlsoWhenItDestroysTheWindow)
{
    // DestroyWindow works just for the thread that created the window, so the listener depends on
    // the host being called on the ui thread. It strikes in the first progress report, before file
    // 1 is saved: OnBackupDone(0), and no progress for file 2.
    host.listener = [&](const std::string& call) {
        if (call.starts_with("OnFileProgress"))
            DestroyWindow(FindWindowA(nullptr, "Copying..."));
    };
    EXPECT_EQ(Start({AddClip(1), AddClip(2)}).Result(), IDCANCEL);
    EXPECT_THAT(host.Calls(), ElementsAre("OnOperationBegin()", StartsWith("OnBackupStart(2,"),
                                          StartsWith("OnFileProgress(1,"), "OnBackupDone(0)", "OnOperationEnd()"));
}

TEST_F(CopyDialog, ADeviceOfKind6AsksShowsAndAddsNothing)
{
    const sim::Recording clip = AddClip(1);
    // This file keeps the folder from being empty and both options are on, yet Result returns
    // without an answered box, and no Backup1.db joins the two files.
    WriteWholeFile(target / "earlier.txt", "earlier");
    const auto run = ui.Start([&] {
        KL_DeviceRecord device;
        device.kind = static_cast<DeviceKind>(6);
        KL_BackupCopyDlg dialog(ui.Window().Handle(), nullptr);
        dialog.GetSourceList().Add(system.Local().Record(clip));
        dialog.SetTargetFolder(target.Path());
        return dialog.DoModal(device, {.makeLogDatabases = true, .checkFolder = true});
    });
    EXPECT_EQ(run.Result(), IDOK);
    EXPECT_FALSE(driver::IsAnyBoxOpen());
    EXPECT_THAT(FilesBelow(target.Path()), UnorderedElementsAre("earlier.txt", StrCaseEq(clip.relativePath)));
}

TEST(DownloadFolderDialog, AcceptsOnlyAFolderWithRoom)
{
    const driver::UiThread ui;
    const TempFolder roomy;
    KL_SelDownloadPathDlg dialog(ui.Window().Handle(), nullptr);
    g_CacheFolder = "S:\\Cache";
    // The room needed is measured against this figure: exactly freeBytes is accepted, one byte
    // more disables OK until another folder is chosen. The free space of S: must not change in
    // between.
    const uint64_t freeBytes = GetDiskFreeBytes("S:\\");
    {
        const auto run = ui.Start([&] { return dialog.DoModal(freeBytes); });
        driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER)[IDOK].Click();
        EXPECT_EQ(run.Result(), IDOK);
        EXPECT_EQ(dialog.GetPath(), "S:\\Cache\\");
    }
    const auto run = ui.Start([&] { return dialog.DoModal(freeBytes + 1); });
    const driver::Window window = driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER);
    EXPECT_FALSE(window[IDOK].IsEnabled());
    window[IDC_BROWSE_FOLDER].Click();
    driver::ChooseFolder(roomy.Path());
    window[IDOK].Click();
    EXPECT_EQ(run.Result(), IDOK);
    EXPECT_THAT(dialog.GetPath(), StrCaseEq(roomy.Path()));
    // The next test counts on an empty g_CacheFolder, and no fixture resets it here.
    g_CacheFolder.clear();
}

TEST(DownloadFolderDialog, ProposesTheTemporaryFolderWithoutACacheFolder)
{
    const driver::UiThread ui;
    KL_SelDownloadPathDlg dialog(ui.Window().Handle(), nullptr);
    // With 0 bytes needed, a lack of room cannot disable OK here.
    const auto run = ui.Start([&] { return dialog.DoModal(0); });
    const driver::Window window = driver::WaitForWindowWith(IDC_DOWNLOAD_FOLDER);
    char temporary[MAX_PATH + 1] = {};
    GetTempPathA(sizeof temporary, temporary);
    EXPECT_EQ(window[IDC_DOWNLOAD_FOLDER].Text(), temporary);
    window[IDOK].Click();
    EXPECT_EQ(run.Result(), IDOK);
    EXPECT_EQ(dialog.GetPath(), temporary);
}
