/*
 * Shows a progress bar with a text, whose range runs from 0 to the given maximum.
 */
#include "backup/main/percent_dialog.h"

#include "resources/resource.h"

KL_PercentDlg::KL_PercentDlg(HWND parent, const KL_Language* language, std::string text, int maximum)
    : KL_XMLDlg(IDD_PERCENT, parent, language), m_text(std::move(text)), m_maximum(maximum)
{
    // Closing the window ends the box with IDCANCEL, before the maximum is reached.
    MapMessage(WM_CLOSE, [this] { EndDialog(IDCANCEL); });
}

void KL_PercentDlg::DoDataExchange()
{
    DDX_Texts({{kCaption}, {IDC_PROGRESS, {}, &m_bar}});
}

void KL_PercentDlg::OnInitDialog()
{
    m_bar.ShowPercent();
    m_bar.SetRange(0, m_maximum);
    m_bar.SetText(m_text);
}
