// Runs a network deletion on a worker, camera by camera, and lets the user stop it between two cameras.
#pragma once

#include "deletion/dialogs/progress_dialog.h"
#include "deletion/network_deletion.h"

/// Once DoModal has returned, the worker has ended and has logged what it deleted, also after a cancel.
class KL_NetDeletingDlg : public DeletionProgressDialog
{
public:
    /// The bar runs over the `rows` of the camera list, ticked or not.
    KL_NetDeletingDlg(NetworkDeletion& deletion, int rows, const KL_Callback& callback, HWND parent,
                      const KL_Language* language);

private:
    void OnInitDialog() override;
    void OnCancel() override;
    void Thread_Body() override;

    /// False when it was stopped.
    bool DeleteAll();

    NetworkDeletion& m_deletion; ///< the worker's alone
    int m_rows;
    KL_Callback m_callback;
};
