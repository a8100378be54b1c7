// The stand-by box that is shown while a worker fills a time frame.
#pragma once

#include "foundation/controls/progress_bar.h"
#include "foundation/dialogs/xml_dialog.h"
#include "framework/controls.h"

/// Only its owner ends it.
class KL_ConnectingDlg : public KL_XMLDlg
{
public:
    KL_ConnectingDlg(HWND parent, const KL_Language* language);

    int DoModal(int maximum);
    void SetPos(int position) { m_bar.SetPos(position); }

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    int m_maximum = 0;
    Animation m_animation;
    KLProgressCtrl m_bar;
};
