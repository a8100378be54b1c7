#include "deletion/dialogs/report_dialog.h"

#include "foundation/text.h"
#include "host/remote/client.h"
#include "host/shared_state.h"
#include "resources/resource.h"

#include <map>

namespace
{
std::string ComputerOf(const KL_FileRecord& record)
{
    const uint32_t server = record.Get_Connection();
    return server != 0 ? QDSvrDll_LanPlaydeckClient_GetComputerName(server) : g_ServerPrefix;
}

/// Its path; or, where none can be had, as when the recorder has dropped its entry, "Camera 2: 20210409100500002".
std::string NameOf(KL_FileRecord& record, const std::string& cameraWord)
{
    if (record.Get_Full_File_Name())
        return std::string(record.Path());
    const int camera = record.camera != 0 ? static_cast<int>(record.camera) : record.Camera_In_Name();
    const std::string name(record.Name());
    return camera > 0 ? Format("%s %d: %s", cameraWord.c_str(), camera, name.c_str()) : name;
}
} // namespace

KL_DeletedReportDlg::KL_DeletedReportDlg(uint64_t deleted, FileList failed, HWND parent, const KL_Language* language)
    : KL_XMLDlg(IDD_DELETED_REPORT, parent, language), m_deleted(deleted), m_failed(std::move(failed))
{
    MapClick(IDC_FAILED_HELP, [this] { ShowExplain(IDS_DELETE_FAIL_HELP); });
    ShowCursorOver(g_HandCursor, {IDC_FAILED_HELP});
}

void KL_DeletedReportDlg::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_DELREPORT_DLG_CAPTION},
               {IDOK, IDS_OK},
               {IDC_DELETED_COUNT_LABEL, IDS_DELTEXT},
               {IDC_DELETED_COUNT},
               {IDC_FAILED_COUNT_LABEL, IDS_FAILTEXT},
               {IDC_FAILED_COUNT},
               {IDC_FAILED_GROUP, IDS_FAILLIST},
               {IDC_FAILED_HELP},
               {IDC_FAILED_TREE, {}, &m_tree}});
}

void KL_DeletedReportDlg::OnInitDialog()
{
    const std::string cameraWord = GetText(IDS_CAMERA);
    std::map<std::string, HTREEITEM> computers;
    for (KL_FileRecord& record : m_failed)
    {
        const std::string computer = ComputerOf(record);
        HTREEITEM& root = computers[computer];
        if (!root)
            root = m_tree.Add(nullptr, computer);
        m_tree.Add(root, NameOf(record, cameraWord));
    }
    // This computer's item usually has no text, and closed it would look like an empty list.
    for (const auto& [computer, root] : computers)
        m_tree.Expand(root);

    Item(IDC_DELETED_COUNT).SetText(std::to_string(m_deleted));
    Item(IDC_FAILED_COUNT).SetText(std::to_string(m_failed.GetCount()));
}
