// The disc dialog apart from burning, and the commands around it.
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/discs/fixture.h"

using namespace testing;
using sim::DiscState;

namespace
{
using DiscDialog = DiscTest;

TEST_F(DiscDialog, TheGaugeCountsALargeFileInFullAgainstTheChosenDrive)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    constexpr uint64_t kLarge = 5ULL << 30;
    local.Add({.start = sim::At("2021-04-09 10:00"), .size = kLarge});
    discs->drives = {{.letter = 'R', .product = "Small"}, {.letter = 'T', .product = "Large", .mediaMask = 0x200000}};
    const auto command = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = local.Folder().c_str()});
    dialog = driver::WaitForWindow(kTitle);
    const auto gauge = [&] {
        return std::tuple(dialog[IDC_TOTAL_SIZE].Text(), dialog[IDC_FREE_SIZE].Text().front() == '-',
                          dialog[IDC_CAPACITY_BAR].Send(PBM_GETPOS), dialog[IDOK].IsEnabled());
    };

    const driver::Combo drives(dialog[IDC_DISC_DEVICES]);
    EXPECT_THAT(drives.Items(), ElementsAre("R:\\ [ Small : 4.70 GB ]", "T:\\ [ Large : 20.95 GB ]"));
    EXPECT_EQ(dialog[IDC_USED_SIZE].Text(), "5.00 GB");
    EXPECT_THAT(gauge(), FieldsAre("4.70 GB", true, 100, false));
    drives.Select(1);
    EXPECT_THAT(gauge(), FieldsAre("20.95 GB", false, 23, true));
    dialog[IDC_USE_OS_BURNING].Click();
    EXPECT_THAT(gauge(), FieldsAre("4.70 GB", true, 100, false));
    EXPECT_FALSE(drives.IsEnabled());

    dialog.Send(kRefreshDevices);
    EXPECT_TRUE(dialog[IDC_USE_OS_BURNING].IsChecked());
    ExpectStaysOpen(command);
}

TEST_F(DiscDialog, ARefreshWaitsUntilOkHasBeenHandled)
{
    Drive().disc = DiscState::Absent;
    const auto command = Open(Route::Sdk);
    dialog[IDOK].Click();
    const driver::Window waiting = driver::WaitForWindow(kWaitingTitle);
    discs->drives.push_back({.letter = 'Y', .forSdk = false});
    const driver::Combo drives(dialog[IDC_DISC_DEVICES]);

    dialog.Send(kRefreshDevices);
    EXPECT_THAT(drives.Items(), SizeIs(1));

    waiting[IDCANCEL].Click();
    driver::Await("the refresh", [&] { return drives.Send(CB_GETCOUNT) == 2; });
    ExpectStaysOpen(command);
}

std::atomic<HANDLE> g_timer;
std::atomic<int64_t> g_dueTime;

BOOL WINAPI NoteTimer(HANDLE timer, const LARGE_INTEGER* due, LONG, PTIMERAPCROUTINE, void*, BOOL)
{
    g_timer = timer;
    g_dueTime = due->QuadPart;
    return TRUE;
}

TEST_F(DiscDialog, AMinuteAfterOpeningItFindsADriveThatWasPluggedIn)
{
    const ImportPatch patch(Dll().Handle(), "SetWaitableTimer", NoteTimer);
    discs->drives.clear();
    const auto command = Open(Route::OutsideProgram);
    EXPECT_EQ(g_dueTime, -600'000'000);

    discs->drives = {{.letter = 'R'}};
    const LARGE_INTEGER now{};
    SetWaitableTimer(g_timer, &now, 0, nullptr, nullptr, FALSE);
    dialog[IDOK].WaitUntilUsable();
    EXPECT_TRUE(dialog[IDC_USE_DISC].IsChecked());
    ExpectStaysOpen(command);
}

TEST_F(DiscDialog, AnErasedDiscCanBeBurntAgain)
{
    Drive().disc = DiscState::Full;
    WriteWholeFile(discs.DiscFolder() + "old.avi", "old");
    const auto command = Open(Route::Sdk);
    dialog[IDC_ERASE_DISC].Click();
    driver::AnswerBox(IDYES);

    dialog[IDOK].Click();
    CloseSdkBurn(BurnComponent::kDoneText);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
}

TEST_F(DiscDialog, TheSecondCommandTakesAWindowObjectOrHandleAndTheKeysWork)
{
    discs->sdkInstalled = false;
    const auto open = [&](const void* parent, BOOL isHandle) {
        headers.backup2.parent = parent;
        return Start(Backup2Command::BurnDialog,
                     Backup2BurnData{.parentIsHandle = isHandle, .folder = target.Path().c_str()});
    };
    EXPECT_EQ(open(nullptr, TRUE).Result(), 0);
    {
        const auto command = open(ui.Window().Object(), FALSE);
        dialog = driver::WaitForWindow(kTitle);
        EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), ui.Window().Handle());
        ExpectStaysOpen(command);
    }

    const auto command = open(ui.Window().Handle(), TRUE);
    dialog = driver::WaitForWindow(kTitle);
    EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), ui.Window().Handle());
    EXPECT_FALSE(dialog[IDOK].IsEnabled()) << "the folder is empty";
    EXPECT_FALSE(dialog[IDC_ERASE_DISC].IsEnabled());

    dialog[IDC_BURN_PROGRAM].Press('B');
    dialog[IDC_BURN_PROGRAM].Press(VK_RETURN);
    EXPECT_THAT(ui.Window().MessageIds(), ElementsAre(WM_USER + 3020));
    dialog[IDC_USE_DISC].Press('B');
    EXPECT_EQ(command.Result(), 0);
}

TEST_F(DiscDialog, TheBurnerQueryAsksEverySourceInTurn)
{
    const std::pair<sim::SimulatedDrive, int> cases[] = {
        {{.forBurnerObject = false, .forQueryObject = false}, 1},
        {{.forSdk = false, .forQueryObject = false}, 1},
        {{.forSdk = false, .forBurnerObject = false}, 1},
        // Before XP nothing can be asked, and an optical drive counts as a recorder.
        {{.forSdk = false, .forBurnerObject = false, .forQueryObject = false}, SystemBurnsDiscs() ? 0 : 1},
    };
    for (const auto& [drive, answer] : cases)
    {
        discs->drives = {drive};
        EXPECT_EQ(Give(BackupCommand::HasBurner), answer);
        EXPECT_EQ(discs.Calls().back(), "NeroDone");
    }
}

TEST_F(DiscDialog, TheBurnerQueryLeavesASessionUpAndReleaseEndsIt)
{
    const auto command = Open(Route::Sdk);
    discs->calls.clear();
    EXPECT_EQ(Give(BackupCommand::HasBurner), 1);
    EXPECT_THAT(discs.Calls(), IsEmpty());

    EXPECT_EQ(Give(BackupCommand::Release), 1);
    EXPECT_THAT(discs.Calls(), ElementsAre("NeroClearErrors", "NeroDone"));
    dialog.Send(kRefreshDevices);
    ExpectStaysOpen(command);
}

/// The host's Release, or a second disc dialog that opens and closes, ends the session of the dialog that is open.
class EndedSession : public DiscTest, public WithParamInterface<bool>
{
protected:
    void EndSession()
    {
        if (GetParam())
        {
            EXPECT_EQ(Give(BackupCommand::Release), 1);
            return;
        }
        const std::string other = folder.Path();
        const auto second = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = other.c_str()});
        driver::WaitForWindow(
            "the second disc dialog",
            [&](const driver::Window& window) { return window.Text() == kTitle && window != dialog; })[IDCANCEL]
            .Click();
        EXPECT_EQ(second.Result(), 0);
    }
};
INSTANTIATE_TEST_SUITE_P(ByReleaseOrAnotherDialog, EndedSession, Bool());

TEST_P(EndedSession, IsStartedAgainAtOKAndTheDiscIsBurnt)
{
    const auto command = Open(Route::Sdk);
    EndSession();
    EXPECT_EQ(discs.Calls().back(), "NeroDone");
    dialog[IDOK].Click();
    CloseSdkBurn(BurnComponent::kDoneText);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
}

TEST_P(EndedSession, ThatCannotBeStartedAgainBurnsNothingAndSaysSo)
{
    const auto command = Open(Route::Sdk);
    EndSession();
    discs->sdkInstalled = false;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        dialog[IDOK].Click();
        const driver::Box box = driver::AnswerBox();
        EXPECT_EQ(box.caption + ": " + box.text,
                  "Error: The burning software could not be started. Nothing was burnt.");
    }
    EXPECT_THAT(FilesBelow(discs.DiscFolder()), IsEmpty());
    if (!SystemBurnsDiscs())
        return ExpectStaysOpen(command);

    // The system's burning needs no session.
    dialog[IDC_USE_OS_BURNING].Click();
    dialog[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "Burn process completed sucessfully.");
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
}
} // namespace
