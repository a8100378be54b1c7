// What keeps a burn from starting. None of it ends in success, and none of it spoils a blank disc.
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/discs/fixture.h"

using namespace testing;
using sim::DiscState;

namespace
{
using DiscRefusals = DiscTest;

TEST_F(DiscRefusals, WithoutAFolderNothingIsShown)
{
    EXPECT_EQ(Give(BackupCommand::BurnFolder, BackupBurnData{.folder = nullptr}), 0);
    EXPECT_EQ(Give(BackupCommand::BurnFolder, BackupBurnData{.folder = ""}), 0);
}

TEST_F(DiscRefusals, WithoutADriveNothingIsOffered)
{
    discs->drives.clear();
    const auto command = Open();
    for (const int control : {IDOK, IDC_USE_DISC, IDC_DISC_DEVICES, IDC_USE_OS_BURNING, IDC_ERASE_DISC})
        EXPECT_FALSE(dialog[control].IsEnabled()) << control;
    dialog.Press(VK_RETURN);
    ExpectStaysOpen(command);
}

TEST_F(DiscRefusals, TheSdkEjectsAFullDiscAndWaitsForABlankOne)
{
    Drive().disc = DiscState::Full;
    const auto command = Open(Route::Sdk);
    dialog[IDOK].Click();
    driver::Window waiting = driver::WaitForWindow(kWaitingTitle);
    EXPECT_EQ(waiting[IDC_INSERT_DISC_PROMPT].Text(), "Please insert a writable disc.");
    driver::Await("the ejection", [&] { return discs->Drive(discs.Letter())->disc == DiscState::Absent; });
    waiting[IDCANCEL].Click();

    dialog[IDOK].Click();
    waiting = driver::WaitForWindow(kWaitingTitle);
    discs->InsertBlankDisc(discs.Letter());
    CloseSdkBurn(BurnComponent::kDoneText);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
}

TEST_F(DiscRefusals, ABusyDrive)
{
    Drive().busy = true;
    const auto command = Open(Route::Sdk);
    dialog[IDOK].Click();
    const driver::Box box = driver::AnswerBox();
    EXPECT_EQ(box.caption + ": " + box.text, "Warning: Device was busy.");
    ExpectStaysOpen(command);
}

TEST_F(DiscRefusals, ADriveThatOnlyTheDiscInterfaceKnowsIsRefusedForAnSdkBurn)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    discs->drives.push_back({.letter = 'Y', .product = "Simulated BD-RE", .forSdk = false, .forSystem = false});
    const auto command = Open(Route::Sdk);
    driver::Combo(dialog[IDC_DISC_DEVICES]).Select("Y:\\ [ Simulated BD-RE");
    dialog[IDOK].Click();
    const driver::Box box = driver::AnswerBox();
    EXPECT_EQ(box.caption + ": " + box.text,
              "Error: The burning software cannot use this drive. Please choose another one.");
    ExpectStaysOpen(command);
    EXPECT_THAT(ContentsOf(discs->DiscFolder('Y')), IsEmpty());
}

TEST_F(DiscRefusals, TheSystemsBurningWaitsForNoDiscFromTheSdkOnADriveThatItDoesNotKnow)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    Drive().product = "Simulated BD-RE";
    Drive().forSdk = Drive().forSystem = false;
    const auto command = Open(Route::Sdk);
    dialog[IDC_USE_OS_BURNING].Click();
    dialog[IDOK].Click();
    driver::WaitForWindow("CD Burning")[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().caption, "Congratulation");
    driver::AnswerBox();
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(DiscHoldsTheFolder());
}

TEST_F(DiscRefusals, TheSystemIsNotGivenADiscWithoutRoom)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const std::pair<DiscState, bool> cases[] = {
        {DiscState::Absent, true}, {DiscState::Full, true}, {DiscState::Full, false}};
    for (const auto& [disc, forBurnerObject] : cases)
    {
        Drive().disc = disc;
        Drive().forBurnerObject = forBurnerObject;
        const auto command = Open(Route::System);
        dialog[IDOK].Click();
        EXPECT_EQ(driver::AnswerBox().text, "Please insert a disc that has enough space to burn the files.");
        ExpectStaysOpen(command);
    }
}

TEST_F(DiscRefusals, WithoutABurningAreaNothingIsStagedInTheRoot)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    discs->hasBurningArea = false;
    const auto command = Open(Route::System);
    dialog[IDOK].Click();
    ExpectStaysOpen(command);
    EXPECT_FALSE(PathExists("\\Backup1.db"));
    EXPECT_THAT(discs.Calls(), IsEmpty());
}

TEST_F(DiscRefusals, AFolderInsideTheBurningAreaIsNotClearedAway)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const std::string inside = discs->BurningArea() + "Evidence\\";
    WriteWholeFile(inside + "only.avi", "copy");
    const auto command = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = inside.c_str()});
    dialog = driver::WaitForWindow(kTitle);
    dialog[IDC_USE_OS_BURNING].Click();
    dialog[IDOK].Click();
    ExpectStaysOpen(command);
    EXPECT_EQ(ReadWholeFile(inside + "only.avi"), "copy");
}

std::atomic<uint64_t> g_freeBytes;

BOOL WINAPI ReportFreeBytes(const char*, ULARGE_INTEGER* forCaller, ULARGE_INTEGER* total, ULARGE_INTEGER* onVolume)
{
    forCaller->QuadPart = total->QuadPart = onVolume->QuadPart = g_freeBytes;
    return TRUE;
}

TEST_F(DiscRefusals, StagingNeedsAGigabyteBesideTheFiles)
{
    SKIP_WITHOUT_SYSTEM_BURNING();
    const ImportPatch patch(Dll().Handle(), "GetDiskFreeSpaceExA", ReportFreeBytes);
    constexpr uint64_t kGigabyte = 1 << 30;
    uint64_t needed = kGigabyte;
    for (const auto& [name, bytes] : files)
        needed += bytes.size();

    const std::pair<uint64_t, const char*> cases[] = {
        {kGigabyte - 1, "At least 1GB of free space is required for buffer ( C:\\ )."},
        {needed - 1, "The free space must be at least 2 times of the size to be backup."},
        {needed, "Burn process completed sucessfully."},
    };
    const auto command = Open(Route::System);
    for (const auto& [freeBytes, text] : cases)
    {
        g_freeBytes = freeBytes;
        dialog[IDOK].Click();
        EXPECT_EQ(driver::AnswerBox().text, text);
    }
    EXPECT_EQ(command.Result(), 1);
}

TEST_F(DiscRefusals, ASourcePathTooLongForTheSdkFailsBeforeAnythingIsWritten)
{
    constexpr size_t kTooLong = 252;
    const std::string name = "\\" + std::string(100, 'n');
    Add(std::string(kTooLong - folder.Path().size() - name.size(), 'f') + name, "long");
    const auto command = Open(Route::Sdk);
    dialog[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "Fail !");
    ExpectStaysOpen(command);
    EXPECT_EQ(Drive().disc, DiscState::Blank);
}
} // namespace
