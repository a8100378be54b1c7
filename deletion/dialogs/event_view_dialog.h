// Lists the files that a deletion would take from one camera. A double click plays a local one.
#pragma once

#include "foundation/dialogs/xml_dialog.h"
#include "foundation/records/file_record.h"
#include "framework/list_view.h"

class KL_EventViewDlg : public KL_XMLDlg
{
public:
    KL_EventViewDlg(FileList records, HWND parent, const KL_Language* language);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;

    void InitColumns();
    void FitColumns(int margin);
    void AddItem(KL_FileRecord& record);
    void OnDblClickList();

    FileList m_records; ///< one for each row
    ListView m_list;
};
