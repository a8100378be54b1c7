#include "foundation/controls/tooltip_list.h"

#include "framework/application.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace
{
constexpr int kColumns = 4;
constexpr int kColumnWidth = 120;
constexpr int kBeyondTheColumns = kColumns * kColumnWidth + 50;
const std::string kEndsInBackslash = "\x95\x5C"; // the character for "table"

struct Tool
{
    UINT_PTR id;
    std::string text;

    bool operator==(const Tool&) const = default;
    friend void PrintTo(const Tool& tool, std::ostream* out) { *out << tool.id << " \"" << tool.text << '"'; }
};

class ToolTipList : public testing::Test
{
protected:
    ToolTipList()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&classes);
        m_list.Attach(CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | WS_VISIBLE | LVS_REPORT, 0, 0,
                                      kBeyondTheColumns + 50, 200, nullptr, nullptr, ModuleInstance(), nullptr));
        for (int column = 0; column < kColumns; ++column)
            m_list.AddColumn("Column", kColumnWidth);
        for (int row = 0; row < 3; ++row)
            m_list.AddRow("row");
    }
    ~ToolTipList() override { m_list.DestroyWindow(); }

    /// The mouse moves onto the middle of a cell's label, or, with a negative column, onto the row beyond them all.
    std::vector<Tool> PointAt(int row, int column) const
    {
        RECT label{};
        label.top = std::max(column, 0);
        label.left = LVIR_LABEL;
        m_list.Send(LVM_GETSUBITEMRECT, row, &label);
        POINT point{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        if (column < 0)
            point.x = kBeyondTheColumns;
        ClientToScreen(m_list.Handle(), &point);
        SetCursorPos(point.x, point.y);
        m_list.Send(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        return Tools();
    }

    std::vector<Tool> Tools() const
    {
        const WindowRef tip = OwnTooltip();
        std::vector<Tool> tools;
        for (int index = 0; index < static_cast<int>(tip.Send(TTM_GETTOOLCOUNT)); ++index)
        {
            char text[MAX_PATH] = "";
            TTTOOLINFOA tool{};
            tool.cbSize = TTTOOLINFOA_V1_SIZE;
            tool.lpszText = text;
            tip.Send(TTM_ENUMTOOLSA, index, &tool);
            tools.push_back({tool.uId, text});
        }
        return tools;
    }

    /// Not the list view's own, which stays silent.
    WindowRef OwnTooltip() const
    {
        const HWND builtIn = reinterpret_cast<HWND>(m_list.Send(LVM_GETTOOLTIPS));
        for (HWND tip = nullptr; (tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr));)
            if (tip != builtIn && GetWindow(tip, GW_OWNER) == m_list.Handle())
                return WindowRef(tip);
        return WindowRef(nullptr);
    }

    CListCtrl_EnableToolTip m_list;
};

TEST_F(ToolTipList, ShowsTheCellUnderTheMouse)
{
    constexpr DWORD kStyles = LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES;
    EXPECT_EQ(m_list.Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & kStyles, kStyles);
    ASSERT_TRUE(OwnTooltip().Exists());

    m_list.SetCellText(2, 1, "Gate");
    m_list.SetCellText(2, 3, "Yard");
    m_list.SetCellText(1, 3, "x" + std::string(100, 'y'));
    // Cut to the longest tip, without leaving half a character behind.
    std::string tables;
    for (int count = 0; count < 40; ++count)
        tables += kEndsInBackslash;
    m_list.SetCellText(0, 2, tables);

    const struct
    {
        int row;
        int column;
        std::vector<Tool> tools;
    } cases[] = {
        {2, 1, {{2001, "Gate"}}},
        {2, 3, {{2003, "Yard"}}},
        {1, 1, {}},
        {2, 3, {{2003, "Yard"}}},
        {2, -1, {}},
        {1, 3, {{1003, "x" + std::string(78, 'y')}}},
        {0, 2, {{2, tables.substr(0, 78)}}},
    };
    ASSERT_EQ(GetACP(), 932U);
    for (const auto& one : cases)
        EXPECT_EQ(PointAt(one.row, one.column), one.tools) << "case " << &one - cases;
}
} // namespace
