// How many files a deletion removed, and which ones it did not, computer by computer.
#pragma once

#include "foundation/dialogs/xml_dialog.h"
#include "foundation/records/file_record.h"
#include "framework/tree_view.h"

class KL_DeletedReportDlg : public KL_XMLDlg
{
public:
    KL_DeletedReportDlg(uint64_t deleted, FileList failed, HWND parent, const KL_Language* language);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;

    uint64_t m_deleted;
    FileList m_failed;
    TreeView m_tree;
};
