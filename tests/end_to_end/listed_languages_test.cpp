// A language file that lists a thousand further languages: the dialogs read the whole list as they open, and speak the
// last one when the brand names it.
#include "foundation/folders.h"
#include "foundation/profile.h"
#include "resources/resource.h"
#include "tests/end_to_end/end_to_end.h"

namespace
{
constexpr int kLanguages = 1'000;

class ListedLanguages : public EndToEnd
{
protected:
    ListedLanguages()
    {
        installation.ListLanguages(kLanguages);
        m_brand.WriteString("General", "Lang", "L" + std::to_string(kLanguages));
    }

    ~ListedLanguages() override { DeleteFileA(m_brand.Path().c_str()); }

private:
    const ProfileFile m_brand{g_WindowsFolder + "VARODORU.INI"};
};

TEST_F(ListedLanguages, TheHardDiskAndThePreparedCopyDialogOpenInTheLastOne)
{
    const auto hardDisk = Start(Backup2Command::HDDialog, Backup2HDData{.span = {}});
    const driver::Window dialog = driver::WaitForWindowWith(IDC_CAMERA_LIST);
    EXPECT_EQ(dialog.Text(), "Backup 1000");
    dialog[IDCANCEL].Click();
    EXPECT_EQ(hardDisk.Result(), 0);

    const KL_FileRecord record = local.Record(local.Add({.start = sim::At("2021-04-09 10:05")}));
    Dll().UseCameras(local);
    ASSERT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE}), 1);
    const auto copy = Start(BackupCommand::CopyDialog,
                            BackupCopyData{.count = 1, .targetFolder = target.Path().c_str(), .records = &record});
    const driver::Box success = driver::WaitForBox();
    EXPECT_EQ(driver::Window(GetWindow(success.window.Handle(), GW_OWNER)).Text(), "Copying 1000");
    success.Answer();
    EXPECT_EQ(copy.Result(), 1);
    EXPECT_EQ(Give(BackupCommand::Release), 1);
}
} // namespace
