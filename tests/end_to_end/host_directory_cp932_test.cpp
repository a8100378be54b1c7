// The host's current directory, as long as its code page lets it be: the module changes it for a moment at most.
#include "foundation/wide_text.h"
#include "tests/end_to_end/backup_dialog.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace
{
std::wstring WideCurrentDirectory()
{
    wchar_t folder[MAX_PATH] = L"";
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    return {folder, length < MAX_PATH ? length : 0};
}

class HostDirectory : public Backup
{
protected:
    HostDirectory()
    {
        // 表 is written 95 5C, so the folder's name fits in wide characters and not in MAX_PATH ANSI bytes; the code
        // page has no letter א at all.
        CreateDirectoryW(m_hosts.c_str(), nullptr);
        SetCurrentDirectoryW(m_hosts.c_str());
    }

    ~HostDirectory() override
    {
        SetCurrentDirectoryW(m_before.c_str());
        RemoveDirectoryW(m_hosts.c_str());
    }

    void ExpectTheHostsFolder(const char* when) const { EXPECT_TRUE(WideCurrentDirectory() == m_hosts) << when; }

    TempFolder logs;
    const std::wstring m_before = WideCurrentDirectory();
    const std::wstring m_hosts = AnsiToWide(logs.Path()) + std::wstring(125, L'\u8868') + L'\u05D0';
};

TEST_F(HostDirectory, IsTheHostsLongFolderAfterLoadingWhileTheBackupDialogIsOpenAndAfterPickersAndAResume)
{
    ASSERT_EQ(GetACP(), 932U);
    ASSERT_TRUE(WideCurrentDirectory() == m_hosts);
    ASSERT_GT(WideToAnsi(m_hosts).size(), size_t{MAX_PATH});

    Dll();
    ExpectTheHostsFolder("after loading");

    sim::Recorder& remote = system.AddRecorder();
    const Recordings chosen = {remote.Add({.start = At("10:05"), .size = 100'000}),
                               remote.Add({.start = At("10:10"), .size = 100'000})};
    Prepare(remote);
    const auto command = OpenWithHour();
    ExpectTheHostsFolder("with the Backup dialog open on its remembered folder");

    remote.faults->loseConnectionAfter = 50'000;
    ClickOK();
    // The system's language is Japanese, and so are the texts.
    EXPECT_THAT(driver::AnswerBox(IDYES).text, StartsWith("2 "));
    driver::ChooseFile(logs / "lost.lq");
    driver::Await("the fail log", [&] { return PathExists(logs / "lost.lq"); });
    ExpectTheHostsFolder("after the fail log was saved where the user chose");

    backup[IDC_RESUME].Click();
    driver::ChooseFile(logs / "lost.lq");
    EXPECT_THAT(driver::AnswerBox().text, HasSubstr(folder));
    ExpectSaved(folder, chosen, {"Backup1.db"});
    ExpectTheHostsFolder("after the resume, which looked for the backup's folder");

    backup[IDCANCEL].Click();
    EXPECT_EQ(command.Result(), 0);
}
} // namespace
