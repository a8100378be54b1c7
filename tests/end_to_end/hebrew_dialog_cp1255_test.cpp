/*
 * Opens the hard disk dialog in Hebrew, reads its caption, the header of its camera list and its
 * OK button, notes whether it is laid out from right to left, and cancels it. The test repeats
 * this with no language file written, with an incomplete one and with a broken one, and compares
 * what was shown each time.
 */
#include "resources/resource.h"
#include "tests/end_to_end/end_to_end.h"

#include <commctrl.h>

namespace
{
constexpr int kHebrew = 11;
// Both styles have to be set: one mirrors the layout, the other the reading order of the text.
constexpr DWORD kMirrored = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;

class HebrewDialog : public EndToEnd
{
protected:
    struct Shown
    {
        std::string caption;
        std::string header;
        std::string ok;
        bool mirrored;

        bool operator==(const Shown&) const = default;
        // GoogleTest finds this by its name and prints a failed comparison with it, instead of raw
        // bytes.
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            *out << shown.caption << " | " << shown.header << " | " << shown.ok
                 << (shown.mirrored ? " | mirrored" : "");
        }
    };

    Shown Open()
    {
        const driver::RunningCall command = Start(Backup2Command::HDDialog, block);
        const driver::Window dialog = driver::WaitForWindowWith(IDC_CAMERA_LIST);
        char header[MAX_PATH] = "";
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT;
        column.pszText = header;
        column.cchTextMax = sizeof header;
        dialog[IDC_CAMERA_LIST].Send(LVM_GETCOLUMNA, 0, &column);
        const auto mirrored = [](const driver::Window& window) {
            return (GetWindowLongA(window.Handle(), GWL_EXSTYLE) & kMirrored) == kMirrored;
        };
        // A single window of the three that is not mirrored makes the whole answer false.
        Shown shown{dialog.Text(), header, dialog[IDOK].Text(),
                    mirrored(dialog) && mirrored(dialog[IDC_CAMERA_LIST]) && mirrored(dialog[IDOK])};
        dialog[IDCANCEL].Click();
        // Waits for the command to end, so that the next case starts with no dialog open.
        command.Result();
        return shown;
    }

    Backup2HDData block{.language = kHebrew, .span = {}};
};
} // namespace

TEST_F(HebrewDialog, ReadsFromRightToLeftInItsOwnTextsOrElseInTheFallbacks)
{
    // The expected Hebrew texts are bytes of this code page and would not match under another.
    ASSERT_EQ(GetACP(), 1255U);
    const std::string languageFile = installation / "KLBackup.xml";
    const struct
    {
        const char* file;
        Shown shown;
    } cases[] = {
        {nullptr, {"\xE2\xE9\xE1\xE5\xE9", "\xEE\xF6\xEC\xEE\xE5\xFA", "\xE0\xE9\xF9\xE5\xF8", true}},
        // The file's English caption, the string table's header and the template's button; a broken file leaves only
        // the last two, from left to right.
        {"<Texts><IDS_BACKUP><EN>Save</EN><HEB></HEB></IDS_BACKUP></Texts>", {"Save", "Camera(s)", "OK", true}},
        {"<Texts><IDS_BACKUP>", {"Backup to HDD", "Camera(s)", "OK", false}},
    };
    for (const auto& one : cases)
    {
        // Null leaves the installation as it is. That case must come first, since a file once
        // written stays for the cases after it.
        if (one.file)
            WriteWholeFile(languageFile, one.file);
        EXPECT_EQ(Open(), one.shown) << "case " << &one - cases;
    }
}
