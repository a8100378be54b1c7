// The module's report lists.
#pragma once

#include "framework/list_view.h"

/// Full-row selection, movable columns, grid lines and, where themes are on, the look of the file explorer.
class CListCtrl_ToolTip : public ListView
{
protected:
    void OnAttached() override;
};

/// Shows the text of the cell under the mouse as a tooltip.
class CListCtrl_EnableToolTip : public CListCtrl_ToolTip
{
public:
    CListCtrl_EnableToolTip();

protected:
    void OnAttached() override;

private:
    struct Cell
    {
        int row = -1;
        int column = -1;

        bool operator==(const Cell&) const = default;
    };

    /// No cell unless the point is on an item's label.
    Cell CellHitTest(POINT point) const;
    void PointAt(Cell cell);

    WindowRef m_tooltip; ///< goes with the dialog, which owns it
    Cell m_cell;
};
