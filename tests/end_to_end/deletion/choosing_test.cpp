// The deletion dialog before anything goes: what it shows, and that no haste or race gets another choice past it.
#include "foundation/text.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/deletion/fixture.h"

namespace
{
using driver::DateTimePicker;
using driver::List;
using driver::Window;
using sim::Recording;
using testing::Contains;
using testing::ElementsAre;

// The event list is opened from the menu of a right click on the camera's row. It does not take
// the deletion dialog away: the tests go on reading and clicking that dialog while the list is
// open.
Window OpenEventView(const Window& dialog, int row)
{
    List(dialog[IDC_CAMERA_LIST]).ClickRow(row, driver::Mouse::RightClick);
    driver::WaitForMenu().Pick(IDM_EVENT_VIEW);
    return driver::WaitForWindow("Event View");
}

// Two cameras more than the limit are set up, so the list must stop at 128 rows, and the rows
// checked for ticks are its first and its last.
TEST_F(Deletion, OpensOnTodayWithAtMost128CamerasTickedAndClosesByItsKey)
{
    sim::Recorder& remote = system.AddRecorder();
    for (int camera = 1; camera <= 130; ++camera)
        remote.SetCamera(camera, {});
    Dll().UseCameras(remote);
    // A day far from today is loaded first, so that the test can see the dialog load its own day
    // and put this one back when it closes.
    remote.Video(1)->Open_Day(20200101, 0);

    // Taken before the dialog opens, so that a run across midnight passes with either day.
    const KL_SystemTime before = KL_SystemTime::Now();
    const auto command = Start(DeleteCommand::DoModal);
    const Window dialog = driver::WaitForWindow("Delete");
    const KL_SystemTime start = DateTimePicker(dialog[IDC_START_DATE]).Time();
    EXPECT_THAT(start.Get_Date_Key(), testing::AnyOf(before.Get_Date_Key(), KL_SystemTime::Now().Get_Date_Key()));
    // A day has 86,400 seconds, so the end shown is the last second of the day that starts at the
    // start time.
    EXPECT_EQ(KL_SystemTime(DateTimePicker(dialog[IDC_END_TIME]).Time()).Diff_MilliSec(start) / 1000, 86'399);
    const List cameras(dialog[IDC_CAMERA_LIST]);
    EXPECT_EQ(cameras.RowCount(), 128);
    EXPECT_TRUE(cameras.IsRowChecked(0) && cameras.IsRowChecked(127));
    EXPECT_THAT(cameras.Row(0), ElementsAre("GATEHOUSE - Camera 1", "0 + 0", "Ready"));

    const auto loadedDay = [&] {
        uint32_t from = 0;
        uint32_t to = 0;
        remote.Video(1)->Get_Day_Range(&from, &to);
        return from;
    };
    // The close must wait until today's day is loaded. Pressed earlier, the key could leave
    // 20200101 in place from the start, and the last check would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return loadedDay() == start.Get_Date_Key(); }));
    dialog.Press('D');
    EXPECT_EQ(command.Result(), 0);
    EXPECT_EQ(loadedDay(), 20200101u);
}

TEST_F(Deletion, TheBlocksSizeDecidesWhetherDaylightSavingStartsTicked)
{
    // Both rounds set includeDaylightSaving to TRUE and differ only in the size given, so the tick
    // can come only with the 52-byte block.
    for (const uint32_t size : {48u, 52u})
    {
        const auto command =
            Start(DeleteCommand::DeleteSpanEx,
                  DeleteSpanExData{.size = size, .span = TenToEleven(), .includeDaylightSaving = TRUE});
        const Window dialog = driver::WaitForWindow("Delete");
        EXPECT_EQ(dialog[IDC_INCLUDE_ROLLBACK].IsChecked(), size == 52);
        EXPECT_FALSE(dialog[IDC_NEVER_RECYCLE].IsChecked());
        dialog[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    }
}

TEST_F(Deletion, TheLogButtonFollowsTheSystemsLog)
{
    // Opens a new dialog for each state of the log and waits for the command to end, so that the
    // next change of the system's log or settings does not meet a dialog still open.
    const auto whileOpen = [&](const auto& check) {
        const auto command = StartSpan();
        const Window dialog = driver::WaitForWindow("Delete");
        check(dialog, dialog[IDC_VIEW_DELETE_LOG]);
        dialog[IDCANCEL].Click();
        command.Result();
    };
    whileOpen([](const Window&, const Window& button) { EXPECT_TRUE(button.IsVisible() && !button.IsEnabled()); });

    system.logEntries->emplace_back().kind = NetLogKind::Deletion;
    whileOpen([&](const Window& dialog, const Window& button) {
        button.Click();
        EXPECT_THAT(system.viewerRequests.Copy(),
                    ElementsAre(testing::FieldsAre(0, NetLogKind::Deletion, dialog.Handle())));
    });

    system.settings->databaseType = 4;
    whileOpen([](const Window&, const Window& button) { EXPECT_FALSE(button.IsVisible()); });
}

TEST_F(Deletion, RowsTotalsAndEventListAgreeUnderEveryChoice)
{
    sim::Recorder& remote = system.AddRecorder();
    // The sizes are picked for their rounding: 5 << 30 bytes are 5 GB, or 5,242,880 KB, and 2,047
    // bytes, one short of 2 KB, are shown as 1 KB.
    remote.AddEntry({.camera = 1, .start = At("10:00"), .size = uint64_t{5} << 30});
    remote.AddEntry({.camera = 1, .start = At("10:01"), .kind = FileKind::Audio, .daylightSaving = true, .size = 2047});
    remote.AddEntry({.camera = 2, .start = At("10:02"), .state = FileState::NeverRecycle, .size = uint64_t{1} << 30});
    Dll().UseCameras(remote);

    const auto command = StartSpan();
    const Window dialog = ReadyDialog();
    const List cameras(dialog[IDC_CAMERA_LIST]);
    // The files cell of each camera, then the total count and the total size, so that one
    // comparison catches rows and totals that disagree.
    const auto shown = [&] {
        Texts texts = cameras.Column(kFilesColumn);
        texts.insert(texts.end(), {dialog[IDC_DELETE_COUNT].Text(), dialog[IDC_DELETE_SIZE].Text()});
        return texts;
    };
    // The daylight saving audio and the clip marked never to be recycled are left out until their
    // boxes are ticked, which leaves camera 1's video alone.
    EXPECT_THAT(shown(), ElementsAre("1 + 0", "0 + 0", "1", "5 GB"));
    cameras.ClickRow(1, driver::Mouse::RightClick);
    const driver::Menu menu = driver::WaitForMenu();
    // A camera without files to show offers no event list.
    EXPECT_FALSE(menu.IsItemEnabled(IDM_EVENT_VIEW));
    menu.Dismiss();

    // Camera 2 is unticked while both boxes change and ticked again afterwards, so its row must
    // take up choices made while it was out.
    cameras.ClickRow(1);
    dialog[IDC_NEVER_RECYCLE].Click();
    dialog[IDC_INCLUDE_ROLLBACK].Click();
    cameras.ClickRow(1);
    EXPECT_THAT(shown(), ElementsAre("1 + 1", "1 + 0", "3", "6 GB"));

    const Window events = OpenEventView(dialog, 0);
    EXPECT_THAT(List(events[IDC_EVENT_LIST]).Column(0), ElementsAre("\\\\192.0.2.10\\Event20210409100000001.Avi",
                                                                    "\\\\192.0.2.10\\Kldst20210409100100001.Wav"));
    EXPECT_THAT(List(events[IDC_EVENT_LIST]).Column(1), ElementsAre("5242880 KB", "1 KB"));
    events[IDCANCEL].Click();

    driver::Combo(dialog[IDC_EVENT_KIND]).Select(2);
    // This choice leaves the audio alone, so each cell holds one number instead of a pair, and the
    // total falls to the 2,047 bytes.
    EXPECT_THAT(shown(), ElementsAre("1", "0", "1", "1 KB"));
    dialog[IDC_CLEAR_ALL].Click();
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
}

// Global because the replaced function is given no context of the test's. It outlives a test, so a
// later one clears it before use.
Guarded<std::vector<std::string>> g_opened;

// Takes the place of ShellExecuteA: it notes the verb and the file and starts nothing. Null is in
// the range that ShellExecute uses for failure.
HINSTANCE WINAPI NoteOpening(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, INT)
{
    g_opened->push_back(Format("%s %s", verb, file));
    return nullptr;
}

TEST_F(Deletion, ADoubleClickInTheEventListOpensLocalFilesOnly)
{
    sim::Recorder& remote = system.AddRecorder();
    local.Add({.start = At("10:00")});
    const Recording second = local.Add({.start = At("10:01")});
    remote.Add({.camera = 2, .start = At("10:00")});
    Dll().UseCameras(local);
    // The first row is now a camera of the local recorder and the second one of the remote
    // recorder.
    Dll().KelBackup_SetDatabase(remote.Video(2), nullptr, FALSE, TRUE);
    const ImportPatch shell(Dll().Handle(), "ShellExecuteA", NoteOpening);

    const auto command = StartSpan();
    const Window dialog = ReadyDialog();
    // Each pair is a camera's row and a row in its event list: the second local clip, then the
    // remote one. Only the local clip may appear among the files opened.
    for (const auto& [camera, row] : {std::pair(0, 1), std::pair(1, 0)})
    {
        const Window events = OpenEventView(dialog, camera);
        List(events[IDC_EVENT_LIST]).ClickRow(row, driver::Mouse::DoubleClick);
        events[IDCANCEL].Click();
    }
    EXPECT_THAT(g_opened.Copy(), ElementsAre("open " + second.file));
}

TEST_F(Deletion, AnOpenEventListKeepsItsFilesWhileTheirCameraIsSearchedAgain)
{
    local.Add({.start = At("10:00")});
    const Recording second = local.Add({.start = At("10:10")});
    Dll().UseCameras(local);
    g_opened->clear();
    const ImportPatch shell(Dll().Handle(), "ShellExecuteA", NoteOpening);
    const auto command = StartSpan();
    const Window dialog = ReadyDialog();
    // Added after the first search has ended, so the open list has two files and the next search
    // finds three.
    local.Add({.start = At("10:20")});

    // The hold must be in place before the ticks change, since ticking the camera again starts the
    // search that it stops halfway.
    const auto hold = local.searches.HoldAfter(1);
    dialog[IDC_CLEAR_ALL].Click();
    dialog[IDC_SELECT_ALL].Click();
    hold.WaitUntilReached();
    const Window events = OpenEventView(dialog, 0);
    EXPECT_EQ(List(events[IDC_EVENT_LIST]).RowCount(), 2);
    EXPECT_EQ(List(dialog[IDC_CAMERA_LIST]).Cell(0, kFilesColumn), "2 + 0");

    hold.Release();
    driver::Await("the new count", [&] { return List(dialog[IDC_CAMERA_LIST]).Cell(0, kFilesColumn) == "3 + 0"; });
    // The camera's files have been replaced by now, yet the row must still open the file that it
    // shows.
    List(events[IDC_EVENT_LIST]).ClickRow(1, driver::Mouse::DoubleClick);
    EXPECT_THAT(g_opened.Copy(), ElementsAre("open " + second.file));
    events[IDCANCEL].Click();
    dialog[IDCANCEL].Click();
    command.Result();
}

TEST_F(Deletion, QuickChangesDuringASlowSearchNeverReachOutsideTheSpanShown)
{
    std::vector<Recording> left;
    for (const int camera : {1, 2, 3})
    {
        // These times lie inside the first span but outside 10:20 to 10:40, so they must survive.
        // The 10:30 clip goes, except for camera 3, which is unticked.
        for (const char* time : {"10:00", "10:10", "10:50"})
            left.push_back(local.Add({.camera = camera, .start = At(time)}));
        const Recording inside = local.Add({.camera = camera, .start = At("10:30")});
        if (camera == 3)
            left.push_back(inside);
    }
    Dll().UseCameras(local);

    // Camera 1 is complete, and camera 2 has found two clips that the new span leaves out.
    const auto hold = local.searches.HoldAfter(6);
    const auto command = StartSpan();
    const Window dialog = driver::WaitForWindow("Delete");
    const List cameras(dialog[IDC_CAMERA_LIST]);
    // Four clips of camera 1 and two of camera 2 make the six after which the search stops.
    hold.WaitUntilReached();
    cameras.ClickRow(2);
    cameras.ClickRow(0);
    DateTimePicker(dialog[IDC_START_TIME]).SetTime(At("10:20"));
    DateTimePicker(dialog[IDC_END_TIME]).SetTime(At("10:40"));

    // The queue is empty now, but its last camera is still being searched.
    const auto holdOnLast = local.searches.HoldAfter(5);
    // Released only once the second hold is set, or the search could run past the point where the
    // test wants it.
    hold.Release();
    cameras.ClickRow(0);
    holdOnLast.WaitUntilReached();
    dialog[IDC_NEVER_RECYCLE].Click();
    // The two ticked cameras have a 10:30 clip each, and just one is counted so far, so OK must
    // stay disabled.
    EXPECT_EQ(dialog[IDC_DELETE_COUNT].Text(), "1");
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
    // Enter in the list must not get round the disabled button.
    dialog[IDC_CAMERA_LIST].Press(VK_RETURN);
    EXPECT_FALSE(driver::IsAnyBoxOpen());
    holdOnLast.Release();

    dialog[IDOK].WaitUntilUsable();
    EXPECT_THAT(cameras.Column(kFilesColumn), ElementsAre("1 + 0", "1 + 0", "0 + 0"));
    Confirm(dialog);
    AcknowledgeSuccess();
    EXPECT_EQ(command.Result(), 1);
    ExpectLeft(local, left);
    EXPECT_THAT(ui.Window().MessageIds(), testing::IsSupersetOf({kEnterPressed, kSearchFinished}));
}

TEST_F(Deletion, AnEndMovedBeforeTheStartIsShownAsAMinuteAfterIt)
{
    local.Add({.start = At("10:00")});
    Dll().UseCameras(local);
    const auto command = StartSpan();
    const Window dialog = ReadyDialog();

    // With no camera ticked, the changed span starts no search, and the window is told so.
    dialog[IDC_CLEAR_ALL].Click();
    DateTimePicker(dialog[IDC_END_DATE]).SetTime(sim::At("2021-04-01"));
    for (const int picker : {IDC_END_DATE, IDC_END_TIME})
        EXPECT_EQ(KL_SystemTime(DateTimePicker(dialog[picker]).Time()), At("10:01"));
    EXPECT_THAT(ui.Window().MessageIds(), Contains(kNothingToSearch));

    // The clip at 10:00 lies within the corrected minute, so OK becomes usable.
    dialog[IDC_SELECT_ALL].Click();
    dialog[IDOK].WaitUntilUsable();
}

TEST_F(Deletion, NothingGoesOnANoOrWhenTheSpanMovesAroundTheQuestion)
{
    const std::vector<Recording> all{local.Add({.start = At("09:30")}), local.Add({.start = At("10:30")}),
                                     local.Add({.start = At("10:50")})};
    Dll().UseCameras(local);
    const auto command = StartSpan();
    const Window dialog = ReadyDialog();
    const Window startTime = dialog[IDC_START_TIME];

    dialog[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox(IDNO).caption, "Are You Sure ?");

    // Enter, with the hour half typed.
    constexpr POINT kOnTheHour{8, 10};
    startTime.ClickAt(kOnTheHour);
    // The digit makes the hour 9, and the Enter that follows must lead to a new search instead of
    // the question. From 09:00 the 09:30 clip counts too, which makes three.
    startTime.Press('9');
    startTime.Press(VK_RETURN);
    ASSERT_FALSE(driver::IsAnyBoxOpen());
    dialog[IDC_DELETE_COUNT].WaitForText("3");

    // A picker that shows what it has not reported yet.
    const KL_SystemTime later = At("10:40");
    // Setting a picker by message sends its owner no change notice, so the dialog can learn of it
    // only by reading the picker on OK. From 10:40 only the 10:50 clip is left.
    startTime.Send(DTM_SETSYSTEMTIME, GDT_VALID, &later);
    dialog[IDOK].Click();
    ASSERT_FALSE(driver::IsAnyBoxOpen());
    dialog[IDC_DELETE_COUNT].WaitForText("1");

    // One that reports it behind the question, and the search even ends in time.
    dialog[IDOK].Click();
    const driver::Box question = driver::WaitForBox();
    const NMDATETIMECHANGE change{{startTime.Handle(), IDC_START_TIME, DTN_DATETIMECHANGE}, GDT_VALID, At("09:00")};
    startTime.Send(DTM_SETSYSTEMTIME, GDT_VALID, &change.st);
    // The notice is sent by hand, because the message before it sends none.
    dialog.Send(WM_NOTIFY, IDC_START_TIME, &change);
    dialog[IDC_DELETE_COUNT].WaitForText("3");
    // The question was asked about one file and the dialog now lists three, so this Yes must
    // delete nothing.
    question.Answer(IDYES);

    dialog[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
    ExpectLeft(local, all);
    EXPECT_THAT(Notices(), ElementsAre(testing::Pair(kEnterPressed, 0)));
}
} // namespace
