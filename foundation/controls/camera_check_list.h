// The list of cameras with a tick box on each row, and its "select all" and "clear all" buttons.
#pragma once

#include "foundation/array.h"
#include "foundation/controls/tooltip_list.h"
#include "framework/bitmap_button.h"

/// Row n is the camera of index n. The dialog maps the clicks itself, as it must follow them up.
class CameraCheckList : public CListCtrl_EnableToolTip
{
public:
    /// Takes over the two buttons and gives them their pictures.
    void AttachButtons(HWND dialog);

    int AddCamera(const std::string& label, bool ticked) const;

    bool IsTicked(int row) const;
    void Tick(int row, bool ticked) const;
    void TickAll(bool ticked) const;
    /// Returns the row, or -1 when the mouse is on none.
    int ToggleRowUnderCursor() const;
    /// Ascending.
    KL_Array<int> TickedRows() const;

private:
    void OnAttached() override;

    UniqueImageList m_boxes;
    BitmapButton m_selectAll;
    BitmapButton m_clearAll;
};
