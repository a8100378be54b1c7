#include "deletion/dialogs/event_view_dialog.h"

#include "foundation/text.h"
#include "host/remote/client.h"
#include "resources/resource.h"

#include <shellapi.h>

namespace
{
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kNamePercent = 75;
constexpr int kSizePercent = 25;
constexpr int kMargin = 1;
constexpr int kMarginOfFullList = 3;
constexpr uint64_t kKilobyte = 1024;

/// A remote file's path means nothing on this computer, so it is named by its server's address.
std::string RemoteName(const KL_FileRecord& record, uint32_t server)
{
    return Format("\\\\%s\\%s%s.%s", QDSvrDll_LanPlaydeckClient_GetIPAndPort(server).c_str(),
                  record.Is_KLDST_File() ? "Kldst" : "Event", std::string(record.Name()).c_str(),
                  record.Is_Audio() ? "Wav" : "Avi");
}
} // namespace

KL_EventViewDlg::KL_EventViewDlg(FileList records, HWND parent, const KL_Language* language)
    : KL_XMLDlg(IDD_EVENT_VIEW, parent, language), m_records(std::move(records))
{
    MapNotify(IDC_EVENT_LIST, NM_DBLCLK, [this] { OnDblClickList(); });
}

void KL_EventViewDlg::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_EVENT_VIEW}, {IDCANCEL, IDS_CLOSE}, {IDC_EVENT_LIST, {}, &m_list}});
}

void KL_EventViewDlg::OnInitDialog()
{
    InitColumns();
    m_list.AddExtendedStyles(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (KL_FileRecord& record : m_records)
        AddItem(record);
    if (m_list.RowCount() >= m_list.RowsPerPage())
        FitColumns(kMarginOfFullList);
}

void KL_EventViewDlg::InitColumns()
{
    m_list.AddColumn(GetText(IDS_FILE_NAME), 0);
    m_list.AddColumn(GetText(IDS_FILE_SIZE), 0);
    FitColumns(kMargin);
}

void KL_EventViewDlg::FitColumns(int margin)
{
    const int width = Width(m_list.ClientRect());
    m_list.SetColumnWidth(kNameColumn, width * kNamePercent / 100 - margin);
    m_list.SetColumnWidth(kSizeColumn, width * kSizePercent / 100 - margin);
}

void KL_EventViewDlg::AddItem(KL_FileRecord& record)
{
    const uint32_t server = record.Get_Connection();
    if (server == 0)
        record.Get_Full_File_Name();
    const int row = m_list.AddRow(server != 0 ? RemoteName(record, server) : std::string(record.Path()));
    m_list.SetCellText(row, kSizeColumn, std::to_string(record.size / kKilobyte) + " KB");
}

void KL_EventViewDlg::OnDblClickList()
{
    KL_FileRecord* record = m_records.GetAt(m_list.RowUnderCursor());
    if (record && record->Get_Connection() == 0 && record->Get_Full_File_Name())
        ShellExecuteA(Handle(), "open", std::string(record->Path()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
