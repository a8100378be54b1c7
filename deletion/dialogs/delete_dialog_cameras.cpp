// The deletion dialog's camera list, its ticks and its totals.
#include "deletion/dialogs/delete_dialog.h"

#include "deletion/dialogs/event_view_dialog.h"
#include "foundation/size_text.h"
#include "framework/popup_menu.h"
#include "host/camera_label.h"
#include "host/shared_state.h"

namespace
{
struct Column
{
    int index;
    TextId title;
    int percent;
    int percentOfFullList;
};
constexpr Column kCameraColumn{0, IDS_CAMERAS, 45, 45};
constexpr Column kFilesColumn{1, IDS_FILES, 23, 25};
constexpr Column kStatusColumn{2, IDS_STATUS, 30, 30};
constexpr Column kColumns[] = {kCameraColumn, kFilesColumn, kStatusColumn};
} // namespace

DeletionOptions KL_DeleteLogDlg::Options() const
{
    return {m_eventKind.Kind(), m_neverRecycle.IsChecked(), m_daylightSaving.IsChecked()};
}

void KL_DeleteLogDlg::InitCameraColumns()
{
    const int width = Width(m_cameras.ClientRect());
    for (const Column& column : kColumns)
        m_cameras.AddColumn(GetText(column.title), width * column.percent / 100);
}

void KL_DeleteLogDlg::FillCameraList()
{
    const std::string cameraWord = GetText(IDS_CAMERA);
    const std::string ready = GetText(IDS_READY);
    const int rows = std::min(ListedCameraCount(), CameraSelection::kMaxCameras);
    for (int camera = 0; camera < rows; ++camera)
    {
        m_cameras.AddCamera(MakeCameraLabel(g_VideoDatabases.GetValueAt(camera), cameraWord, camera + 1, *this).label,
                            false);
        m_cameras.SetCellText(camera, kStatusColumn.index, ready);
    }
    if (rows >= m_cameras.RowsPerPage())
        FitCameraColumns();
}

void KL_DeleteLogDlg::FitCameraColumns()
{
    const int width = Width(m_cameras.ClientRect());
    for (const Column& column : kColumns)
        m_cameras.SetColumnWidth(column.index, width * column.percentOfFullList / 100 - 1);
}

void KL_DeleteLogDlg::SetCameraRow(int camera)
{
    const LockGuard lock(Thread_Lock());
    const DeletionOptions options = Options();
    DeletionTotals counts;
    options.AddTo(counts, *m_selection.Recordings(camera));
    m_cameras.SetCellText(camera, kFilesColumn.index, FileCountText(options.kind, counts.video, counts.audio));
}

void KL_DeleteLogDlg::OnSelectAll()
{
    const LockGuard lock(Thread_Lock());
    for (int row = 0, rows = m_cameras.RowCount(); row < rows; ++row)
    {
        if (m_cameras.IsTicked(row))
            continue;
        m_cameras.Tick(row, true);
        m_selection.TickAndRefresh(row);
        Set_Event(kSearchEvent);
    }
    UpdateTotals();
}

void KL_DeleteLogDlg::OnClearAll()
{
    const LockGuard lock(Thread_Lock());
    for (const int row : m_cameras.TickedRows())
        m_selection.Untick(row);
    m_cameras.TickAll(false);
    UpdateTotals();
}

void KL_DeleteLogDlg::OnClickCameraList()
{
    const int row = m_cameras.ToggleRowUnderCursor();
    if (row < 0)
        return;

    const LockGuard lock(Thread_Lock());
    if (m_cameras.IsTicked(row))
        m_selection.Tick(row);
    else
        m_selection.Untick(row);
    if (m_selection.IsBusy())
        Set_Event(kSearchEvent);
    UpdateTotals();
}

void KL_DeleteLogDlg::UpdateTotals()
{
    const LockGuard lock(Thread_Lock());
    // Also the unticked rows: one click puts them into the totals.
    for (int row = 0, rows = m_cameras.RowCount(); row < rows; ++row)
        SetCameraRow(row);

    const DeletionTotals totals = m_selection.Totals(Options());
    Item(IDC_DELETE_COUNT).SetText(std::to_string(totals.Files()));
    Item(IDC_DELETE_SIZE).SetText(FormatWholeSizeText(totals.bytes));
    Item(IDOK).Enable(!m_selection.IsBusy() && totals.Files() > 0);
}

void KL_DeleteLogDlg::ShowCameraMenu()
{
    FileList events;
    if (const int row = m_cameras.RowUnderCursor(); row >= 0)
    {
        const LockGuard lock(Thread_Lock());
        CameraRecordings chosen = Options().Choose(*m_selection.Recordings(row));
        events = std::move(chosen.video.Append(chosen.audio));
        SetFocus(m_cameras.Handle());
        m_cameras.SetRowState(row, LVIS_SELECTED, LVIS_SELECTED);
    }

    const PopupMenu menu(IDR_CAMERA_MENU);
    TranslateMenu(menu.Handle(), {{IDM_EVENT_VIEW, IDS_EVENT_VIEW}});
    menu.Enable(IDM_EVENT_VIEW, !events.IsEmpty());
    if (menu.TrackAtCursor(Handle()) == IDM_EVENT_VIEW)
        KL_EventViewDlg(std::move(events), Handle(), GetLanguage()).DoModal();
}
