// The Backup dialog outside a run: its frames, gauge, keys and settings, and its life between Prepare and Release.
#include "tests/end_to_end/backup_dialog.h"
#include "tests/support/handle_count.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
constexpr uint64_t kKB = 1024;
constexpr int kGerman = 4;

class BackupDialog : public Backup
{
protected:
    // Index path {0, 1} names the second child of the first frame, {3} the fourth frame itself.
    // Answering IDNO leaves the item in place.
    void Delete(const driver::Tree::Path& item, int answer = IDYES) const
    {
        Tree().ClickItem(item);
        Tree().Press(VK_DELETE);
        driver::AnswerBox(answer);
        backup.Settle();
    }

    // Needs a prepared recorder whose hour holds clips of one camera alone: the tree then has two
    // items, the frame and that camera. A frame kept from the previous opening would add to them.
    void OpenAndCancel()
    {
        const auto command = OpenWithHour();
        EXPECT_THAT(Tree().Items(), testing::SizeIs(2)) << "no frame is left from the last time";
        backup[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    }

    std::string UsedSize() const { return backup[IDC_USED_SIZE].Text(); }
};
} // namespace

TEST_F(BackupDialog, WhatIsTakenOutOfTheTreeIsNeitherCountedNorSaved)
{
    // Each size is another power of two, so a total tells which of them it includes: 1 + 2 + 4 + 8
    // + 16 + 32 = 63.
    local.Add({.camera = 1, .start = At("10:05"), .size = kKB});
    local.AddObjectIndex(1, At("10:05"), 2 * kKB);
    local.AddEventDatabase(At(""), 16 * kKB);
    const Recordings kept = {local.Add({.camera = 2, .start = At("10:05"), .size = 4 * kKB}),
                             local.AddObjectIndex(2, At("10:05"), 8 * kKB), local.AddBookmark("seen.bmk", 32 * kKB)};
    Prepare(local);
    const auto command = OpenWithHour({IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX, IDC_INCLUDE_BOOKMARKS});
    EXPECT_EQ(UsedSize(), "63.00 KB");

    Delete({0, 1}, IDNO);
    // Camera 1 takes its object index along: 1 KB and 2 KB go, and one index file of 8 KB is left.
    Delete({0, 0});
    EXPECT_THAT(Tree().Items(), ElementsAre(HasSubstr("10:05:00 ~ "), "  Camera 2 : 1 Files, 4.00 KB",
                                            "  MDB : 1 Files, 16.00 KB", "  Object Index : 1 Files, 8.00 KB"));
    Tree().ClickItem({0, 1});
    Tree().ClickItem({0, 1}, driver::Mouse::RightClick);
    driver::WaitForMenu().Pick(IDM_DELETE_TREE_ITEM);
    driver::AnswerBox(IDYES);
    backup.Settle();
    // 63 - 1 - 2 - 16. The bookmark's 32 KB still count, though the tree has no line for them.
    EXPECT_EQ(UsedSize(), "44.00 KB");

    backup[IDC_INCLUDE_PLAYER].SetChecked(false);
    ClickOK();
    ExpectSuccess(command);
    ExpectSaved(folder, kept);
}

TEST_F(BackupDialog, ANewFrameCoversTodayToItsLastMillisecond)
{
    const std::string today = KL_SystemTime::Now().Get_Format_String("Y-M-D ");
    local.Add({.camera = 1, .start = sim::At(today + "00:00")});
    // Half a second before midnight: a frame that ended at 23:59:59.000 would miss this clip.
    local.Add({.camera = 2, .start = sim::At(today + "23:59:59.500")});
    Prepare(local);
    const auto command = OpenEmpty();
    AddAnother();
    AwaitSearch();
    EXPECT_THAT(Counts(), ElementsAre("1 + 0", "1 + 0"));
}

TEST_F(BackupDialog, TenFramesAreTheMostAndOnlyVideoBringsTheSoloPlayer)
{
    constexpr int kMostFrames = 10;
    const auto minute = [](int index) { return "10:1" + std::to_string(index); };
    // The first is audio and the others video, so the choice of players must grow with the second
    // frame.
    for (int index = 0; index < kMostFrames; ++index)
        local.AddEntry({.start = At(minute(index)), .kind = index ? FileKind::Video : FileKind::Audio, .size = kKB});
    Prepare(local);
    const auto command = OpenEmpty();
    EXPECT_FALSE(backup[IDOK].IsEnabled());

    for (int index = 0; index < kMostFrames; ++index)
    {
        AddAnother(minute(index), minute(index) + ":30");
        Confirm();
        EXPECT_EQ(driver::Combo(backup[IDC_PLAYER_KIND]).Items().size(), index ? 2U : 1U);
    }
    EXPECT_FALSE(backup[IDC_ADD_TIME_FRAME].IsEnabled());
    // Takes out the whole frame of 10:13, one of ten with 1 KB each, which frees a place for
    // another.
    Delete({3});
    EXPECT_TRUE(backup[IDC_ADD_TIME_FRAME].IsEnabled());
    EXPECT_EQ(UsedSize(), "9.00 KB");
    EXPECT_THAT(Tree().Items(), testing::Not(Contains(HasSubstr("10:13:00"))));
}

TEST_F(BackupDialog, ABackupThatDoesNotFitCannotBeStarted)
{
    // Exactly 2 to the power of 32, so a sum kept in 32 bits would hold only camera 2's 1 KB and
    // seem to fit the 8 MB.
    local.AddEntry({.camera = 1, .start = At("10:05"), .size = uint64_t{4} << 30});
    local.AddEntry({.camera = 2, .start = At("10:05"), .size = kKB});
    StartFromPath("s:\\");
    Prepare(local);
    const auto command = OpenWithHour();
    EXPECT_EQ(UsedSize(), "4.00 GB");
    EXPECT_EQ(backup[IDC_TOTAL_SIZE].Text(), "8.00 MB");
    EXPECT_FALSE(backup[IDOK].IsEnabled());
    Delete({0, 0});
    EXPECT_TRUE(backup[IDOK].IsEnabled());
}

TEST_F(BackupDialog, ASizeBeyondEverySignedNumberLeavesNothingFree)
{
    // 2^63 + 16 MB. Even with all 8 MB of the drive free, the difference is 8 MB below the least
    // signed 64-bit number and would wrap round to a huge positive free size.
    local.AddEntry({.start = At("10:05"), .size = (uint64_t{1} << 63) + 16 * kKB * kKB});
    StartFromPath("s:\\");
    Prepare(local);
    const auto command = OpenWithHour();
    EXPECT_EQ(backup[IDC_TOTAL_SIZE].Text(), "8.00 MB");
    EXPECT_THAT(backup[IDC_FREE_SIZE].Text(), testing::StartsWith("-"));
    EXPECT_FALSE(backup[IDOK].IsEnabled());
}

TEST_F(BackupDialog, OnlyABackupSavesTheSettings)
{
    local.Add({.start = At("10:05")});
    // A folder that is not there: the dialog offers its default folder at the root of that drive
    // instead.
    StartFromPath("C:\\Gone\\");
    Prepare(local);
    const std::string today = "ZAVI" + KL_SystemTime::Now().Get_Format_String("Y");
    // Cancel comes first, so the second round finds the defaults again only if the cancelled
    // changes were not kept.
    for (const int button : {IDCANCEL, IDOK})
    {
        const auto command = OpenWithHour();
        EXPECT_THAT(backup[IDC_TARGET_FOLDER].Text(), testing::StartsWith("C:\\" + today));
        EXPECT_TRUE(backup[IDC_INCLUDE_PLAYER].IsChecked());
        backup[IDC_INCLUDE_PLAYER].Click();
        backup[IDC_BROWSE_FOLDER].Click();
        driver::ChooseFolder(target.Path());
        backup[button].Click();
        if (button == IDOK)
            driver::AnswerBox();
        EXPECT_EQ(command.Result(), button == IDOK);
    }

    // Unloading drops whatever the module held in memory, so the folder and the tick can come back
    // only from saved settings.
    Unload();
    Prepare(local);
    const auto command = OpenEmpty();
    EXPECT_THAT(backup[IDC_TARGET_FOLDER].Text(), testing::StartsWith(target / today));
    EXPECT_FALSE(backup[IDC_INCLUDE_PLAYER].IsChecked());
    EXPECT_FALSE(backup[IDC_PLAYER_KIND].IsEnabled());
}

TEST_F(BackupDialog, TheLogButtonFollowsTheServerAndKeysFollowTheFocus)
{
    constexpr UINT kEnterPressed = 0xFCC;
    Prepare(local, {.dialogKind = 1, .createNoDatabases = TRUE});
    {
        const auto command = OpenEmpty();
        EXPECT_FALSE(backup[IDC_VIEW_BACKUP_LOG].IsEnabled());
        backup[IDC_FOLDER_NAME].Press('B');
        // Enter reaches the host's window as a message, while B before it goes to the name as a
        // letter; neither closes the dialog.
        backup[IDC_FOLDER_NAME].Press(VK_RETURN);
        EXPECT_THAT(ui.Window().MessageIds(), ElementsAre(kEnterPressed));
        // In the tree B is a key of the dialog and ends it with 0.
        Tree().Press('B');
        EXPECT_EQ(command.Result(), 0);
    }
    {
        system.logEntries->emplace_back().kind = NetLogKind::Backup;
        const auto command = OpenEmpty();
        backup[IDC_VIEW_BACKUP_LOG].Click();
        EXPECT_THAT(system.viewerRequests.Copy(),
                    ElementsAre(testing::FieldsAre(1, NetLogKind::Backup, backup.Handle())));
    }
    system.settings->databaseType = 4;
    Prepare(local);
    const auto command = OpenEmpty();
    EXPECT_FALSE(backup[IDC_VIEW_BACKUP_LOG].IsVisible());
}

TEST_F(BackupDialog, IsCentredWhereTheHostSaysWhateverTheBlocksSize)
{
    Prepare(local);
    HWND anchor = nullptr;
    ui.Run(
        [&] { anchor = CreateWindowA("Static", "", WS_POPUP | WS_VISIBLE, 300, 400, 100, 100, {}, {}, {}, nullptr); });
    // The anchor spans 300 to 400, so its centre is 350, and left plus right of a window centred
    // there is 700. The tolerance of 2 on that sum is one pixel of the centre. The block gives its
    // size as 12, and the anchor is used all the same.
    const auto command = OpenBackup(BackupCommand::DoModalAdvanced, BackupAdvancedData{.size = 12, .centreOn = anchor});
    const RECT bounds = backup.Bounds();
    EXPECT_NEAR(bounds.left + bounds.right, 2 * 350, 2);
    // A window can be destroyed only by the thread that created it, hence the way through ui.
    ui.Run([&] { DestroyWindow(anchor); });
}

TEST_F(BackupDialog, OpensAgainAndAgainWithoutGrowingAndGivesTheDaysBack)
{
    sim::Recorder& remote = system.AddRecorder();
    remote.Add({.start = At("10:05")});
    Prepare(remote);
    remote.Video(1)->Open_Day_Range(20200101, 20200102, 0);
    // The first opening may load things that stay for good; only then are the handles counted.
    OpenAndCancel();

    const int handles = OpenHandleCount();
    for (int round = 0; round < 8; ++round)
        OpenAndCancel();
    EXPECT_LE(OpenHandleCount(), handles);
    std::pair<uint32_t, uint32_t> days;
    remote.Video(1)->Get_Day_Range(&days.first, &days.second);
    EXPECT_THAT(days, testing::Pair(20200101U, 20200102U));
}

TEST_F(BackupDialog, DeletionsOverItOrBesideEachOtherGiveTheHostsDaysBackAsTheyWere)
{
    sim::Recorder& remote = system.AddRecorder();
    for (sim::Recorder* recorder : {&local, &remote})
        recorder->Add({.start = At("10:05")});
    Dll().KelBackup_SetDatabase(local.Video(1), local.Audio(1), TRUE, TRUE);
    Dll().KelBackup_SetDatabase(remote.Video(1), remote.Audio(1), FALSE, TRUE);
    ASSERT_EQ(Give(BackupCommand::Prepare, kEverythingAllowed), 1);
    local.Video(1)->Open_Day(20200105, 0);
    remote.Video(1)->Open_Day_Range(20200101, 20200102, 0);
    using Days = std::pair<uint32_t, uint32_t>;
    const auto days = [](KL_DatabaseObject* database) {
        Days loaded;
        database->Get_Day_Range(&loaded.first, &loaded.second);
        return loaded;
    };
    const Days before[] = {days(local.Video(1)), days(remote.Video(1))};
    // Waits until both databases have left the host's days. Without this a later match could come
    // from a dialog that had not yet changed anything.
    const auto awaitOtherDays = [&] {
        driver::Await("other days",
                      [&] { return days(remote.Video(1)) != before[1] && days(local.Video(1)) != before[0]; });
    };

    driver::UiThread beside;
    // Opens a deletion dialog on the thread and returns once its window is there. Two of them bear
    // the same title, so a caller that has one open passes it to be left out.
    const auto deletion = [&](const driver::UiThread& thread, const driver::Window& open = {}) {
        driver::RunningCall command = thread.Start([&dll = Dll(), &thread] {
            return sim::CommandHeaders(thread.Window().Object()).Give(dll, DeleteCommand::DoModal, nullptr);
        });
        const driver::Window dialog = driver::WaitForWindow("a deletion dialog", [&](const driver::Window& window) {
            return window.Text() == "Delete" && window != open;
        });
        return std::pair(std::move(command), dialog);
    };
    const auto cancel = [](const driver::RunningCall& command, const driver::Window& dialog) {
        dialog[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    };

    // On ui the deletion dialog runs on the Backup dialog's own thread and ends first. On beside
    // it outlives the Backup dialog: if it put back the days it had found on opening, the backup's
    // days would stay.
    for (const driver::UiThread* thread : {&ui, &beside})
    {
        SCOPED_TRACE(thread == &ui ? "nested" : "beside");
        const auto backupCommand = OpenWithHour();
        awaitOtherDays();
        const auto [command, dialog] = deletion(*thread);
        // The Backup dialog ends first, and the deletion dialog does not end over it.
        if (thread == &beside)
            cancel(backupCommand, backup);
        cancel(command, dialog);
        if (thread == &ui)
            cancel(backupCommand, backup);
        EXPECT_EQ(days(local.Video(1)), before[0]);
        EXPECT_EQ(days(remote.Video(1)), before[1]);
    }

    const auto [first, firstDialog] = deletion(ui);
    awaitOtherDays();
    // Opens while the first dialog has its days loaded and ends after it, so here too the days
    // found on opening are not the host's.
    const auto [second, secondDialog] = deletion(beside, firstDialog);
    cancel(first, firstDialog);
    cancel(second, secondDialog);
    EXPECT_EQ(days(local.Video(1)), before[0]);
    EXPECT_EQ(days(remote.Video(1)), before[1]);
}

TEST_F(BackupDialog, CommandsThatWouldPullTheOpenDialogAwayDoNothing)
{
    const sim::Recording clip = local.Add({.start = At("10:05")});
    const KL_FileRecord record = local.Record(clip);
    // Runs in three states: before Prepare, with the dialog open, and after Release. Each of the
    // four commands must answer 0 in all of them.
    const auto expectNoDialog = [&] {
        EXPECT_EQ(Give(BackupCommand::DoModalAdvanced, BackupAdvancedData{}), 0);
        EXPECT_EQ(Give(BackupCommand::DoModalEasy, BackupEasyData{.videoCount = 1, .videoRecords = &record}), 0);
        EXPECT_EQ(Give(BackupCommand::DoModalDays, BackupDaysData{.span = Hour()}), 0);
        EXPECT_EQ(Give(BackupCommand::RunSchedule, BackupRunData{}), 0);
    };
    expectNoDialog();

    Prepare(local);
    const auto command = OpenWithHour();
    expectNoDialog();
    EXPECT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{.user = "mallory"}), 0);
    EXPECT_EQ(Give(BackupCommand::Release), 0);
    ClickOK();
    ExpectSuccess(command);
    ExpectSaved(folder, {clip}, {"Backup1.db"});
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(testing::Field(&sim::LogEntry::user, "anna")));
    EXPECT_THAT(callback.Calls(), Contains("OnBackupDone(1)"));

    EXPECT_EQ(Give(BackupCommand::Release), 1);
    expectNoDialog();
}

TEST_F(BackupDialog, TheCopyCommandBorrowsThePreparedLanguage)
{
    const KL_FileRecord record = local.Record(local.Add({.start = At("10:05")}));
    Prepare(local, {.createNoDatabases = TRUE, .language = kGerman});
    // No language comes with the copy's own block; the German caption below shows that it uses the
    // prepared one.
    const auto copy = Start(BackupCommand::CopyDialog,
                            BackupCopyData{.count = 1, .targetFolder = folder.c_str(), .records = &record});
    // The box is left open on purpose: the copy command is still running, and as long as it is,
    // Release and Prepare answer 0.
    const driver::Box success = driver::WaitForBox();
    EXPECT_EQ(driver::Window(GetWindow(success.window.Handle(), GW_OWNER)).Text(), "Kopieren...");
    EXPECT_EQ(Give(BackupCommand::Release), 0);
    EXPECT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{}), 0);
    success.Answer();
    EXPECT_EQ(copy.Result(), 1);
    EXPECT_EQ(Give(BackupCommand::Release), 1);
}

TEST_F(BackupDialog, OneThatIsNeverReleasedLeavesNothingBehind)
{
    local.Add({.start = At("10:05")});
    Prepare(local);
    OpenAndCancel();
    ASSERT_EQ(Give(BackupCommand::Release), 1);

    constexpr int kItsLock = 1;
    // Prepare may add one handle, its lock, and both counts below must stay within that.
    const int handles = OpenHandleCount() + kItsLock;
    Prepare(local);
    EXPECT_LE(OpenHandleCount(), handles) << "no thread is started";
    OpenAndCancel();
    EXPECT_LE(OpenHandleCount(), handles) << "the thread has ended with the window";
    Unload();
    // A null handle means that the module has left the process, although this time no Release came
    // before Unload.
    EXPECT_EQ(GetModuleHandleA(sim::Installation::kModule), nullptr);
}
