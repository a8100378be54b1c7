/*
 * Works the dialog of Backup2Command::HDDialog through its controls, while `callback` plays the
 * host. Cameras, remembered folder and `block` are set up first; then Open starts the command and
 * finds the window. OK makes the dialog create its target folder and send the host a request,
 * which the fixture keeps in `requests` for the tests to examine. The command answers 1 after such
 * a request and 0 when it is cancelled or cannot open.
 */
#include "foundation/path.h"
#include "foundation/profile.h"
#include "resources/resource.h"
#include "simulator/driver/pickers.h"
#include "tests/end_to_end/time_selection.h"

using sim::At;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

namespace
{
constexpr int kRecordingDevice = 152;

class HardDiskDialog : public EndToEnd
{
protected:
    // What the host was asked for. Cameras and folder are copied out of the callback's record, so
    // that they can be examined after the command has ended.
    struct Request
    {
        std::vector<uint32_t> cameras;
        std::string folder;
        HWND dialog;
        MediaSpan span;
    };

    HardDiskDialog()
    {
        // Only the setting is written here, not the folder, so a test can see the dialog make it.
        Remember(target / "Evidence\\");
        callback.On<KLBKCB_COMMAND_BACKUPQRVD_DATA>([this](auto& record) {
            requests.push_back(
                {{record.cameras, record.cameras + record.cameraCount}, record.folder, record.dialog, record.span});
            // The host agrees only if the folder is already there, which holds the dialog to
            // making it before it sends the request.
            return PathExists(record.folder);
        });
    }

    // Makes a camera known to both the simulator and the module. Numbers count from 1 here, but
    // the request counts from 0: camera 4 is handed over as 3.
    void List(int number, const sim::Camera& camera)
    {
        local.SetCamera(number, camera);
        Dll().KelBackup_SetDatabase(local.Video(number), local.Audio(number), FALSE, FALSE);
    }

    driver::RunningCall Open()
    {
        driver::RunningCall command = Start(Backup2Command::HDDialog, block);
        dialog = driver::WaitForWindowWith(IDC_CAMERA_LIST);
        return command;
    }

    void Remember(const std::string& folder) const { settings.WriteString("KLBackupDll", "LastHDBackupPath", folder); }
    std::string Remembered() const { return settings.GetString("KLBackupDll", "LastHDBackupPath"); }

    const ProfileFile settings{installation / "KelLan.ini"};
    Backup2HDData block{
        .callbackVersion = 3, .host = &callback, .span = {At("2021-04-09 10:00"), At("2021-04-09 11:00")}};
    std::vector<Request> requests;
    driver::Window dialog;
};
} // namespace

// Of five cameras listed, two reach the host. Ordinary is not a recording device, camera 6 does
// not open, and camera 8 loses its tick; 4 and 9 remain, as 3 and 8.
TEST_F(HardDiskDialog, HandsTheTickedDeviceCamerasToTheHost)
{
    List(4, {.name = "Gate", .type = kRecordingDevice});
    List(5, {.name = "Ordinary"});
    List(6, {.type = kRecordingDevice, .opens = false});
    List(8, {.name = "Unticked", .type = kRecordingDevice});
    List(9, {.name = "Yard", .type = kRecordingDevice});
    const auto command = Open();
    const driver::List cameras(dialog[IDC_CAMERA_LIST]);
    EXPECT_THAT(cameras.Column(0), ElementsAre("Gate", "Ordinary", "Camera 6", "Unticked", "Yard"));
    EXPECT_TRUE(PathExists(target / "Evidence")) << "the remembered folder is made again";
    const std::string folder = dialog[IDC_TARGET_FOLDER].Text();
    // Below the remembered folder the dialog proposes a subfolder named by date and time. That one
    // is not made until OK is accepted.
    EXPECT_THAT(path::ReplaceAll(folder, target / "Evidence\\", ""),
                MatchesRegex(R"(\d\d\d\d-\d\d-\d\d-\d\d-\d\d-\d\d\\)"));

    // Rows start ticked, so this click takes the tick away from row 3, counted from 0: "Unticked".
    cameras.ClickRow(3);
    const driver::DateTimePicker endTime(dialog[IDC_END_TIME]);
    endTime.SetTime(At("2021-04-09 09:59:59"));
    dialog[IDOK].Click();
    EXPECT_FALSE(PathExists(folder)) << "an end before the start is not taken";
    // One second before the start was refused; an end equal to the start is the earliest that is
    // taken.
    endTime.SetTime(block.span.start);
    dialog[IDOK].Click();

    EXPECT_EQ(command.Result(), 1);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_THAT(requests[0].cameras, ElementsAre(3, 8));
    EXPECT_EQ(requests[0].folder, folder);
    EXPECT_EQ(requests[0].dialog, dialog.Handle());
    EXPECT_EQ(requests[0].span, (MediaSpan{block.span.start, block.span.start}));
    EXPECT_TRUE(PathExists(folder));
}

// The OK button follows the ticks at once, whether they change by a row or by the buttons for all
// rows.
TEST_F(HardDiskDialog, OKNeedsATickedCamera)
{
    List(1, {});
    List(2, {});
    const auto command = Open();
    const driver::List cameras(dialog[IDC_CAMERA_LIST]);
    dialog[IDC_CLEAR_ALL].Click();
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
    cameras.ClickRow(1);
    EXPECT_TRUE(dialog[IDOK].IsEnabled());
    cameras.ClickRow(1);
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
    dialog[IDC_SELECT_ALL].Click();
    EXPECT_TRUE(dialog[IDOK].IsEnabled() && cameras.IsRowChecked(0));

    dialog[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
    EXPECT_THAT(FilesBelow(target.Path()), testing::IsEmpty());
}

TEST_F(HardDiskDialog, StaysOpenWhenItsFolderCannotBeMadeAndRemembersTheOneThatCould)
{
    List(1, {.type = kRecordingDevice});
    const auto command = Open();
    const std::string name = path::ReplaceAll(dialog[IDC_TARGET_FOLDER].Text(), target / "Evidence\\", "");
    // Without its backslash the proposed name can be given to a file, and a folder of that name
    // can then no longer be made.
    WriteWholeFile(target / "Evidence\\" + path::WithoutBackslash(name), "a file is in the way");

    dialog[IDOK].Click();
    const driver::Box box = driver::AnswerBox();
    EXPECT_EQ(std::pair(box.caption, box.text), std::pair(std::string("Error"), std::string("Fail !")));
    EXPECT_TRUE(requests.empty());

    CreateFolders("C:\\Elsewhere");
    dialog[IDC_BROWSE_FOLDER].Click();
    driver::ChooseFolder("C:\\Elsewhere");
    // Browsing replaces the parent folder and keeps the dated name.
    dialog[IDC_TARGET_FOLDER].WaitForText("C:\\Elsewhere\\" + name);
    dialog[IDOK].Click();
    EXPECT_EQ(command.Result(), 1);
    EXPECT_EQ(requests.size(), 1U);
    // The parent is remembered, not the dated folder; otherwise each backup would nest in the one
    // before.
    EXPECT_EQ(Remembered(), "C:\\Elsewhere\\");
}

TEST_F(HardDiskDialog, NeedsAParentAndFallsBackFromAnUnusableFolder)
{
    headers.backup2.parent = nullptr;
    EXPECT_EQ(Give(Backup2Command::HDDialog, block), 0);

    Remember("Q:\\No such drive\\");
    headers.backup2.parent = ui.Window().Handle();
    // The parent is now given as a window handle, and that window has to become the dialog's
    // owner.
    block.parentIsHandle = TRUE;
    const auto command = Open();
    EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), ui.Window().Handle());
    EXPECT_THAT(dialog[IDC_TARGET_FOLDER].Text(), testing::AllOf(StartsWith("C:\\"), testing::HasSubstr("\\Backup\\")));
    EXPECT_FALSE(dialog[IDOK].IsEnabled()) << "there is no camera";
}

TEST_F(HardDiskDialog, HandsItsRequestOverOnceAndAnswersOneWhateverIsPressedWhileTheHostWorks)
{
    List(1, {.type = kRecordingDevice});
    for (const int button : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(button);
        requests.clear();
        std::atomic<bool> working = false;
        std::atomic<bool> done = false;
        // Runs within the dialog's call to the host and keeps it from returning until `done` is
        // set. Messages go on being dispatched, so the second click does reach the dialog in the
        // middle of its request.
        callback.listener = [&](const std::string& call) {
            if (!call.starts_with("OnCommand"))
                return;
            working = true;
            // A host that shows its own progress keeps the messages of its thread flowing.
            while (!done)
            {
                // Setting `done` posts no message; the limit of 10 ms lets the loop notice it.
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
                {
                    TranslateMessage(&message);
                    DispatchMessageA(&message);
                }
            }
        };
        const auto command = Open();
        // The handler of this click returns only after `done` is set further down, so waiting for
        // it here would never end.
        dialog[IDOK].ClickWithoutWaiting();
        ASSERT_TRUE(WaitUntil([&] { return working.load(); }));
        dialog[button].Click();
        done = true;
        EXPECT_EQ(command.Result(), 1);
        EXPECT_EQ(requests.size(), 1U);
        // The listener refers to `working` and `done`, which end with this round of the loop.
        callback.listener = nullptr;
    }
}

TEST_F(HardDiskDialog, ShowsAndHandsOverTheHostsSpanInOrder)
{
    List(1, {.type = kRecordingDevice});
    // The host's span now runs from 11:00 back to 10:00. `block` stays that way, so the
    // expectation at the end swaps the two again to get 10:00 to 11:00.
    block.span = {block.span.end, block.span.start};
    const auto command = Open();
    EXPECT_EQ(PickedSpan(dialog), "20210409100000 ~ 20210409110000");
    dialog[IDOK].Click();
    EXPECT_EQ(command.Result(), 1);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].span, (MediaSpan{block.span.end, block.span.start}));
}
