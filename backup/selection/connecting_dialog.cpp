#include "backup/selection/connecting_dialog.h"

#include "resources/resource.h"

KL_ConnectingDlg::KL_ConnectingDlg(HWND parent, const KL_Language* language)
    : KL_XMLDlg(IDD_CONNECTING, parent, language)
{
}

int KL_ConnectingDlg::DoModal(int maximum)
{
    m_maximum = maximum;
    return KL_XMLDlg::DoModal();
}

void KL_ConnectingDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_CONNECTING_DLG_CAPTION},
        {IDC_CONNECTING_ANIMATION, {}, &m_animation},
        {IDC_PROGRESS, {}, &m_bar},
    });
}

void KL_ConnectingDlg::OnInitDialog()
{
    m_animation.Start(IDR_CONNECTING_AVI);
    m_bar.ShowPercent();
    m_bar.SetRange(0, m_maximum);
}
