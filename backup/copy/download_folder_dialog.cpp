#include "backup/copy/download_folder_dialog.h"

#include "foundation/dialogs/folder_dialog.h"
#include "foundation/path.h"
#include "foundation/size_text.h"
#include "foundation/system_facts.h"
#include "host/shared_state.h"
#include "resources/resource.h"

namespace
{
constexpr COLORREF kFitsColor = RGB(50, 50, 255);
constexpr COLORREF kTooSmallColor = RGB(255, 50, 50);

std::string ProposedFolder()
{
    if (!g_CacheFolder.empty())
        return path::WithBackslash(g_CacheFolder);
    char temporary[MAX_PATH + 1] = {};
    GetTempPathA(sizeof temporary, temporary);
    return temporary;
}
} // namespace

KL_SelDownloadPathDlg::KL_SelDownloadPathDlg(HWND parent, const KL_Language* language)
    : KL_XMLDlg(IDD_DOWNLOAD_PATH, parent, language)
{
    MapClick(IDC_BROWSE_FOLDER, [this] { OnBrowse(); });
}

int KL_SelDownloadPathDlg::DoModal(uint64_t neededBytes)
{
    m_needed = neededBytes;
    return KL_XMLDlg::DoModal();
}

void KL_SelDownloadPathDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_SELDL_DLG_CAPTION},
        {IDOK, IDS_OK},
        {IDCANCEL, IDS_CANCEL},
        {IDC_DOWNLOAD_GROUP, IDS_SELDL_DLG_TITLE},
        {IDC_NEEDED_SPACE_LABEL, IDS_NEED_SPACE},
        {IDC_NEEDED_SPACE, {}, &m_neededText},
        {IDC_FREE_SPACE_LABEL, IDS_FREE_SPACE},
        {IDC_FREE_SPACE, {}, &m_freeText},
        {IDC_DOWNLOAD_FOLDER_LABEL, IDS_TEMP_PATH},
        {IDC_DOWNLOAD_FOLDER},
        {IDC_BROWSE_FOLDER},
    });
}

void KL_SelDownloadPathDlg::OnInitDialog()
{
    m_folder = ProposedFolder();
    UpdateSpace();
}

void KL_SelDownloadPathDlg::OnBrowse()
{
    CDirDialog picker(m_folder);
    if (!picker.DoBrowse(m_hWnd))
        return;
    m_folder = path::WithBackslash(picker.SelectedFolder());
    UpdateSpace();
}

void KL_SelDownloadPathDlg::UpdateSpace()
{
    // A network path does not begin with a drive.
    const uint64_t freeBytes = GetDiskFreeBytes(path::IsUnc(m_folder) ? m_folder : path::DriveRootOf(m_folder));
    const bool fits = m_needed <= freeBytes;

    Item(IDC_DOWNLOAD_FOLDER).SetText(m_folder);
    Item(IDOK).Enable(fits);
    m_freeText.SetTextColor(fits ? kFitsColor : kTooSmallColor);
    SetSizeText(freeBytes, m_freeText.Handle());
    SetSizeText(m_needed, m_neededText.Handle());
}
