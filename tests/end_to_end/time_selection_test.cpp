// The "Select Backup Time" dialog and its advanced settings, as the Backup dialog opens them.
#include "tests/end_to_end/time_selection.h"

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace
{
constexpr uint64_t kKB = 1024;
constexpr uint64_t kGB = kKB * kKB * kKB;
} // namespace

TEST_F(TimeSelection, CountsAndTotalsFollowEveryChoice)
{
    local.SetCamera(2, {.name = "Gate"});
    local.AddEntry({.start = At("10:05"), .size = 5 * kGB});
    local.AddEntry({.start = At("11:05"), .size = kGB});
    local.AddEntry({.camera = 2, .start = At("10:05"), .state = FileState::NeverRecycle, .size = kKB});
    local.AddEntry({.camera = 2, .start = At("10:05"), .kind = FileKind::Audio, .size = 2 * kKB});
    local.AddEntry({.camera = 2, .start = At("10:06"), .daylightSaving = true, .size = 4 * kKB});
    local.AddEventDatabase(day, 8 * kKB);
    local.AddObjectIndex(2, At("10:05"), 16 * kKB);
    local.AddBookmark("seen.bmk", 32 * kKB);
    Prepare(local);
    const auto command = Open();
    AwaitSearch();
    EXPECT_THAT(Cameras().Column(0), ElementsAre("Camera 1", "Gate"));
    // A count reads video + audio. The clip at 11:05 is outside the hour and the daylight-saving
    // one waits for the rollback choice, so three events remain, whose 5 GB and 3 KB show as 5.00
    // GB.
    EXPECT_THAT(Counts(), ElementsAre("1 + 0", "1 + 1"));
    EXPECT_EQ(Totals(), "3 0 0 0 5.00 GB");

    selection[IDC_CLEAR_ALL].Click();
    EXPECT_FALSE(selection[IDOK].IsEnabled());
    // Only Gate is chosen now: 1 KB of video and 2 KB of audio.
    Cameras().ClickRow(1);
    EXPECT_EQ(Totals(), "2 0 0 0 3.00 KB");
    // Entry 2 keeps audio only and entry 1, chosen below, video only. With a single kind, the
    // count loses its second number.
    driver::Combo(selection[IDC_EVENT_KIND]).Select(2);
    EXPECT_THAT(Counts(), ElementsAre("0", "1"));
    EXPECT_EQ(Totals(), "1 0 0 0 2.00 KB");
    driver::Combo(selection[IDC_EVENT_KIND]).Select(1);

    // Cancelled, so it must change nothing: the next total is 1 + 8 = 9 KB, where the rollback
    // clip would have made it 13.
    Toggle({IDC_INCLUDE_ROLLBACK}, IDCANCEL);
    Toggle({IDC_INCLUDE_DATABASES});
    EXPECT_EQ(Totals(), "1 1 0 0 9.00 KB");
    // The rollback clip and the object index join: 1 + 4 + 8 + 16 = 29 KB.
    Toggle({IDC_INCLUDE_ROLLBACK, IDC_INCLUDE_OBJECT_INDEX});
    EXPECT_EQ(Totals(), "2 1 1 0 29.00 KB");
    // The rollback clip is not marked NeverRecycle and drops out, while the bookmarks come in: 1 +
    // 8 + 16 + 32 = 57 KB.
    Toggle({IDC_NEVER_RECYCLE, IDC_INCLUDE_BOOKMARKS});
    EXPECT_THAT(Counts(), ElementsAre("0", "1"));
    EXPECT_EQ(Totals(), "1 1 1 1 57.00 KB");

    // The first line is the frame's own and is left open. Bookmarks get no line in the tree
    // although they were counted above.
    EXPECT_THAT(Confirm(), ElementsAre(_, "  Gate : 1 Files, 1.00 KB", "  MDB : 1 Files, 8.00 KB",
                                       "  Object Index : 1 Files, 16.00 KB"));
}

TEST_F(TimeSelection, TheNextSelectionStartsAfreshButForTheRollbackFiles)
{
    local.SetCamera(1, {});
    Prepare(local);
    const auto command = Open();
    driver::Window advanced = OpenAdvanced();
    EXPECT_FALSE(advanced[IDC_UNMARK_AFTER_BACKUP].IsEnabled());
    // The last box was just seen to be disabled while nothing is ticked, so it has to be clicked
    // after the others.
    const auto boxes = {IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX, IDC_INCLUDE_BOOKMARKS,
                        IDC_INCLUDE_ROLLBACK,  IDC_NEVER_RECYCLE,        IDC_UNMARK_AFTER_BACKUP};
    for (const int box : boxes)
        advanced[box].Click();
    advanced[IDOK].Click();
    // The selection itself is given up, yet the rollback choice lasts, as the advanced settings
    // were confirmed before.
    selection[IDCANCEL].Click();

    constexpr int kTypeWithoutSideFiles = 152;
    // The camera changes its type only between the two selections, so the first could still tick
    // every box. In the second, the boxes for databases, object indexes and bookmarks must be
    // disabled.
    local.SetCamera(1, {.type = kTypeWithoutSideFiles});
    AddAnother();
    advanced = OpenAdvanced();
    for (const int box : boxes)
    {
        EXPECT_EQ(advanced[box].IsChecked(), box == IDC_INCLUDE_ROLLBACK) << box;
        EXPECT_EQ(advanced[box].IsEnabled(), box == IDC_INCLUDE_ROLLBACK || box == IDC_NEVER_RECYCLE) << box;
    }
}

TEST_F(TimeSelection, ASpanChangeDuringASearchActsAtOnceAndDropsWhatWasFound)
{
    for (const int camera : {1, 2})
        for (const char* start : {"10:05", "10:35"})
            local.AddEntry({.camera = camera, .start = At(start), .size = kKB});
    Prepare(local);
    // Two cameras with two clips each make four entries: three pass and the search stops at the
    // fourth.
    const auto atTheLastEntry = local.searches.HoldAfter(3);
    const auto command = Open();
    atTheLastEntry.WaitUntilReached();
    // Makes sure that something has been found before the span changes, or there would be nothing
    // to drop.
    selection[IDC_TOTAL_COUNT].WaitForText("2");
    EXPECT_EQ(selection[IDC_SEARCH_STATUS].Text(), "Searching");
    EXPECT_FALSE(selection[IDOK].IsEnabled());

    // The search is still held, so the counts checked next can only come from the change itself.
    // The clips at 10:05 now lie before the span.
    driver::DateTimePicker(selection[IDC_START_TIME]).SetTime(At("10:30"));
    EXPECT_THAT(Counts(), ElementsAre("0 + 0", "0 + 0"));
    const driver::DateTimePicker endDate(selection[IDC_END_DATE]);
    // A date 400 days ahead is cut back to 365.
    endDate.SetTime(DaysLater(day, 400));
    EXPECT_EQ(KL_SystemTime(endDate.Time()).Get_Date_Key(), DaysLater(day, 365).Get_Date_Key());

    atTheLastEntry.Release();
    AwaitSearch();
    EXPECT_THAT(Counts(), ElementsAre("1 + 0", "1 + 0"));
    EXPECT_THAT(Confirm(), ElementsAre(_, "  Camera 1 : 1 Files, 1.00 KB", "  Camera 2 : 1 Files, 1.00 KB"));
    // The first search and the two changes of the span each begin an operation. Only the last
    // search runs to its end, so there is a single end.
    EXPECT_THAT(callback.Calls("OnOperation"),
                ElementsAre("OnOperationBegin()", "OnOperationBegin()", "OnOperationBegin()", "OnOperationEnd()"));
}

TEST_F(TimeSelection, CancellingASearchEndsTheHostsOperation)
{
    local.AddEntry({.start = At("10:05"), .size = kKB});
    Prepare(local);
    const auto inTheSearch = local.searches.HoldAfter(0);
    const auto command = Open();
    inTheSearch.WaitUntilReached();

    // The search is held at its first entry, so a click that waits to be handled might not return.
    selection[IDCANCEL].ClickWithoutWaiting();
    // The dialog has to vanish while the search is still held; releasing it earlier would let a
    // finished search pass for a cancelled one.
    ASSERT_TRUE(WaitUntil([&] { return !selection.IsVisible(); }));
    inTheSearch.Release();
    EXPECT_THAT(TreeAfterSelection(), IsEmpty());
    EXPECT_THAT(callback.Calls("OnOperation"), ElementsAre("OnOperationBegin()", "OnOperationEnd()"));

    AddAnother();
    AwaitSearch();
    // The key closes the dialog as Cancel does, this time after the search has ended. The two ends
    // are those of the cancelled search and of this one.
    selection.Press('B');
    EXPECT_THAT(TreeAfterSelection(), IsEmpty());
    EXPECT_EQ(callback.Calls("OnOperationEnd").size(), 2U) << "a search that has ended is not ended again";
    EXPECT_FALSE(command.IsDone());
}

TEST_F(TimeSelection, AFrameThatRepeatsACameraOrTheDatabasesOrAFileIsRefused)
{
    for (const int camera : {1, 2})
        local.AddEntry({.camera = camera, .start = At("10:59:58"), .size = kKB});
    local.AddEntry({.start = At("10:59:58"), .kind = FileKind::Audio, .size = kKB});
    local.AddEntry({.start = At("11:30"), .size = kKB});
    local.AddEventDatabase(day);
    Prepare(local);
    const auto command = Open();
    // All cameras start out chosen, so the click takes camera 2 away. With video only, the first
    // frame holds one clip of camera 1 and the databases.
    Cameras().ClickRow(1);
    driver::Combo(selection[IDC_EVENT_KIND]).Select(1);
    Toggle({IDC_INCLUDE_DATABASES});
    EXPECT_THAT(Confirm(), ElementsAre(_, "  Camera 1 : 1 Files, 1.00 KB", "  MDB : 1 Files, 2.00 KB"));

    // A refusal leaves the selection open, so the test can change one choice at a time and confirm
    // again.
    const auto expectRefusal = [&] {
        selection[IDOK].Click();
        const driver::Box box = driver::AnswerBox();
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_THAT(box.text, StartsWith("Time Frame Overlapping Conflict"));
    };

    // The first frame's last clip reaches into this span, though its choice does not.
    AddAnother("11:00:01", "12:00");
    expectRefusal();
    // The audio clip of that camera and second has the same name, and is another file.
    driver::Combo(selection[IDC_EVENT_KIND]).Select(2);
    // Audio alone no longer conflicts, so the databases must be the sole reason for the refusal
    // that follows.
    Toggle({IDC_INCLUDE_DATABASES});
    expectRefusal();
    Toggle({IDC_INCLUDE_DATABASES});
    // Three lines of the first frame, then the new frame's own line and one camera.
    EXPECT_EQ(Confirm().size(), 5U);

    AddAnother("10:30", "12:00");
    expectRefusal();
    // Takes camera 1 out, so again only the databases stand in the way. Once they are gone too,
    // the frame adds its own line and camera 2 to the five: seven.
    Cameras().ClickRow(0);
    Toggle({IDC_INCLUDE_DATABASES});
    expectRefusal();
    Toggle({IDC_INCLUDE_DATABASES});
    EXPECT_THAT(Confirm(), testing::AllOf(testing::SizeIs(7), testing::Contains("  Camera 2 : 1 Files, 1.00 KB")));
}

TEST_F(TimeSelection, ALostConnectionFailsTheFrame)
{
    sim::Recorder& remote = system.AddRecorder();
    remote.Add({.start = At("10:05")});
    remote.AddEventDatabase(day);
    Prepare(remote);
    const auto command = Open();
    AwaitSearch();
    Toggle({IDC_INCLUDE_DATABASES});
    EXPECT_THAT(Totals(), StartsWith("1 1 "));

    // The search has already ended, so the failure must come from the check that OK sets off. The
    // frame is then dropped, not added in part.
    remote.LoseConnections();
    selection[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "Fail to check events....");
    EXPECT_THAT(TreeAfterSelection(), IsEmpty());
}

TEST_F(TimeSelection, TheHostsClipsStandForTheirCameraUntilTheSpanChanges)
{
    const sim::Recording first = local.Add({.camera = 2, .start = At("10:00")});
    local.Add({.camera = 2, .start = At("10:05")});
    const sim::Recording last = local.Add({.camera = 2, .start = At("10:10"), .daylightSaving = true});
    local.Add({.camera = 1, .start = At("10:05")});
    local.AddObjectIndex(2, At("10:05"));
    Prepare(local);
    const std::vector<KL_FileRecord> records = local.Records({first, last});
    // The index counts from 0, so 1 means camera 2.
    const auto command = Open(BackupCommand::DoModalEasy,
                              BackupEasyData{.cameraIndex = 1, .videoCount = 2, .videoRecords = records.data()});
    AwaitSearch();
    // Camera 2 has a third clip at 10:05, within the span, but the host's two stand in its place.
    // Camera 1, for which the host names none, is searched as usual.
    EXPECT_THAT(Counts(), ElementsAre("1 + 0", "2 + 0"));
    Toggle({IDC_INCLUDE_OBJECT_INDEX});
    EXPECT_THAT(Totals(), StartsWith("3 0 1 0 "));

    // The new end makes the host's clips give way to a search, which finds all three.
    driver::DateTimePicker(selection[IDC_END_TIME]).SetTime(At("10:20"));
    AwaitSearch();
    EXPECT_THAT(Counts(), ElementsAre("1 + 0", "3 + 0"));
}

TEST_F(TimeSelection, AHostsSpanOrClipsInTheWrongOrderOpenOnTheSpanInOrder)
{
    std::vector<sim::Recording> clips;
    // Neither the first nor the last of these is the earliest, so taking the span from the ends of
    // the list would fail.
    for (const char* start : {"10:10", "10:00", "10:05"})
        clips.push_back(local.Add({.start = At(start)}));
    Prepare(local);
    const std::string date = day.Get_Format_String("YMD");
    {
        // Start and end are swapped. The block finishes this command before the second one opens
        // its dialogs.
        const auto command =
            Open(BackupCommand::DoModalDays,
                 BackupDaysData{.host = &callback, .span = {At("11:00"), At("10:00")}, .callbackVersion = 3});
        AwaitSearch();
        EXPECT_EQ(PickedSpan(selection), date + "100000 ~ " + date + "110000");
        EXPECT_THAT(Counts(), ElementsAre("3 + 0"));
        EXPECT_TRUE(selection[IDOK].IsEnabled());
        selection[IDCANCEL].Click();
        selection.WaitUntilClosed();
        backup[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    }
    const std::vector<KL_FileRecord> records = local.Records(clips);
    const auto command =
        Open(BackupCommand::DoModalEasy, BackupEasyData{.videoCount = 3, .videoRecords = records.data()});
    AwaitSearch();
    // From the earliest clip at 10:00:00 to ten seconds after the latest begins at 10:10:00.
    EXPECT_EQ(PickedSpan(selection), date + "100000 ~ " + date + "101010");
    EXPECT_THAT(Counts(), ElementsAre("3 + 0"));
}

TEST_F(TimeSelection, ACameraWithoutDatabasesIsAskedOfTheHost)
{
    const std::vector<KL_FileRecord> records =
        local.Records({local.Add({.start = At("10:05"), .size = kKB}), local.Add({.start = At("11:05"), .size = kKB})});
    // The host hands over both clips whatever span is asked for, so the module has to leave out
    // the one at 11:05. The records are passed by pointer and must outlive the command.
    callback.On<KLBKCB_COMMAND_SELECTTIME_DATA>([&](auto& request) {
        request.videoCount = static_cast<int32_t>(records.size());
        request.videoRecords = records.data();
        return true;
    });
    Prepare(local);
    Dll().KelBackup_SetDatabase(nullptr, nullptr, TRUE, TRUE);
    const auto command = Open();
    EXPECT_THAT(Confirm(), ElementsAre(_, "  Camera 1 : 1 Files, 1.00 KB"));
}

TEST_F(TimeSelection, AFileThatTheHostNamesSeveralTimesIsCountedOnceHereAndInTheDeletion)
{
    // The rollback clip has the same name and is another file.
    const sim::Recording clip = local.Add({.start = At("10:05"), .size = kKB});
    const sim::Recording rollback = local.Add({.start = At("10:05"), .daylightSaving = true, .size = kKB});
    // Four records name two files: the clip three times and the rollback clip once.
    std::vector<KL_FileRecord> records = local.Records({clip, clip, rollback, clip});
    // Takes the database from each record, so that the files must be told apart by what the record
    // itself says.
    for (KL_FileRecord& record : records)
        record.Set_Database(nullptr);
    callback.On<KLBKCB_COMMAND_SELECTTIME_DATA>([&](auto& request) {
        request.videoCount = static_cast<int32_t>(records.size());
        request.videoRecords = records.data();
        return true;
    });
    Prepare(local);
    // Two calls make two cameras. The first has databases, but with nothing in them, and counts 0;
    // the second has none, so the host's clips are counted there.
    Dll().KelBackup_SetDatabase(local.Video(2), local.Audio(2), TRUE, TRUE);
    Dll().KelBackup_SetDatabase(nullptr, nullptr, FALSE, TRUE);
    {
        const auto command = Open();
        // Without this the rollback clip would not count, and the 2 below could not tell a dropped
        // repeat from a dropped file.
        Toggle({IDC_INCLUDE_ROLLBACK});
        EXPECT_THAT(Counts(), ElementsAre("0 + 0", "2 + 0"));
        EXPECT_THAT(Confirm(), ElementsAre(_, "  Camera 2 : 2 Files, 2.00 KB"));
        backup[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    }

    // The deletion gets the same hour and host, and includeDaylightSaving does here what the
    // rollback box did above. It is cancelled in the end, so the files are only counted.
    const auto command =
        Start(DeleteCommand::DeleteSpanEx,
              DeleteSpanExData{.callbackVersion = 3, .host = &callback, .span = Hour(), .includeDaylightSaving = TRUE});
    const driver::Window deletion = driver::WaitForWindow("Delete");
    deletion[IDOK].WaitUntilUsable();
    EXPECT_THAT(driver::List(deletion[IDC_CAMERA_LIST]).Column(1), ElementsAre("0 + 0", "2 + 0"));
    deletion[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(TimeSelection, AChosenFileWithoutAUsablePathIsReportedAsNotBackedUp)
{
    local.Add({.start = At("10:05")});
    local.SetCamera(2, {.givesPaths = false});
    local.Add({.camera = 2, .start = At("10:05")});
    // 260 characters after the folder make the path longer than MAX_PATH allows. This file and
    // camera 2's clip, which gets no path, are the two in the message; camera 1's clip is not
    // among them.
    local.AddSideEntry({.name = "Log.mdb",
                        .path = local.Folder() + std::string(MAX_PATH, 'x'),
                        .size = kKB,
                        .clip = {.start = day, .kind = FileKind::EventDatabase}});
    Prepare(local);
    const auto command = Open();
    // The side file is an event database, so it is chosen only with this box; without it the
    // message would speak of one file fewer.
    Toggle({IDC_INCLUDE_DATABASES});
    Confirm();

    backup[IDOK].Click();
    EXPECT_THAT(driver::AnswerBox().text, HasSubstr("There are 2 files couldn't be backup."));
}
