// What the module does by the Windows that it runs on. This file runs with Wine's own Windows 7, and once more with
// Windows 2000 and with XP reported: before XP there is no system burning, and no disc-interface library to ask.
#include "tests/end_to_end/backup_dialog.h"
#include "tests/end_to_end/discs/fixture.h"

namespace
{
using OlderWindows = DiscTest;
class OlderWindowsBackup : public Backup
{
protected:
    const sim::SimulatedDiscs& discs = Discs();
};

TEST_F(OlderWindows, OnlyFromXPOnIsTheSystemsBurningOfferedAndTheLibraryAsked)
{
    discs->sdkInstalled = false;
    const auto command = Open();
    EXPECT_EQ(dialog[IDC_USE_OS_BURNING].IsEnabled(), SystemBurnsDiscs());
    EXPECT_EQ(discs->questions > 0, SystemBurnsDiscs());
    // Where the library is asked, it names the drive and measures its disc.
    const std::string drive = SystemBurnsDiscs() ? "Simulated DVD-RW : 4.38 GB" : "DVD Device : 4.70 GB";
    EXPECT_THAT(driver::Combo(dialog[IDC_DISC_DEVICES]).Items(),
                testing::ElementsAre(Drive().Root() + " [ " + drive + " ]"));
    ExpectStaysOpen(command);
}

TEST_F(OlderWindows, ACdRomDriveUnknownToTheSdkIsARecorderWhereNothingCanBeAsked)
{
    Drive().deviceType = FILE_DEVICE_CD_ROM;
    Drive().forSdk = Drive().forBurnerObject = Drive().forQueryObject = Drive().forSystem = false;
    EXPECT_EQ(Give(BackupCommand::HasBurner), SystemBurnsDiscs() ? 0 : 1);

    const auto command = Open();
    const std::vector<std::string> recorders = {Drive().Root() + " [ CD Device : 650 MB ]"};
    EXPECT_EQ(driver::Combo(dialog[IDC_DISC_DEVICES]).Items(),
              SystemBurnsDiscs() ? std::vector<std::string>{} : recorders);
    EXPECT_EQ(dialog[IDC_USE_DISC].IsEnabled(), !SystemBurnsDiscs());
    EXPECT_EQ(discs->questions > 0, SystemBurnsDiscs());
    ExpectStaysOpen(command);
}

TEST_F(OlderWindowsBackup, TheBackupDialogOffersTheSystemsBurningOnlyFromXPOn)
{
    local.Add({.start = At("10:05")});
    Prepare(local);
    const auto command = OpenWithHour();
    EXPECT_TRUE(backup[IDC_USE_DISC].IsEnabled());
    EXPECT_EQ(backup[IDC_USE_OS_BURNING].IsEnabled(), SystemBurnsDiscs());
    EXPECT_EQ(discs->questions > 0, SystemBurnsDiscs());
}
} // namespace
