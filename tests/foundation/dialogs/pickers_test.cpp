#include "foundation/current_directory.h"
#include "foundation/dialogs/file_dialog.h"
#include "foundation/dialogs/folder_dialog.h"
#include "foundation/folder_listing.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/thread_queue.h"
#include "simulator/support/files.h"

#include <atomic>
#include <dlgs.h>
#include <gmock/gmock.h>
#include <memory>

namespace
{
class Pickers : public testing::Test
{
protected:
    driver::RunningCall Show(KL_FileDlg& dialog)
    {
        return m_ui.Start([&] { return dialog.DoModal(); });
    }

    driver::RunningCall Show(CDirDialog& dialog)
    {
        return m_ui.Start([&] { return dialog.DoBrowse(m_ui.Window().Handle()); });
    }

    TempFolder m_folder;
    driver::UiThread m_ui;
    KL_FileDlg m_save{FilePurpose::Save, "Log|*.lq|Text|*.txt|", m_ui.Window().Handle()};
};

TEST_F(Pickers, TheSavedNameCarriesTheSelectedTypeAndTheCurrentDirectoryStays)
{
    const std::string before = CurrentDirectory();
    const auto call = Show(m_save);
    const driver::Window picker = driver::WaitForFilePicker();
    driver::NameBoxOf(picker).Type("failed.lq");
    driver::Combo(picker[cmb1]).Select(1);
    driver::NameBoxOf(picker).WaitForText("failed.txt");

    driver::ChooseFile(m_folder / "failed");
    EXPECT_EQ(call.Result(), IDOK);
    EXPECT_EQ(m_save.GetPathName(), m_folder / "failed.txt");
    EXPECT_EQ(CurrentDirectory(), before);
}

TEST_F(Pickers, OverwritingIsAskedAboutForTheCompletedName)
{
    WriteWholeFile(m_folder / "failed.lq", "earlier");
    const auto call = Show(m_save);
    driver::ChooseFile(m_folder / "failed.log");
    driver::AnswerBox(IDNO);

    driver::ChooseFile(m_folder / "failed");
    driver::AnswerBox(IDYES);
    EXPECT_EQ(call.Result(), IDOK);
    EXPECT_EQ(m_save.GetPathName(), m_folder / "failed.lq");
}

TEST_F(Pickers, AFileIsOpenedOrThePickerCancelled)
{
    WriteWholeFile(m_folder / "Burn.EXE", "");
    KL_FileDlg open(FilePurpose::Open, "Program|*.exe|", nullptr);
    const auto chosen = Show(open);
    driver::ChooseFile(m_folder / "Burn.EXE");
    EXPECT_EQ(chosen.Result(), IDOK);
    EXPECT_EQ(open.GetPathName(), m_folder / "Burn.EXE");

    const auto cancelled = Show(open);
    driver::WaitForFilePicker().Close();
    EXPECT_EQ(cancelled.Result(), IDCANCEL);
}

void SetLogonShell(const std::string& shell)
{
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)", "Shell", REG_SZ,
                    shell.c_str(), shell.size() + 1);
}

// Hooks see only what comes from the devices, not what the driver posts. A key goes wherever the focus is when it is
// read, and the display may still move the focus after an activation, so the key waits until the focus has settled.
// A thread reads posted messages before input, so the driver's next step would overtake a key that is still queued
// (and could move the focus from under it): the strike ends only once the key has been read.
void Strike(const driver::Window& control, BYTE key)
{
    const HWND window = control.Handle();
    const HWND root = GetAncestor(window, GA_ROOT);
    driver::Await("the focus on the control", [&] {
        control.RunOnItsThread([window, root] {
            SetForegroundWindow(root);
            SetFocus(window);
        });
        control.Settle();
        GUITHREADINFO focus{};
        focus.cbSize = sizeof focus;
        return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &focus) && focus.hwndFocus == window &&
               GetForegroundWindow() == root;
    });
    control.RunOnItsThread([key] {
        keybd_event(key, 0, 0, 0);
        keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    });
    // The key may close the control's window, but its thread goes on.
    driver::Await("the key to be read", [thread = GetWindowThreadProcessId(window, nullptr)] {
        // Shared, as the look may still be taken after a wait that timed out.
        const auto keyQueued = std::make_shared<std::atomic<bool>>(true);
        const auto look = [keyQueued] { *keyQueued = (HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY) != 0; };
        return driver::PassThroughQueue(thread, kDeadline, look) && !*keyQueued;
    });
}

// The cursor is put there on the control's thread, whose display then drops its older news of where the cursor was:
// from another thread, a late report could put it back before the buttons go down.
void ClickWithDevice(const driver::Window& control, DWORD down, DWORD up)
{
    const RECT bounds = control.Bounds();
    control.RunOnItsThread([bounds, down, up] {
        SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        mouse_event(down, 0, 0, 0, 0);
        mouse_event(up, 0, 0, 0, 0);
    });
}

TEST_F(Pickers, OnlyTheKioskShellTakesKeysAndTheRightButtonAway)
{
    const ScopeExit restore([] { SetLogonShell("explorer.exe"); });
    {
        SetLogonShell("C:\\Recorder\\PANELIX.exe /start");
        const auto call = Show(m_save);
        const driver::Window picker = driver::WaitForFilePicker();
        const driver::Window name = driver::NameBoxOf(picker);
        Strike(picker[IDCANCEL], VK_SPACE);
        ClickWithDevice(name, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        // Input keeps its order, so once the letter is there, neither has closed the picker or opened a menu.
        Strike(name, 'A');
        name.WaitForText("a");
        ClickWithDevice(picker[IDOK], MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        EXPECT_EQ(call.Result(), IDOK);
        EXPECT_THAT(m_save.GetPathName(), testing::EndsWith("\\a.lq"));
    }

    SetLogonShell("C:\\Recorder\\NotPanelix.exe");
    const auto call = Show(m_save);
    const driver::Window picker = driver::WaitForFilePicker();
    ClickWithDevice(driver::NameBoxOf(picker), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    driver::WaitForMenu().Dismiss();
    Strike(picker[IDCANCEL], VK_SPACE);
    EXPECT_EQ(call.Result(), IDCANCEL);
}

TEST_F(Pickers, TheFolderPickerOpensAtItsInitialFolderAndKeepsToItsRules)
{
    CreateFolders(m_folder / "Evidence");
    // Wine finds an initial folder only while its access time stands still, as that of an old and listed one does.
    ListFolder("C:\\users");
    CDirDialog dialog(" C:\\users\\ ", {.roots = false});
    const auto unchanged = Show(dialog);
    driver::WaitForFolderPicker()[IDOK].Click();
    EXPECT_TRUE(unchanged.Result());
    EXPECT_EQ(dialog.SelectedFolder(), "C:\\users");

    const auto changed = Show(dialog);
    const driver::Window picker = driver::WaitForFolderPicker();
    driver::SelectFolder(picker, "C:\\");
    EXPECT_FALSE(picker[IDOK].IsEnabled());
    driver::ChooseFolder(m_folder / "Evidence");
    EXPECT_TRUE(changed.Result());
    EXPECT_EQ(dialog.SelectedFolder(), m_folder / "Evidence");
}

TEST_F(Pickers, ACancelledFolderPickerIsToldFromOneThatNeverAppeared)
{
    CDirDialog dialog;
    const auto call = Show(dialog);
    driver::WaitForFolderPicker()[IDCANCEL].Click();
    EXPECT_FALSE(call.Result());
    EXPECT_TRUE(dialog.WasShown());

    dialog.SetRootFolder(m_folder / "missing");
    EXPECT_FALSE(Show(dialog).Result());
    EXPECT_FALSE(dialog.WasShown());
}
} // namespace
