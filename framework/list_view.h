// The list view, in report style.
#pragma once

#include "framework/handles.h"
#include "framework/window.h"

/// Rows are -1 for "none" and "refused".
class ListView : public Window
{
public:
    void AddExtendedStyles(DWORD styles) const { Send(LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles); }

    /// Removes the rows and the columns.
    void Clear() const;
    void AddColumn(const std::string& title, int width, int alignment = LVCFMT_LEFT) const;
    void SetColumnWidth(int column, int width) const { Send(LVM_SETCOLUMNWIDTH, column, width); }

    int AddRow(const std::string& text) const;
    int RowCount() const { return Send(LVM_GETITEMCOUNT); }
    int RowsPerPage() const { return Send(LVM_GETCOUNTPERPAGE); }
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, const std::string& text) const;

    /// The LVIS_ bits of a row.
    UINT RowState(int row, UINT mask) const { return Send(LVM_GETITEMSTATE, row, mask); }
    void SetRowState(int row, UINT state, UINT mask) const;

    int RowUnderCursor() const;
};
