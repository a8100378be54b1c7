// Remote recordings cannot be burnt from where they are. This asks for a local folder with room to fetch them into.
#pragma once

#include "foundation/controls/color_static.h"
#include "foundation/dialogs/xml_dialog.h"

class KL_SelDownloadPathDlg : public KL_XMLDlg
{
public:
    KL_SelDownloadPathDlg(HWND parent, const KL_Language* language);

    int DoModal(uint64_t neededBytes);
    /// Ends with a backslash. The folder need not exist.
    const std::string& GetPath() const { return m_folder; }

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnBrowse();
    void UpdateSpace();

    uint64_t m_needed = 0;
    std::string m_folder;
    CColorStatic m_neededText;
    CColorStatic m_freeText;
};
