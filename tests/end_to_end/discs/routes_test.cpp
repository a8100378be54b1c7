// Each way onto a disc, when all goes well and when the burn fails or is cancelled.
#include "foundation/folders.h"
#include "simulator/driver/pickers.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/discs/fixture.h"
#include "tests/support/clipboard_files.h"

using namespace testing;

namespace
{
using DiscRoutes = DiscTest;
constexpr const char* kBurnt = "Burn process completed sucessfully.";

TEST_F(DiscRoutes, TheSdkBurnsTheFolderAfterAFailedAndACancelledAttempt)
{
    discs->fault = sim::BurnFault::HalfWay;
    const auto command = Open(Route::Sdk);
    dialog[IDOK].Click();
    CloseSdkBurn(BurnComponent::kFailedText);

    dialog.WaitUntilUsable();
    discs->InsertBlankDisc(discs.Letter());
    discs->fault = sim::BurnFault::None;
    discs->holdBurn = true;
    dialog[IDOK].Click();
    const driver::Window burn = driver::WaitForWindow("Burn");
    driver::Await("the elapsed time", [&] { return burn[BurnComponent::kElapsed].Text().starts_with("00:"); });
    burn.Press(VK_RETURN);
    // The SDK's code is on the stack, so this must not unload it.
    EXPECT_EQ(Give(BackupCommand::Release), 1);
    EXPECT_EQ(burn[BurnComponent::kStatus].Text(), BurnComponent::kWritingText);
    burn[IDCANCEL].Click();
    CloseSdkBurn(BurnComponent::kFailedText);

    dialog.WaitUntilUsable();
    discs->InsertBlankDisc(discs.Letter());
    discs->holdBurn = false;
    dialog[IDOK].Click();
    CloseSdkBurn(BurnComponent::kDoneText);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
    EXPECT_EQ(Drive().label, KL_SystemTime::Now().Get_Format_String("YMD"));
    EXPECT_THAT(discs.Calls(), IsSupersetOf({"SetLanguage ENG", "NeroCreateIsoTrackEx 0x9", "SetBurnOptions 0x1",
                                             "BurnWriteCD 0x144", "NeroDone"}));
}

TEST_F(DiscRoutes, TheSystemBurnsTheFolderAndNothingThatLayInItsArea)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    WriteWholeFile(discs->BurningArea() + "Old\\private.txt", "left from an earlier burn");
    const auto command = Open(Route::System);
    dialog[IDOK].Click();

    const driver::Box box = driver::WaitForBox();
    EXPECT_EQ(box.text, kBurnt);
    EXPECT_TRUE(dialog.IsVisible());
    box.Answer();
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
    EXPECT_THAT(StagedFiles(), IsEmpty());
    EXPECT_THAT(discs.Calls(), ElementsAre("BurnWithSystem"));
}

TEST_F(DiscRoutes, AFailedSystemBurnIsNoSuccessAndLeavesNothingStaged)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    discs->fault = sim::BurnFault::HalfWay;
    const auto command = Open(Route::System);
    dialog[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().caption, "Burn to Disc");
    ExpectStaysOpen(command);
    EXPECT_THAT(StagedFiles(), IsEmpty());
}

TEST_F(DiscRoutes, TheDiscInterfaceBurnsABDAfterCancelledAndFailedAttemptsThatLeaveNothingStaged)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const auto command = Open(Route::DiscInterface);
    dialog[IDOK].Click();
    driver::WaitForWindow("CD Burning")[IDCANCEL].Click();
    dialog.WaitUntilUsable();
    EXPECT_THAT(StagedFiles(), IsEmpty()) << "after a cancel before the write";

    discs->holdBurn = true;
    dialog[IDOK].Click();
    const driver::Window burn = driver::WaitForWindow("CD Burning");
    burn[IDOK].Click();
    driver::Await("the write", [&] { return burn[IDC_BURN_PROGRESS].Send(PBM_GETPOS) > 0; });
    burn[IDCANCEL].Click();
    dialog.WaitUntilUsable();
    EXPECT_THAT(StagedFiles(), IsEmpty()) << "after a cancel during the write";

    discs->InsertBlankDisc(discs.Letter());
    discs->holdBurn = false;
    discs->fault = sim::BurnFault::AfterLastStage;
    dialog[IDOK].Click();
    driver::WaitForWindow("CD Burning")[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "Fail !");
    dialog.WaitUntilUsable();
    EXPECT_THAT(StagedFiles(), IsEmpty()) << "after a failed write";

    discs->InsertBlankDisc(discs.Letter());
    discs->fault = sim::BurnFault::None;
    dialog[IDOK].Click();
    driver::WaitForWindow("CD Burning")[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().caption, "Congratulation");
    EXPECT_EQ(driver::AnswerBox().text, kBurnt);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
    EXPECT_THAT(StagedFiles(), IsEmpty());
}

TEST_F(DiscRoutes, TheDiscInterfaceBurnSpeaksTheLanguageOfTheDiscDialog)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    // The brand's language, which every dialog of the module follows.
    const std::string brand = g_WindowsFolder + "VARODORU.INI";
    WriteWholeFile(brand, "[General]\nLang=GEM\n");
    const ScopeExit removeBrand([&] { DeleteFileA(brand.c_str()); });
    discs->sdkInstalled = false;
    Drive().product = "Simulated BD-RE";
    Drive().forSystem = false;
    const std::string given = folder.Path().substr(0, folder.Path().size() - 1);
    const auto command = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = given.c_str()});
    dialog = driver::WaitForWindowWith(IDC_DISC_DEVICES);
    dialog[IDC_USE_OS_BURNING].Click();
    dialog[IDOK].Click();

    const driver::Window burn = driver::WaitForWindowWith(IDC_VOLUME_NAME);
    EXPECT_EQ(burn.Text(), "Disc brennen");
    EXPECT_EQ(burn[IDOK].Text(), "Brennen");
    burn[IDCANCEL].Click();
    ExpectStaysOpen(command);
}

Guarded<std::vector<std::string>> g_started;

HINSTANCE WINAPI NoteStart(HWND, const char* verb, const char* file, const char*, const char*, int)
{
    g_started->push_back(std::string(verb) + " " + file);
    return nullptr;
}

TEST_F(DiscRoutes, TheOutsideProgramIsRememberedAndGetsThePathsOnTheClipboard)
{
    const ImportPatch patch(Dll().Handle(), "ShellExecuteA", NoteStart);
    const std::string program = target / "Writer.exe";
    WriteWholeFile(program, "MZ");
    {
        const auto command = Open(Route::OutsideProgram);
        dialog[IDC_BROWSE_BURN_PROGRAM].Click();
        driver::ChooseFile(program);
        dialog[IDC_BURN_PROGRAM].WaitForText(program);
        ExpectStaysOpen(command);
    }

    const auto command = Open(Route::OutsideProgram);
    dialog[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "Please paste the backup log files to CDR-Writer program.");
    EXPECT_EQ(command.Result(), 1);

    std::vector<std::string> paths;
    for (const auto& [name, bytes] : files)
        paths.push_back(folder / name);
    EXPECT_THAT(FilesOnClipboard(), UnorderedElementsAreArray(paths));
    EXPECT_THAT(g_started.Copy(), ElementsAre("open " + program));
}

sim::Gate g_copies;

BOOL WINAPI CopyThroughGate(const char* from, const char* to, BOOL failIfExists)
{
    g_copies.Pass();
    return CopyFileA(from, to, failIfExists);
}

TEST_F(DiscRoutes, ACancelWhileStagingBurnsNothing)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const ImportPatch patch(Dll().Handle(), "CopyFileA", CopyThroughGate);
    const sim::Hold hold = g_copies.HoldAfter(2);
    const auto command = Open(Route::System);
    dialog[IDOK].Click();
    hold.WaitUntilReached();
    driver::WaitForWindowWith(IDC_FILE_COUNT)[IDCANCEL].Click();
    hold.Release();
    driver::AnswerBox(IDOK);

    ExpectStaysOpen(command);
    EXPECT_EQ(Drive().disc, sim::DiscState::Blank);
    EXPECT_THAT(FilesBelow(discs->BurningArea()), IsEmpty());
}

TEST_F(DiscRoutes, OnAKioskTheDrivePickerComesAndGoesByItself)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    WriteWholeFile(installation / "Panelix.ini", "[UserSetting]\r\nPanelix_model=2\r\n");
    const auto command = Open(Route::System);
    static std::atomic<int> s_pickers = 0;
    const auto count = [](int code, WPARAM first, LPARAM second) WINAPI {
        if (code == HCBT_DESTROYWND && driver::Window(reinterpret_cast<HWND>(first)).Text() == "Sel CD-ROM")
            ++s_pickers;
        return CallNextHookEx(nullptr, code, first, second);
    };
    const UniqueHook hook(SetWindowsHookExA(WH_CBT, count, nullptr, ui.Id()));

    dialog[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, kBurnt);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_EQ(s_pickers, 1);
}
} // namespace
