#include "deletion/dialogs/net_deleting_dialog.h"

#include "resources/resource.h"

namespace
{
constexpr Message<int> kRowReached{WM_USER + 101};
constexpr Message<> kDone{WM_USER + 102};
} // namespace

KL_NetDeletingDlg::KL_NetDeletingDlg(NetworkDeletion& deletion, int rows, const KL_Callback& callback, HWND parent,
                                     const KL_Language* language)
    : DeletionProgressDialog(IDD_NET_DELETING, parent, language), m_deletion(deletion), m_rows(rows),
      m_callback(callback)
{
    MapMessage(kRowReached, [this](int row, LPARAM) { ShowStep(row); });
    MapMessage(kDone, [this] { EndDialog(IDOK); });
}

void KL_NetDeletingDlg::OnInitDialog()
{
    BeginProgress(m_rows);
    StartThread(0, false);
}

void KL_NetDeletingDlg::Thread_Body()
{
    const bool complete = DeleteAll();
    m_deletion.WriteLog(m_callback);
    if (complete)
        Post(kDone);
}

bool KL_NetDeletingDlg::DeleteAll()
{
    for (int row = 0; row < m_rows; ++row)
    {
        if (Is_Quit_Set())
            return false;
        Post(kRowReached, row);
        m_deletion.DeleteCamera(row);
    }
    return true;
}

void KL_NetDeletingDlg::OnCancel()
{
    if (!AskWhetherToStop())
        return;
    Stop_Thread(kDoNotWait, false);
    EndDialog(IDCANCEL);
}
