#include "deletion/dialogs/deleting_dialog.h"

#include "deletion/dialogs/report_dialog.h"
#include "deletion/notices.h"
#include "resources/resource.h"

namespace
{
constexpr Message<int, const KL_FileRecord*> kFileDone{WM_USER + 888};
constexpr Message<> kAllDone{WM_USER + 777};

/// Set for as long as the worker may take further files.
constexpr int kWork = 0;
constexpr int kWorkEvents = 1;

/// Leaves the disk to the cameras that are recording.
constexpr DWORD kPauseAfterFile = 10;

/// Painting takes longer than deleting, so not every file is shown.
constexpr UINT_PTR kRepaintTimer = 1;
constexpr UINT kRepaintInterval = 100;
} // namespace

KL_DeletingDlg::KL_DeletingDlg(LocalDeletion& deletion, WindowRef notify, HWND parent, const KL_Language* language)
    : DeletionProgressDialog(IDD_DELETING, parent, language), m_deletion(deletion), m_notify(notify)
{
    MapMessage(kFileDone, [this](int taken, const KL_FileRecord* record) { OnFileDone(taken, record); });
    MapMessage(kAllDone, [this] { OnAllDone(); });
}

void KL_DeletingDlg::DoDataExchange()
{
    DeletionProgressDialog::DoDataExchange();
    DDX_Texts({{IDC_DELETING_PATH}, {IDC_DONE_COUNT}, {IDC_TOTAL_COUNT}});
}

void KL_DeletingDlg::OnInitDialog()
{
    BeginProgress(m_deletion.Total());
    Item(IDC_DELETING_PATH).SetText("");
    Item(IDC_DONE_COUNT).SetText("0");
    Item(IDC_TOTAL_COUNT).SetText(std::to_string(m_deletion.Total()));

    m_notify.Send(kDeletionStartedMessage);
    if (m_deletion.IsDone())
        return EndDialog(IDOK);
    StartTimer(kRepaintTimer, kRepaintInterval);
    StartThread(kWorkEvents, false);
    Set_Event(kWork);
}

void KL_DeletingDlg::Thread_Body()
{
    while (Wait({kWork}) == kWork)
    {
        LockGuard lock(Thread_Lock());
        // Cancel may have had the lock first.
        if (!Is_Event_Set(kWork))
            continue;

        const KL_FileRecord& record = m_deletion.DeleteNext();
        Post(kFileDone, m_deletion.Taken(), &record);
        if (m_deletion.IsDone())
        {
            Post(kAllDone);
            return;
        }
        lock.Unlock();
        Sleep(kPauseAfterFile);
    }
}

void KL_DeletingDlg::OnFileDone(int taken, const KL_FileRecord* record)
{
    m_taken = taken;
    m_unshown = record;
}

void KL_DeletingDlg::ShowProgress()
{
    if (const KL_FileRecord* record = std::exchange(m_unshown, nullptr))
    {
        Item(IDC_DELETING_PATH).SetText(std::string(record->Path()));
        Item(IDC_DONE_COUNT).SetText(std::to_string(m_taken));
        ShowStep(m_taken);
    }
}

void KL_DeletingDlg::OnCancel()
{
    if (m_phase != Phase::Working)
        return;
    m_phase = Phase::Asking;

    // Waits for the file in hand, which may be the last.
    LockGuard lock(Thread_Lock());
    Reset_Event(kWork);
    const bool wasLast = m_deletion.IsDone();
    lock.Unlock();

    const bool stop = AskWhetherToStop();
    if (m_phase == Phase::Over)
        return;
    m_phase = Phase::Working;
    if (stop || wasLast)
        OnAllDone();
    else
        Set_Event(kWork);
}

void KL_DeletingDlg::OnAllDone()
{
    if (m_phase != Phase::Working)
        return;
    ShowProgress();
    EndProgress();
    Conclude();

    // A stop leaves files that were never tried, so only a run that took every file may say that they are gone.
    if (FileList failed = m_deletion.Failed(); !failed.IsEmpty())
        KL_DeletedReportDlg(m_deletion.DeletedCount(), std::move(failed), Handle(), GetLanguage()).DoModal();
    else if (m_deletion.IsDone())
        MessageBoxIds(IDS_ALL_FILES_DELETED, IDS_DELETE_SUCCESS);
    EndDialog(IDOK);
}

void KL_DeletingDlg::Conclude()
{
    if (std::exchange(m_phase, Phase::Over) == Phase::Over)
        return;
    Stop_Thread(kWaitForEnd, true);
    m_deletion.RemoveEntries();
    m_notify.Send(kEntriesRemovedMessage);
}

void KL_DeletingDlg::OnDestroy()
{
    // There was nothing to delete, or the host is quitting in the middle of the work.
    Conclude();
    DeletionProgressDialog::OnDestroy();
}
