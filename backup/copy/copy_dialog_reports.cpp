// The copy dialog while its worker runs: passing the engine's reports on to the host, and asking about a cancel.
#include "backup/copy/copy_dialog.h"

#include "framework/application.h"
#include "host/shared_state.h"

namespace
{
bool AreDatabasesRemote()
{
    KL_DatabaseObject* first = g_VideoDatabases.GetValueAt(0);
    if (!first)
        first = g_AudioDatabases.GetValueAt(0);
    return first && first->Get_Net_Connection() != 0;
}

/// The host's interface has no room for more.
uint32_t LowWord(uint64_t bytes)
{
    return static_cast<uint32_t>(bytes);
}
} // namespace

void KL_BackupCopyDlg::OnTimer(UINT_PTR id)
{
    if (id != kPaintTimer)
        return;
    m_progress.Paint();
    DeliverReports();
}

void KL_BackupCopyDlg::DeliverReports()
{
    // A box or the host is pumping messages from within a report. The timer fetches what comes in meanwhile.
    if (std::exchange(m_delivering, true))
        return;
    // Nothing of this object may be touched after the call, by any caller.
    const ScopeExit done([this] {
        m_delivering = false;
        if (m_freed)
            delete this;
    });
    m_relay.Deliver();
}

void KL_BackupCopyDlg::OnFileStart(const FileStart& file)
{
    m_progress.NoteFile(file);
    OnFileProgress(0, file.size);
}

void KL_BackupCopyDlg::OnFileProgress(uint64_t bytesDone, uint64_t size)
{
    m_progress.NoteBytes(bytesDone, size);
    const FileStart& file = m_progress.CurrentFile();
    if (IHostCallBack* host = m_callback.Get_Host_V1())
        host->OnFileProgress(file.number, LowWord(bytesDone), LowWord(size), file.destination.c_str());
}

void KL_BackupCopyDlg::OnFileDone(bool saved)
{
    if (IHostCallBack* host = m_callback.Get_Host_V1())
        host->OnFileDone(saved);
}

void KL_BackupCopyDlg::OnCancel()
{
    m_control.RequestCancel();
}

CancelChoice KL_BackupCopyDlg::OnCancelRequest(bool transferHalted)
{
    m_animation.Stop();
    m_progress.Paint();

    CancelChoice choice = CancelChoice::GoOn;
    const bool resumable = transferHalted || AreDatabasesRemote();
    if (resumable && LangMessageBox(GetText(IDS_SAVE_RESUME_FILE), kApplicationTitle, MB_OKCANCEL) == IDOK)
        choice = CancelChoice::KeepPartialFiles;
    else if (Exists() && MessageBoxIds(IDS_STOP_BACKUP, IDS_ARE_U_SURE, MB_OKCANCEL) == IDOK)
        choice = CancelChoice::Discard;

    m_saveFailLog = choice == CancelChoice::KeepPartialFiles;
    if (choice == CancelChoice::GoOn)
        m_animation.Play();
    else
        Item(IDCANCEL).Enable(false);
    return choice;
}

void KL_BackupCopyDlg::NotifyStart()
{
    NotifyHostBegin();
    if (IHostCallBack* host = m_callback.Get_Host_V1())
        host->OnBackupStart(m_run.sources.GetCount(), LowWord(SumFileSizes(m_run.sources)));
}

void KL_BackupCopyDlg::NotifyFinish(bool ok)
{
    if (std::exchange(m_finishNotified, true))
        return;
    if (IHostCallBack* host = m_callback.Get_Host_V1())
        host->OnBackupDone(ok, 0, 0);
    NotifyHostEnd();
}

void KL_BackupCopyDlg::NotifyHostBegin() const
{
    if (IHostCallBack* host = m_callback.Get_Host_V2())
        host->OnOperationBegin();
}

void KL_BackupCopyDlg::NotifyHostEnd() const
{
    if (IHostCallBack* host = m_callback.Get_Host_V2())
        host->OnOperationEnd();
}
