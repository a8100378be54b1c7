/*
 * Reads and works list views, trees, combo boxes and date pickers by sending them their own
 * messages. The messages carry pointers to local buffers, which works because the windows belong
 * to this process. Rows and tree items are scrolled into view and then clicked with the mouse. A
 * combo box or date picker is set by message instead, after which its parent is sent the notices
 * that a user's choice would cause. What cannot be done throws a Failure that describes the
 * control.
 */
#include "simulator/driver/controls.h"

#include "foundation/path.h"
#include "foundation/text.h"

#include <algorithm>

namespace driver
{
namespace
{
// The size of the text buffers, with the terminating null; longer texts are cut where the message
// takes a limit.
constexpr int kLongestText = 1024;

POINT CentreOf(const RECT& area)
{
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}
} // namespace

std::string List::Cell(int row, int column) const
{
    char text[kLongestText] = "";
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    Send(LVM_GETITEMTEXTA, row, &item);
    // The control may point the item at a text of its own instead of filling the buffer, so the
    // pointer is what counts. For a row that does not exist, the empty buffer remains.
    return item.pszText;
}

std::vector<std::string> List::Row(int row) const
{
    // A list without headings still has the items' own labels, so there is at least one cell.
    std::vector<std::string> cells(std::max<size_t>(Headings().size(), 1));
    for (size_t column = 0; column < cells.size(); ++column)
        cells[column] = Cell(row, column);
    return cells;
}

std::vector<std::string> List::Column(int column) const
{
    std::vector<std::string> cells(RowCount());
    for (size_t row = 0; row < cells.size(); ++row)
        cells[row] = Cell(row, column);
    return cells;
}

std::vector<std::string> List::Headings() const
{
    std::vector<std::string> headings;
    char text[kLongestText] = "";
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    // The number of headings found so far is also the index of the next column; the message fails
    // after the last one.
    while (Send(LVM_GETCOLUMNA, headings.size(), &column))
        headings.emplace_back(text);
    return headings;
}

int List::StateImage(int row) const
{
    // The image's index sits in bits 12 to 15, so the division shifts it down: 0x2000 / 0x1000 =
    // 2, the image of a checked row.
    return Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) / INDEXTOSTATEIMAGEMASK(1);
}

void List::ClickRow(int row, Mouse action) const
{
    Send(LVM_ENSUREVISIBLE, row);
    // The first member tells the message which part of the row is wanted, and is then overwritten
    // with the left edge.
    RECT label{LVIR_LABEL, 0, 0, 0};
    if (!Send(LVM_GETITEMRECT, row, &label))
        throw Failure(Format("%s has no row %d", Describe().c_str(), row));
    // Only the text itself is sure to count as the item, so the click is near its start.
    constexpr LONG kIntoText = 4;
    ClickAt({label.left + kIntoText, CentreOf(label).y}, action);
}

std::vector<std::string> Tree::Items() const
{
    std::vector<std::string> items;
    AppendItems(nullptr, "", items);
    return items;
}

void Tree::ClickItem(const Path& path, Mouse action) const
{
    HTREEITEM item = nullptr;
    // Counts down a copy of each position. For {1, 0} it takes the first root item, moves on once
    // to the second, and then takes that one's first child.
    for (int position : path)
    {
        item = Next(item ? TVGN_CHILD : TVGN_ROOT, item);
        while (item && position-- > 0)
            item = Next(TVGN_NEXT, item);
        if (!item)
            throw Failure(Describe() + " has no such item");
    }
    // Also expands the parents; an item in a collapsed branch has no rectangle to click.
    Send(TVM_ENSUREVISIBLE, 0, item);
    // The message takes the item in the place where it puts the rectangle.
    RECT label{reinterpret_cast<LONG>(item), 0, 0, 0};
    Send(TVM_GETITEMRECT, TRUE, &label);
    RECT client{};
    GetClientRect(Handle(), &client);
    // A label can be wider than the tree, and its middle would then lie outside. One from 150 to
    // 450 in a tree 200 wide is clipped to 150 to 200 and clicked at 175.
    IntersectRect(&label, &label, &client);
    ClickAt(CentreOf(label), action);
}

HTREEITEM Tree::Next(UINT relation, HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

void Tree::AppendItems(HTREEITEM parent, const std::string& indent, std::vector<std::string>& items) const
{
    // Each item is followed by its whole branch before its next sibling, which gives the order on
    // the screen with everything expanded. Without a parent, the walk starts at the first root
    // item.
    for (HTREEITEM child = Next(parent ? TVGN_CHILD : TVGN_ROOT, parent); child; child = Next(TVGN_NEXT, child))
    {
        char text[kLongestText] = "";
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = child;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        Send(TVM_GETITEMA, 0, &item);
        items.push_back(indent + text);
        AppendItems(child, indent + "  ", items);
    }
}

std::vector<std::string> Combo::Items() const
{
    std::vector<std::string> items(Send(CB_GETCOUNT));
    for (size_t index = 0; index < items.size(); ++index)
    {
        char text[kLongestText] = "";
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT;
        item.iItem = index;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        // The extended combo box hands out its texts through a message of its own. The plain one
        // copies without a limit, so its entries must fit the buffer.
        if (HasPictures())
            Send(CBEM_GETITEMA, 0, &item);
        else
            Send(CB_GETLBTEXT, index, text);
        items[index] = item.pszText;
    }
    return items;
}

void Combo::Select(int index) const
{
    WaitUntilUsable();
    // An index past the end gives CB_ERR, but so does -1, which clears the selection; hence -1
    // throws too.
    if (Send(CB_SETCURSEL, index) == CB_ERR)
        throw Failure(Format("%s has no entry %d", Describe().c_str(), index));
    // CB_SETCURSEL does not notify the parent, so a dialog that reacts to the choice would miss
    // it. The notices are sent from the control's own thread, where its dialog expects them.
    RunOnItsThread([combo = Handle()] {
        for (const WORD notice : {CBN_SELENDOK, CBN_SELCHANGE})
        {
            SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), notice),
                         reinterpret_cast<LPARAM>(combo));
        }
    });
}

void Combo::Select(const std::string& text) const
{
    int index = 0;
    // The entries are read anew at each try, so one that the dialog adds late is still found. The
    // index is used only after a try has succeeded.
    Await(Format("the entry \"%s\" in %s", text.c_str(), Describe().c_str()), [&] {
        const std::vector<std::string> items = Items();
        const auto entry = std::ranges::find_if(items, [&](const auto& item) { return path::Contains(item, text); });
        index = entry - items.begin();
        return entry != items.end();
    });
    Select(index);
}

SYSTEMTIME DateTimePicker::Time() const
{
    SYSTEMTIME time{};
    Send(DTM_GETSYSTEMTIME, 0, &time);
    return time;
}

void DateTimePicker::SetTime(const SYSTEMTIME& time) const
{
    WaitUntilUsable();
    if (!Send(DTM_SETSYSTEMTIME, GDT_VALID, &time))
        throw Failure(Describe() + " refuses the time");
    RunOnItsThread([picker = Handle(), time] {
        const UINT id = GetDlgCtrlID(picker);
        // Lives on the stack of the picker's thread. That is enough, as SendMessageA returns only
        // after the parent has handled the notice.
        NMDATETIMECHANGE change{{picker, id, DTN_DATETIMECHANGE}, GDT_VALID, time};
        SendMessageA(GetParent(picker), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
    });
}
} // namespace driver
