// The Backup dialog's worker. It only ever posts to the dialog, so it never waits for it.
#include "backup/main/backup_dialog.h"

#include "foundation/system_facts.h"
#include "framework/application.h"

void KL_BackupDlg::PrepareTempMDB(const std::vector<KL_FileRecord*>& databases)
{
    TempDatabaseCopies copies(databases, g_WindowsFolder + "Temp\\");
    if (copies.Count() == 0)
        return;
    // The backup goes on all the same, with the databases where they are.
    if (!Is_Running() || copies.Bytes() > GetDiskFreeBytes(g_WindowsFolder))
    {
        LangMessageBox(GetText(IDS_CREATE_TEMP_MDB_FAIL), kApplicationTitle);
        return;
    }

    const auto handToWorker = [this](TempDatabaseCopies* work) {
        // Reset first, or a worker that takes the lock again and again could get through all that is left.
        Reset_Event(kCopyDatabasesEvent);
        const LockGuard lock(Thread_Lock());
        m_databaseCopies = work;
        if (work)
            Set_Event(kCopyDatabasesEvent);
    };
    {
        KL_PercentDlg& box =
            m_progressBox.emplace(Handle(), GetLanguage(), GetText(IDS_CREATE_TEMP_MDB_FILES), copies.Count());
        handToWorker(&copies);
        const ScopeExit takeBack([&] { handToWorker(nullptr); });
        box.DoModal();
    }
    ReportDatabaseCopies(m_callback, copies.Copies());
}

void KL_BackupDlg::OnDatabaseCopied(int position, bool last)
{
    if (!m_progressBox)
        return;
    m_progressBox->SetPos(position);
    if (last)
        m_progressBox->EndDialog(IDOK);
}

void KL_BackupDlg::Thread_Body()
{
    for (int woken = 0; (woken = Wait({kCopyDatabasesEvent})) != kQuit;)
    {
        if (woken == kTimer)
            Post(DriveRefresh::kMessage);
        else
            CopyNextDatabase();
    }
}

void KL_BackupDlg::CopyNextDatabase()
{
    const LockGuard lock(Thread_Lock());
    if (!m_databaseCopies || m_databaseCopies->IsDone())
    {
        Reset_Event(kCopyDatabasesEvent);
        return;
    }
    m_databaseCopies->CopyNext();
    Post(kDatabaseCopiedMessage, m_databaseCopies->Position(), m_databaseCopies->IsDone());
}
