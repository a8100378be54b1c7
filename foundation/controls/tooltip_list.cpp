#include "foundation/controls/tooltip_list.h"

#include "foundation/path.h"
#include "framework/application.h"

#include <uxtheme.h>

namespace
{
constexpr size_t kLongestTip = 79;

void ApplyExplorerTheme(HWND list)
{
    const UniqueLibrary library(LoadLibraryA("UxTheme.dll"));
    auto* isActive = FindExport<decltype(IsThemeActive)>(library.Get(), "IsThemeActive");
    auto* open = FindExport<decltype(OpenThemeData)>(library.Get(), "OpenThemeData");
    auto* close = FindExport<decltype(CloseThemeData)>(library.Get(), "CloseThemeData");
    auto* setTheme = FindExport<decltype(SetWindowTheme)>(library.Get(), "SetWindowTheme");
    if (!isActive || !open || !close || !setTheme || !isActive())
        return;
    if (HTHEME theme = open(list, L"ListView"))
    {
        close(theme);
        setTheme(list, L"Explorer", nullptr);
    }
}
} // namespace

void CListCtrl_ToolTip::OnAttached()
{
    AddExtendedStyles(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    ApplyExplorerTheme(m_hWnd);
}

CListCtrl_EnableToolTip::CListCtrl_EnableToolTip()
{
    MapMessage(WM_MOUSEMOVE, [this](WPARAM keys, LPARAM position) {
        PointAt(CellHitTest(CursorPosition()));
        MSG move{m_hWnd, WM_MOUSEMOVE, keys, position, GetTickCount(), {}};
        GetCursorPos(&move.pt);
        m_tooltip.Send(TTM_RELAYEVENT, 0, &move);
        return Default(WM_MOUSEMOVE, keys, position);
    });
}

void CListCtrl_EnableToolTip::OnAttached()
{
    CListCtrl_ToolTip::OnAttached();
    WindowRef(reinterpret_cast<HWND>(Send(LVM_GETTOOLTIPS))).Send(TTM_ACTIVATE, FALSE);
    m_tooltip = WindowRef(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                                          m_hWnd, nullptr, ModuleInstance(), nullptr));
    m_cell = {};
}

CListCtrl_EnableToolTip::Cell CListCtrl_EnableToolTip::CellHitTest(POINT point) const
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    Send(LVM_SUBITEMHITTEST, 0, &hit);
    return hit.iItem >= 0 && (hit.flags & LVHT_ONITEMLABEL) ? Cell{hit.iItem, hit.iSubItem} : Cell{};
}

void CListCtrl_EnableToolTip::PointAt(Cell cell)
{
    if (cell == m_cell)
        return;

    // Each cell is a tool of its own, so that the tip of the previous one goes away.
    const auto toolId = [](Cell of) {
        constexpr int kToolsPerRow = 1000;
        return of.row * kToolsPerRow + of.column;
    };
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = m_hWnd;
    tool.uId = toolId(std::exchange(m_cell, cell));
    m_tooltip.Send(TTM_DELTOOLA, 0, &tool);

    std::string text(cell == Cell{} ? "" : path::Left(CellText(cell.row, cell.column), kLongestTip));
    if (text.empty())
        return;
    tool.uId = toolId(cell);
    tool.rect = ClientRect();
    tool.lpszText = text.data();
    m_tooltip.Send(TTM_ADDTOOLA, 0, &tool);
}
