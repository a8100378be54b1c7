// A box that is nothing but a progress bar with a text.
#pragma once

#include "foundation/controls/progress_bar.h"
#include "foundation/dialogs/xml_dialog.h"

/// Its owner ends it, or a request to close it does. Enter and Escape do not.
class KL_PercentDlg : public KL_XMLDlg
{
public:
    KL_PercentDlg(HWND parent, const KL_Language* language, std::string text, int maximum);

    /// Does nothing while the box is not shown.
    void SetPos(int position) { m_bar.SetPos(position); }

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    std::string m_text;
    int m_maximum;
    KLProgressCtrl m_bar;
};
