#include "foundation/controls/camera_check_list.h"

#include "framework/application.h"
#include "resources/resource.h"

namespace
{
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);
constexpr int kBoxWidth = 16;
constexpr COLORREF kTransparent = RGB(255, 0, 0);
} // namespace

void CameraCheckList::OnAttached()
{
    CListCtrl_EnableToolTip::OnAttached();
    // Shared, or the list view would destroy the images as well.
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    m_boxes.Reset(ImageList_LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(IDB_CHECK_STATES), kBoxWidth, 1, kTransparent,
                                       IMAGE_BITMAP, LR_CREATEDIBSECTION));
    Send(LVM_SETIMAGELIST, LVSIL_STATE, m_boxes.Get());
}

void CameraCheckList::AttachButtons(HWND dialog)
{
    m_selectAll.Attach(GetDlgItem(dialog, IDC_SELECT_ALL));
    m_selectAll.LoadBitmaps({IDB_SELECT_ALL, IDB_SELECT_ALL_PRESSED, IDB_SELECT_ALL_FOCUSED, IDB_SELECT_ALL_DISABLED});
    m_clearAll.Attach(GetDlgItem(dialog, IDC_CLEAR_ALL));
    m_clearAll.LoadBitmaps({IDB_CLEAR_ALL, IDB_CLEAR_ALL_PRESSED, IDB_CLEAR_ALL_FOCUSED, IDB_CLEAR_ALL_DISABLED});
}

int CameraCheckList::AddCamera(const std::string& label, bool ticked) const
{
    const int row = AddRow(label);
    Tick(row, ticked);
    return row;
}

bool CameraCheckList::IsTicked(int row) const
{
    return RowState(row, LVIS_STATEIMAGEMASK) == kTicked;
}

void CameraCheckList::Tick(int row, bool ticked) const
{
    // To the list view, -1 would mean every row.
    if (row >= 0)
        SetRowState(row, ticked ? kTicked : kUnticked, LVIS_STATEIMAGEMASK);
}

void CameraCheckList::TickAll(bool ticked) const
{
    for (int row = 0, rows = RowCount(); row < rows; ++row)
        Tick(row, ticked);
}

int CameraCheckList::ToggleRowUnderCursor() const
{
    const int row = RowUnderCursor();
    Tick(row, !IsTicked(row));
    return row;
}

KL_Array<int> CameraCheckList::TickedRows() const
{
    KL_Array<int> ticked;
    for (int row = 0, rows = RowCount(); row < rows; ++row)
        if (IsTicked(row))
            ticked.Add(row);
    return ticked;
}
