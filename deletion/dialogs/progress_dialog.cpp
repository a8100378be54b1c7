#include "deletion/dialogs/progress_dialog.h"

#include "resources/resource.h"

void DeletionProgressDialog::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_DELETING_DLG_CAPTION},
               {IDCANCEL, IDS_CANCEL},
               {IDC_PROGRESS_GROUP, IDS_CHART},
               {IDC_PROGRESS, {}, &m_progress},
               {IDC_DELETING_ANIMATION, {}, &m_animation}});
}

void DeletionProgressDialog::BeginProgress(int steps)
{
    m_animation.Start(IDR_DELETING_AVI);
    m_progress.SetRange(0, steps);
    ShowStep(0);
}

bool DeletionProgressDialog::AskWhetherToStop()
{
    m_animation.Stop();
    const bool stop = MessageBoxIds(IDS_CANCEL_BACKUP, IDS_ARE_U_SURE, MB_OKCANCEL) == IDOK;
    if (stop)
        EndProgress();
    else
        m_animation.Play();
    return stop;
}

void DeletionProgressDialog::EndProgress()
{
    m_animation.Stop();
    Item(IDCANCEL).Enable(false);
}
