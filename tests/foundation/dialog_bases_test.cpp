#include "foundation/dialogs/language_dialog.h"

#include "foundation/controls/color_static.h"
#include "foundation/controls/progress_bar.h"
#include "foundation/text.h"
#include "framework/application.h"
#include "framework/controls.h"
#include "framework/drawing.h"
#include "resources/resource.h"
#include "simulator/support/files.h"
#include "simulator/support/import_patch.h"
#include "simulator/support/wait_until.h"
#include "tests/support/foreign_sender.h"

#include <gtest/gtest.h>

#include <htmlhelp.h>

namespace
{
constexpr int kFrench = 3;
constexpr int kHebrew = 11;
constexpr Message<> kShown{WM_APP};
constexpr Message<int> kStep{WM_APP + 1};

/// Runs a check inside its modal loop, and is then cancelled by Escape.
class ProbeDlg : public KL_ThreadLanguageDlg
{
public:
    explicit ProbeDlg(int language, HWND parent = nullptr, UINT templateId = IDD_ADVANCED_SETTINGS)
        : KL_ThreadLanguageDlg(templateId, parent, language)
    {
        MapMessage(kShown, [this] {
            m_check();
            PostMessageA(Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
        });
        MapMessage(kStep, [this](int step, LPARAM) {
            steps.push_back(step);
            answered = steps.size();
        });
    }

    int Run(std::function<void()> check)
    {
        m_check = std::move(check);
        return DoModal();
    }

    using KL_ThreadLanguageDlg::DDX_Option;
    using KL_ThreadLanguageDlg::StartThread;
    using KL_ThreadLanguageDlg::TranslateMenu;
    using KL_ThreadLanguageDlg::Wait;

    /// What the worker does.
    std::function<void(ProbeDlg&)> work;
    /// Of the messages that were answered, in their order.
    std::vector<int> steps;
    std::atomic<size_t> answered = 0;

private:
    void DoDataExchange() override
    {
        DDX_Texts({{kCaption, IDS_BACKUP},
                   {IDOK, IDS_OK},
                   {IDCANCEL, IDS_CANCEL},
                   {IDC_INCLUDE_DATABASES, IDS_ERROR},
                   {IDC_INFORMATION_GROUP, IDS_INFORMATION}});
    }

    void OnInitDialog() override { Post(kShown); }

    void Thread_Body() override { work(*this); }

    std::function<void()> m_check;
};

class DialogBases : public testing::Test
{
protected:
    DialogBases()
    {
        WriteWholeFile(m_folder / kLanguageFileName, R"(<Texts>
            <IDS_BACKUP><EN>Save</EN><FRA>Sauvegarde</FRA></IDS_BACKUP>
            <IDS_OK><EN>Go</EN><FRA></FRA></IDS_OK></Texts>)");
    }
    ~DialogBases() override { g_ModuleFolder = m_realFolder; }

    TempFolder m_folder;
    std::string m_realFolder = std::exchange(g_ModuleFolder, m_folder.Path());
};

TEST_F(DialogBases, TextsComeFromTheLanguageThenEnglishThenTheStringTableThenTheTemplate)
{
    ProbeDlg dialog(kFrench);
    const int result = dialog.Run([&] {
        EXPECT_TRUE(dialog.IsVisible());
        EXPECT_EQ(dialog.Text(), "Sauvegarde");
        EXPECT_EQ(dialog.Item(IDOK).Text(), "Go");
        EXPECT_EQ(dialog.Item(IDC_INCLUDE_DATABASES).Text(), "Error");
        EXPECT_EQ(dialog.Item(IDCANCEL).Text(), "Cancel");
        EXPECT_EQ(dialog.Item(IDOK).Font(), dialog.GetLanguage()->GetFont());
        EXPECT_EQ(dialog.ExStyle() & kMirroredStyles, 0U);
    });
    EXPECT_EQ(result, IDCANCEL);

    WriteWholeFile(m_folder / kLanguageFileName, "<Texts><IDS_BACKUP>");
    dialog.Run([&] {
        EXPECT_EQ(dialog.Text(), "Backup");
        EXPECT_EQ(dialog.Item(IDC_INCLUDE_DATABASES).Text(), "Error");
    });
}

TEST_F(DialogBases, HebrewMirrorsTheDialogAndItsRowsOfOptions)
{
    for (const int language : {kFrench, kHebrew})
    {
        ProbeDlg dialog(language);
        dialog.Run([&] {
            dialog.DDX_Option({{{IDC_INCLUDE_DATABASES}, OptionLayout::CheckBox}, {{IDOK}, OptionLayout::Label}});
            const WindowRef box = dialog.Item(IDC_INCLUDE_DATABASES);
            const RECT first = box.ScreenRect();
            const RECT second = dialog.Item(IDOK).ScreenRect();
            EXPECT_EQ(Width(first), box.MeasureText(box.Font()).cx + 24);
            EXPECT_EQ(language == kHebrew ? first.left - second.right : second.left - first.right, 6);
            EXPECT_EQ(box.ExStyle() & kMirroredStyles, language == kHebrew ? kMirroredStyles : 0);
        });
    }
}

TEST_F(DialogBases, WhileItWaitsForItsWorkerItAnswersWhatOtherThreadsSend)
{
    std::optional<ForeignSender> first;
    std::optional<ForeignSender> second;
    ProbeDlg dialog(kFrench);
    std::atomic<bool> holding = false;
    // Each of its steps ends only once the dialog has answered a message that another thread sent it meanwhile.
    dialog.work = [&](ProbeDlg& self) {
        {
            const LockGuard lock(self.Thread_Lock());
            holding = true;
            (void)WaitUntil([&] { return self.answered >= 1; }, INFINITE);
        }
        self.Wait({});
        (void)WaitUntil([&] { return self.answered >= 2; }, INFINITE);
    };
    dialog.Run([&] {
        first.emplace(dialog.Handle(), kStep.id, 1);
        dialog.StartThread(0, false);
        ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));
        EXPECT_TRUE(LockGuard(dialog.Thread_Lock(), kDeadline));

        second.emplace(dialog.Handle(), kStep.id, 2);
        dialog.Stop_Thread(kDeadline, false);
        EXPECT_FALSE(dialog.Is_Running());
    });
    EXPECT_EQ(dialog.steps, (std::vector<int>{1, 2}));
}

TEST_F(DialogBases, TheOwnerIsDisabledMeanwhileAndKeysCannotPressADisabledButton)
{
    ProbeDlg outer(kFrench);
    outer.Run([&] {
        EXPECT_EQ(HandleOfHostWindow(static_cast<Window*>(&outer)), outer.Handle());
        ProbeDlg inner(kFrench, outer.Item(IDOK).Handle());
        const int result = inner.Run([&] {
            EXPECT_FALSE(outer.IsEnabled());
            inner.Item(IDOK).Enable(false);
            inner.Send(WM_COMMAND, IDOK);
            outer.Send(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(outer.IsEnabled());
        EXPECT_FALSE(outer.HasEnded());
    });
}

TEST_F(DialogBases, BoxesAndMenusSpeakTheDialogsLanguage)
{
    static std::vector<std::string> boxes;
    struct Box
    {
        static int WINAPI Record(HWND, LPCSTR text, LPCSTR caption, UINT type)
        {
            boxes.push_back(
                Format("%s|%s|%s", text, caption, type & MB_RTLREADING ? "right to left" : "left to right"));
            return IDOK;
        }
    };
    const ImportPatch patch(ModuleInstance(), "MessageBoxA", Box::Record);
    constexpr UINT kItem = 5;
    for (const int language : {kFrench, kHebrew})
    {
        ProbeDlg dialog(language);
        dialog.Run([&] {
            dialog.MessageBoxIds(IDS_BACKUP, IDS_OK);
            // Without an owner, the caption is the module's name.
            ::LangMessageBox(dialog.GetLanguage(), nullptr, "text", "unused");

            const UniqueMenu menu(CreatePopupMenu());
            AppendMenuA(menu.Get(), MF_STRING | MF_CHECKED, kItem, "template");
            dialog.TranslateMenu(menu.Get(), {{kItem, IDS_BACKUP}, {kItem + 1, IDS_OK}});
            char text[MAX_PATH] = "";
            GetMenuStringA(menu.Get(), kItem, text, sizeof text, MF_BYCOMMAND);
            EXPECT_STREQ(text, language == kFrench ? "Sauvegarde" : "Save");
            EXPECT_EQ(GetMenuState(menu.Get(), kItem, MF_BYCOMMAND) & MF_CHECKED, UINT{MF_CHECKED});
        });
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"Sauvegarde|Go|left to right", "text|KLBackup|left to right",
                                               "Save|Go|right to left", "text|KLBackup|right to left"}));
}

TEST_F(DialogBases, AnExplanationGoesToHtmlHelpInTheLanguagesFace)
{
    static std::string shown;
    struct Help
    {
        static HWND WINAPI Record(HWND, LPCSTR, UINT, DWORD_PTR data)
        {
            const auto& popup = *reinterpret_cast<HH_POPUP*>(data);
            shown.append(popup.pszText).append("|").append(popup.pszFont);
            return nullptr;
        }
    };
    const ImportPatch patch(ModuleInstance(), "HtmlHelpA", Help::Record);
    ProbeDlg dialog(kFrench);
    dialog.Run([&] {
        dialog.ShowExplainText("");
        dialog.ShowExplain(IDS_BACKUP);
    });
    EXPECT_EQ(shown, "Sauvegarde|Arial, 9, , , ");
}

TEST_F(DialogBases, TheProgressBarShowsItsShareInTextAndPaint)
{
    ProbeDlg dialog(kFrench, nullptr, IDD_PERCENT);
    dialog.Run([&] {
        KLProgressCtrl bar;
        bar.Attach(dialog.Item(IDC_PROGRESS).Handle());
        bar.ShowPercent();
        bar.SetRange(0, 0);
        EXPECT_EQ(bar.Text(), "100 %");

        bar.SetText("Copy");
        bar.SetRange(0, 2'000'000'000);
        bar.SetPos(500'000'000);
        EXPECT_EQ(bar.Text(), "Copy 25 %");

        const WindowDC dc(bar.Handle());
        const int filled = Width(bar.ClientRect()) / 4;
        EXPECT_EQ(GetPixel(dc.Get(), filled - 1, 0), RGB(120, 120, 255));
        EXPECT_EQ(GetPixel(dc.Get(), 0, 2), RGB(116, 116, 251));
        EXPECT_EQ(GetPixel(dc.Get(), filled, 0), GetSysColor(COLOR_WINDOW));
    });
}

TEST_F(DialogBases, ALegendPaintsAShadedSquareBeforeItsText)
{
    ProbeDlg dialog(kFrench, nullptr, IDD_BACKUP_TO_DISC);
    dialog.Run([&] {
        CRectColorStatic legend;
        legend.Attach(dialog.Item(IDC_USED_LEGEND).Handle());
        legend.SetRectColor({120, 120, 255});
        EXPECT_EQ(legend.Style() & SS_TYPEMASK, UINT{SS_OWNERDRAW});

        const WindowDC dc(legend.Handle());
        const int side = Height(legend.ClientRect());
        EXPECT_EQ(GetPixel(dc.Get(), side - 1, 0), RGB(120, 120, 255));
        EXPECT_EQ(GetPixel(dc.Get(), 0, 3), RGB(116, 116, 251));
        EXPECT_EQ(GetPixel(dc.Get(), side, 0), GetSysColor(COLOR_BTNFACE));
    });
}
} // namespace
