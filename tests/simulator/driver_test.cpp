// Every dialog test trusts that the driver's input arrives as a user's would, and has arrived when the call returns.
#include "foundation/text.h"
#include "simulator/driver/driver.h"
#include "simulator/support/files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
enum Control
{
    kList = 100,
    kTree,
    kCombo,
    kPicker,
    kEdit,
    kCheck,
    kAsk,
    kMenuItem,
};

Guarded<std::vector<std::string>> g_heard;

HWND AddControl(HWND dialog, int id, const char* type, DWORD style)
{
    constexpr int kHeight = 50;
    return CreateWindowExA(0, type, "", WS_CHILD | WS_VISIBLE | style, 0, (id - kList) * kHeight, 200, kHeight, dialog,
                           reinterpret_cast<HMENU>(id), nullptr, nullptr);
}

void AddControls(HWND dialog)
{
    SetWindowTextA(dialog, "Probe");
    const HWND list = AddControl(dialog, kList, WC_LISTVIEWA, LVS_REPORT | LVS_NOCOLUMNHEADER);
    const HWND tree = AddControl(dialog, kTree, WC_TREEVIEWA, 0);
    const HWND combo = AddControl(dialog, kCombo, WC_COMBOBOXA, CBS_DROPDOWNLIST);
    AddControl(dialog, kPicker, DATETIMEPICK_CLASSA, 0);
    AddControl(dialog, kEdit, WC_EDITA, 0);
    AddControl(dialog, kCheck, WC_BUTTONA, BS_AUTOCHECKBOX);
    AddControl(dialog, kAsk, WC_BUTTONA, 0);

    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 150;
    ListView_InsertColumn(list, 0, &column);
    TVINSERTSTRUCTA node{};
    for (int i = 0; i < 9; ++i)
    {
        std::string text = Format("item %d", i);
        LVITEMA row{};
        row.mask = LVIF_TEXT;
        row.iItem = i;
        row.pszText = text.data();
        ListView_InsertItem(list, &row);
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        node.item.mask = TVIF_TEXT;
        node.item.pszText = text.data();
        if (i < 2)
            node.hParent = TreeView_InsertItem(tree, &node);
    }
}

void OnNotify(HWND dialog, const NMHDR& notice)
{
    LVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    if (notice.idFrom == kList && notice.code == NM_RCLICK)
    {
        const UniqueMenu menu(CreatePopupMenu());
        AppendMenuA(menu.Get(), 0, kMenuItem + 1, "Other");
        AppendMenuA(menu.Get(), 0, kMenuItem, "Wanted");
        TrackPopupMenu(menu.Get(), 0, hit.pt.x, hit.pt.y, 0, dialog, nullptr);
    }
    ScreenToClient(notice.hwndFrom, &hit.pt);
    if (notice.idFrom == kList && notice.code == NM_CLICK)
        g_heard->push_back(Format("row %d", ListView_HitTest(notice.hwndFrom, &hit)));
    if (notice.code == TVN_SELCHANGEDA && reinterpret_cast<const NMTREEVIEWA&>(notice).action == TVC_BYMOUSE)
        g_heard->push_back("tree");
    if (notice.code == DTN_DATETIMECHANGE)
        g_heard->push_back("time");
}

void OnCommand(HWND dialog, int id, int code)
{
    if (id == IDOK || id == IDCANCEL)
        EndDialog(dialog, id);
    if (id == kAsk)
        EndDialog(dialog, MessageBoxA(dialog, "Really?", "Probe", MB_YESNO | MB_ICONQUESTION));
    if (id == kCombo && code == CBN_SELCHANGE)
        g_heard->push_back("combo");
    if (id == kMenuItem)
        g_heard->push_back("menu");
}

INT_PTR CALLBACK Probe(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        AddControls(dialog);
    if (message == WM_NOTIFY)
        OnNotify(dialog, *reinterpret_cast<NMHDR*>(lParam));
    if (message == WM_COMMAND)
        OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    return FALSE;
}

class Driver : public testing::Test
{
protected:
    driver::RunningCall OpenProbe()
    {
        g_heard->clear();
        return ui.Start([this] {
            const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES | ICC_WIN95_CLASSES};
            InitCommonControlsEx(&classes);
            struct alignas(DWORD)
            {
                DLGTEMPLATE dialog{WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 10, 10, 150, 200};
                WORD noMenuClassOrTitle[3] = {};
            } empty;
            return DialogBoxIndirectParamA(nullptr, &empty.dialog, ui.Window().Handle(), Probe, 0);
        });
    }

    driver::UiThread ui;
};
} // namespace

TEST_F(Driver, InputHasArrivedWhenAnActionReturns)
{
    const auto call = OpenProbe();
    const driver::Window dialog = driver::WaitForWindow("Probe");

    const driver::List list(dialog[kList]);
    list.ClickRow(8);
    list.ClickRow(1);
    list.ClickRow(1, driver::Mouse::RightClick);
    driver::WaitForMenu().Pick(kMenuItem);
    driver::Tree(dialog[kTree]).ClickItem({0, 0});
    driver::Combo(dialog[kCombo]).Select("item 4");
    driver::DateTimePicker(dialog[kPicker]).SetTime({2021, 4, 0, 9, 0, 0, 0, 0});
    EXPECT_THAT(g_heard.Copy(), ElementsAre("row 8", "row 1", "menu", "tree", "combo", "time"));

    dialog[kEdit].Type("abc");
    dialog[kEdit].Press(VK_BACK);
    dialog[kCheck].SetChecked();
    EXPECT_EQ(dialog[kEdit].Text(), "ab");
    EXPECT_TRUE(dialog[kCheck].IsChecked());
    EXPECT_EQ(list.Cell(8), "item 8");
    EXPECT_THAT(driver::Tree(dialog[kTree]).Items(), ElementsAre("item 0", "  item 1"));

    const TempFolder folder;
    dialog.SaveScreenshot(folder / "probe.bmp");
    EXPECT_THAT(ReadWholeFile(folder / "probe.bmp"), testing::StartsWith("BM"));

    dialog.Press(VK_RETURN);
    EXPECT_EQ(call.Result(), IDOK);
}

TEST_F(Driver, ReadsAndAnswersABox)
{
    const auto call = OpenProbe();
    const driver::Window dialog = driver::WaitForWindowWith(kAsk);
    EXPECT_FALSE(driver::IsAnyBoxOpen());
    dialog[kAsk].Click();
    EXPECT_TRUE(driver::IsAnyBoxOpen());
    EXPECT_THAT([&] { dialog[1]; }, testing::ThrowsMessage<driver::Failure>(testing::HasSubstr("Really?")));

    const driver::Box box = driver::AnswerBox(IDNO);
    EXPECT_EQ(box.text, "Really?");
    EXPECT_THAT(box.buttons, ElementsAre(IDYES, IDNO));
    EXPECT_EQ(call.Result(), IDNO);
}

TEST_F(Driver, ADroppedCallLeavesNoDialogOpen)
{
    for (const bool withBox : {false, true})
    {
        const auto call = OpenProbe();
        driver::WaitForWindow("Probe")[withBox ? kAsk : kCheck].Click();
    }
    EXPECT_THAT(driver::OpenWindows(), ElementsAre(driver::Window(ui.Window().Handle())));
}
