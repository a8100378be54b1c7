#include "framework/list_view.h"

namespace
{
constexpr int kAfterTheLast = 0x7FFF'FFFF;

LVITEMA Cell(int column, const char* text)
{
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text);
    return item;
}
} // namespace

void ListView::Clear() const
{
    Send(LVM_DELETEALLITEMS);
    const WindowRef header(reinterpret_cast<HWND>(Send(LVM_GETHEADER)));
    for (int column = header.Send(HDM_GETITEMCOUNT) - 1; column >= 0; --column)
        Send(LVM_DELETECOLUMN, column);
}

void ListView::AddColumn(const std::string& title, int width, int alignment) const
{
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = alignment;
    column.cx = width;
    column.pszText = const_cast<char*>(title.c_str());
    Send(LVM_INSERTCOLUMNA, kAfterTheLast, &column);
}

int ListView::AddRow(const std::string& text) const
{
    LVITEMA item = Cell(0, text.c_str());
    item.iItem = kAfterTheLast;
    return Send(LVM_INSERTITEMA, 0, &item);
}

std::string ListView::CellText(int row, int column) const
{
    char text[2 * MAX_PATH] = "";
    LVITEMA item = Cell(column, text);
    item.cchTextMax = sizeof text;
    Send(LVM_GETITEMTEXTA, row, &item);
    return text;
}

void ListView::SetCellText(int row, int column, const std::string& text) const
{
    LVITEMA item = Cell(column, text.c_str());
    Send(LVM_SETITEMTEXTA, row, &item);
}

void ListView::SetRowState(int row, UINT state, UINT mask) const
{
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    Send(LVM_SETITEMSTATE, row, &item);
}

int ListView::RowUnderCursor() const
{
    LVHITTESTINFO hit{};
    hit.pt = CursorPosition();
    return Send(LVM_HITTEST, 0, &hit);
}
