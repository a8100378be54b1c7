// What the two "Deleting..." dialogs share: the film, the bar and the question whether to stop.
#pragma once

#include "foundation/controls/progress_bar.h"
#include "foundation/dialogs/xml_dialog.h"
#include "framework/controls.h"

class DeletionProgressDialog : public KL_ThreadXMLDlg
{
protected:
    using KL_ThreadXMLDlg::KL_ThreadXMLDlg;

    void DoDataExchange() override;
    /// Enter must not end the dialog under its worker.
    void OnOK() override {}

    void BeginProgress(int steps);
    void ShowStep(int step) { m_progress.SetPos(step); }
    /// After a yes the film stands still and Cancel is disabled. Messages keep arriving while the question is open.
    bool AskWhetherToStop();
    void EndProgress();

private:
    Animation m_animation;
    KLProgressCtrl m_progress;
};
