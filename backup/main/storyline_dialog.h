// The "Storyline Editor", in which the user names a storyline and puts the time frames in its order.
#pragma once

#include "backup/main/storyline_file.h"
#include "foundation/dialogs/xml_dialog.h"
#include "framework/controls.h"

class KL_StoryLineDlg : public KL_XMLDlg
{
public:
    KL_StoryLineDlg(HWND parent, const KL_Language* language);

    /// After IDOK the file at StorylinePath is written. Frames without cameras are left out.
    int DoModal(const KL_Array<KL_Schedule>& frames);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override;

    std::string MakeItemText(const KL_Schedule& frame) const;
    void FillList() const;
    void MoveSelected(int places);

    std::vector<const KL_Schedule*> m_stories;
    Edit m_name;
    ListBox m_list;
};
