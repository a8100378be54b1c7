// Runs a local deletion on a worker, lets the user stop it, and tells how it went.
#pragma once

#include "deletion/dialogs/progress_dialog.h"
#include "deletion/local_deletion.h"

/// However it ends, the entries of the files that it deleted have been removed by then.
class KL_DeletingDlg : public DeletionProgressDialog
{
public:
    /// `notify` is the host's window.
    KL_DeletingDlg(LocalDeletion& deletion, WindowRef notify, HWND parent, const KL_Language* language);

private:
    enum class Phase
    {
        Working,
        Asking,
        Over,
    };

    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR) override { ShowProgress(); }
    void OnDestroy() override;
    void Thread_Body() override;

    void OnFileDone(int taken, const KL_FileRecord* record);
    void OnAllDone();
    void ShowProgress();
    void Conclude();

    LocalDeletion& m_deletion; ///< under the lock while the worker runs
    WindowRef m_notify;
    Phase m_phase = Phase::Working;
    int m_taken = 0;
    const KL_FileRecord* m_unshown = nullptr; ///< the latest file, until it has been shown
};
