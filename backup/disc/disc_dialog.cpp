#include "backup/disc/disc_dialog.h"

#include "backup/copy/copy_dialog.h"
#include "backup/disc/burning_area.h"
#include "backup/disc/nero_burn_dialog.h"
#include "foundation/dialogs/keys.h"
#include "foundation/folder_listing.h"
#include "foundation/path.h"
#include "foundation/system_facts.h"
#include "foundation/text.h"
#include "host/shared_state.h"
#include "resources/resource.h"

KL_Backup2CDDlg::KL_Backup2CDDlg(HWND parent) : KL_ThreadLanguageDlg(IDD_BACKUP_TO_DISC, parent)
{
    MapClick(IDC_USE_DISC, [this] { SelectMediaKind(Medium::Disc); });
    MapClick(IDC_USE_OS_BURNING, [this] { SelectMediaKind(Medium::OSBurning); });
    MapCommand(IDC_DISC_DEVICES, CBN_SELCHANGE, [this] { SelectMediaKind(Medium::Disc); });
    MapClick(IDC_ERASE_DISC, [this] { m_discs.OnEraseDisc(m_refresh); });
    MapClick(IDC_OS_BURNING_HELP, [this] { m_discs.OnOSBurnLimitInfo(); });
    MapClick(IDC_BROWSE_BURN_PROGRAM, [this] { m_discs.OnChooseBurningProgram(); });
    MapMessage(DriveRefresh::kMessage, [this] {
        if (m_refresh.Admit())
            FillDeviceList();
    });
}

int KL_Backup2CDDlg::DoModal(const char* folder)
{
    if (!folder || *folder == '\0')
        return IDCANCEL;
    m_folder = path::WithBackslash(folder);
    SumFolderSize();

    // Not with the window, which the host can destroy while a burn still uses the drive and the SDK.
    const ScopeExit release([this] {
        m_discs.Close();
        if (NeroOwner() == this)
            NeroShutdown();
    });
    return Dialog::DoModal() == IDOK ? IDOK : IDCANCEL;
}

void KL_Backup2CDDlg::SumFolderSize()
{
    m_files.RemoveAll();
    for (const FolderEntry& entry : ListFilesBelow(m_folder))
    {
        KL_FileRecord& file = *m_files.AddNew();
        file.kind = FileKind::Relative;
        file.size = entry.size;
        // A path that does not fit stays empty, which makes it a failed file.
        SafeStrCpy(file.path, entry.path);
    }
    m_folderBytes = SumFileSizes(m_files);
}

void KL_Backup2CDDlg::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_BK2CD_DLG_CAPTION}, {IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}});
    m_discs.Bind();
    m_gauge.Bind();
}

void KL_Backup2CDDlg::OnInitDialog()
{
    StartThread(0, true);
    ShowCursorOver(g_HandCursor, {IDC_OS_BURNING_HELP});
    TakeOverNeroSession();
    m_burnsWithNero = IsNeroReady();
    m_discs.Open();
    FillDeviceList();
    m_refresh.Arm();
}

void KL_Backup2CDDlg::TakeOverNeroSession()
{
    if (IsNeroReady() && NeroOwner() != this)
        NeroShutdown();
    if (IsNeroReady())
        return;
    NeroStartup(this);
    NeroSetupCom(GetLanguage()->NeroLanguageCode().c_str());
}

bool KL_Backup2CDDlg::ResumeNeroSession()
{
    if (!m_burnsWithNero || IsNeroReady() || m_discs.IsChosen(Medium::OSBurning))
        return true;
    // Its drives were given back as the session ended, and come anew with the new one.
    TakeOverNeroSession();
    m_discs.Open();
    FillDeviceList();
    if (IsNeroReady())
        return true;
    LangMessageBox(GetText(IDS_SDK_NOT_STARTED), GetText(IDS_ERROR));
    return false;
}

void KL_Backup2CDDlg::Thread_Body()
{
    while (Wait({}) == kTimer)
        Post(DriveRefresh::kMessage);
}

bool KL_Backup2CDDlg::PreTranslateMessage(MSG& message)
{
    ReportEnter(message, Parent());
    // In the program's path a B is just a letter.
    if (!IsKeyUp(message, 'B') || Item(IDC_BURN_PROGRAM).HasFocus())
        return false;
    OnCancel();
    return true;
}

void KL_Backup2CDDlg::FillDeviceList()
{
    m_drive = nullptr;
    m_discs.Refresh();

    if (m_discs.IsOffered(Medium::Disc) && !m_discs.IsChosen(Medium::OSBurning))
        SelectMediaKind(Medium::Disc);
    else if (m_discs.IsOffered(Medium::OSBurning))
        SelectMediaKind(Medium::OSBurning);
    else
        UpdateMediaInfo();
}

void KL_Backup2CDDlg::SelectMediaKind(Medium medium)
{
    m_discs.Choose(medium);
    m_drive = m_discs.DriveFor(medium);
    UpdateMediaInfo();
}

void KL_Backup2CDDlg::UpdateMediaInfo()
{
    Item(IDOK).Enable(m_gauge.Show(m_folderBytes, m_drive).AllowsStart(m_folderBytes > 0));
}

void KL_Backup2CDDlg::OnOK()
{
    // For anything else the copy dialog would take the folder for the target of a copy, and offer to empty it.
    if (!m_drive || !m_drive->Is_Optical())
        return;

    const DriveRefresh::Pause pause(m_refresh);
    if (!ResumeNeroSession() || !m_drive || !m_drive->Is_Optical())
        return;
    if (m_discs.IsChosen(Medium::OSBurning) && GetDiskFreeBytes(g_WindowsFolder) < kOSBurningBufferBytes)
    {
        LangMessageBox(m_discs.OSBurnLimitText(), GetText(IDS_ERROR));
        return;
    }

    KL_WaitingDiscDlg waiting(Handle(), GetLanguage());
    const bool waits = WaitsForDiscThroughSdk(*m_drive, m_discs.IsChosen(Medium::OSBurning));
    if ((!waits || waiting.DoModalWaitDisc(*m_drive) == IDOK) && BurnFolder(waiting))
        EndDialog(IDOK);
}

bool KL_Backup2CDDlg::BurnFolder(const KL_WaitingDiscDlg& waiting)
{
    const bool burnAfter = m_discs.IsChosen(Medium::OSBurning);
    KL_BackupCopyDlg copy(Handle(), GetLanguage(), m_discs.Burner());
    copy.SetTargetFolder(m_folder);
    copy.GetSourceList() = m_files;
    if (copy.DoModal(*m_drive, {.burnAfter = burnAfter}) != IDOK)
        return false;
    if (burnAfter)
        return true;
    // A dialog that began with the SDK burns with it or not at all: an outside program would burn nothing. Its session
    // is pinned while it burns.
    if (m_burnsWithNero || IsNeroReady())
        return IsNeroReady() && BurnWithNero(Handle(), *m_drive, waiting, copy.GetSourceList(), copy.GetCopiedList());
    m_discs.StartBurningProgram();
    return true;
}
