/*
 * Lets the user choose a period, cameras and a parent folder, then creates a folder named after
 * the time the dialog was made. OnOK reads the period, makes the folder, closes the dialog,
 * remembers the parent and offers the request to the host. Each change to the ticks goes through
 * UpdateOK, so OK is available only while a camera is ticked.
 */
#include "backup/main/hard_disk_dialog.h"

#include "backup/main/backup_settings.h"
#include "foundation/dialogs/folder_dialog.h"
#include "foundation/file.h"
#include "foundation/path.h"
#include "host/camera_label.h"
#include "host/records.h"
#include "host/shared_state.h"

#include <shlobj.h>

namespace
{
constexpr int kRecordingDeviceType = 152;
constexpr int kColumnMargin = 10;

/// With all its missing parents. True when the folder is there afterwards.
bool MakeFolder(HWND owner, const std::string& folder)
{
    // The result is ignored because the call also reports an error for a folder that already
    // exists. The status read afterwards decides, and it turns down a file of that name as well.
    SHCreateDirectoryExA(owner, folder.c_str(), nullptr);
    const std::optional<FileStatus> status = KL_File::GetStatus(folder);
    return status && status->IsFolder();
}

/// Their own numbers, counted from 0, which need not be their rows.
std::vector<uint32_t> CamerasOnRecordingDevices(const KL_Array<int>& rows)
{
    std::vector<uint32_t> cameras;
    for (const int row : rows)
    {
        KL_DatabaseObject* database = g_VideoDatabases.GetValueAt(row);
        // Only opened databases of this camera type are taken, and other ticked cameras are
        // dropped. Camera number 5 is passed on as 4.
        if (database && database->Is_Opened() && database->Get_Camera_Type() == kRecordingDeviceType)
            cameras.push_back(database->Get_Camera_No() - 1);
    }
    return cameras;
}
} // namespace

KL_Backup2HDDlg::KL_Backup2HDDlg(HWND parent, int languageIndex, const KL_Callback& callback, const MediaSpan& span)
    : KL_LanguageDlg(IDD_BACKUP_TO_HARD_DISK, parent, languageIndex), m_callback(callback),
      m_initialSpan(span.InOrder())
{
    MapNotify(IDC_CAMERA_LIST, NM_CLICK, [this] {
        m_cameras.ToggleRowUnderCursor();
        UpdateOK();
    });
    for (const int button : {IDC_SELECT_ALL, IDC_CLEAR_ALL})
        MapClick(button, [this, button] {
            // Both buttons share this handler, and the captured identifier tells whether to tick
            // or to clear.
            m_cameras.TickAll(button == IDC_SELECT_ALL);
            UpdateOK();
        });
    MapClick(IDC_BROWSE_FOLDER, [this] { OnBrowse(); });
}

void KL_Backup2HDDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_BACKUP},
        {IDOK, IDS_OK},
        {IDCANCEL, IDS_CANCEL},
        {IDC_MEDIA_GROUP, IDS_MEDIA},
        {IDC_PERIOD_GROUP, IDS_TIME_PERIOD},
        {IDC_START_LABEL, IDS_START_TIME},
        {IDC_END_LABEL, IDS_END_TIME},
        {IDC_CAMERAS_GROUP, IDS_SELECT_CAMERAS},
        {IDC_CAMERA_LIST, {}, &m_cameras},
        // For the language's font and direction.
        {IDC_TARGET_FOLDER},
        {IDC_BROWSE_FOLDER},
        {IDC_START_DATE},
        {IDC_START_TIME},
        {IDC_END_DATE},
        {IDC_END_TIME},
    });
    Item(IDC_TARGET_FOLDER).KeepLeftToRight();
    m_pickers.Attach(Handle());
    m_cameras.AttachButtons(Handle());
}

void KL_Backup2HDDlg::OnInitDialog()
{
    const std::string remembered = LoadLastBackupPath();
    // The remembered folder is created again if it has been deleted. If that fails, for instance
    // because its drive is gone, the application's data folder is used.
    SetPath(!remembered.empty() && MakeFolder(Handle(), remembered) ? remembered : g_AppDataFolder + "Backup");
    // Without a given span both pickers start at m_now, the same moment that names the folder.
    m_pickers.Show(m_initialSpan.Is_Empty() ? MediaSpan{m_now, m_now} : m_initialSpan);
    FillCameraList();
    UpdateOK();
}

void KL_Backup2HDDlg::FillCameraList() const
{
    m_cameras.AddColumn(GetText(IDS_CAMERAS), 0, LVCFMT_CENTER);
    const std::string cameraWord = GetText(IDS_CAMERA);
    // Each camera starts ticked, so OK is available at once unless the list is empty.
    for (int index = 0, rows = ListedCameraCount(); index < rows; ++index)
        m_cameras.AddCamera(MakeCameraLabel(g_VideoDatabases.GetValueAt(index), cameraWord, index + 1).label, true);
    // Only now is it known whether a scroll bar takes some of the room.
    m_cameras.SetColumnWidth(0, Width(m_cameras.ClientRect()) - kColumnMargin);
}

void KL_Backup2HDDlg::UpdateOK() const
{
    Item(IDOK).Enable(!m_cameras.TickedRows().IsEmpty());
}

void KL_Backup2HDDlg::OnBrowse()
{
    CDirDialog picker(m_path, {.floppies = false, .network = NetworkFolders::Allowed});
    if (picker.DoBrowse(Handle()))
        SetPath(picker.SelectedFolder());
}

void KL_Backup2HDDlg::SetPath(std::string_view parentFolder)
{
    // MakeFolderName appends to m_path directly, so the backslash has to be there.
    m_path = path::WithBackslash(parentFolder);
    Item(IDC_TARGET_FOLDER).SetText(MakeFolderName());
}

std::string KL_Backup2HDDlg::MakeFolderName() const
{
    // m_now stays fixed while the dialog lives, so browsing changes only the parent, and the
    // folder created on OK is the one shown.
    return m_path + m_now.Get_Format_String("Y-M-D-H-m-S") + "\\";
}

void KL_Backup2HDDlg::OnOK()
{
    const std::optional<MediaSpan> span = m_pickers.Read();
    // An unreadable or reversed period keeps the dialog open without a message. Equal start and
    // end are accepted.
    if (!span || span->start > span->end)
        return;

    const std::string folder = MakeFolderName();
    // The folder must exist before the host is asked, and on failure the dialog stays open for
    // another choice.
    if (!MakeFolder(Handle(), folder))
    {
        MessageBoxIds(IDS_FAIL, IDS_ERROR);
        return;
    }
    // The window stays until the host has carried the request out, but from here on it takes neither a second OK nor
    // a Cancel, whoever pumps its messages.
    EndDialog(IDOK);
    // Remembers the parent and not the dated folder; otherwise the next backup would be nested
    // inside this one.
    SaveLastBackupPath(m_path);
    HandToHost(*span, folder);
}

void KL_Backup2HDDlg::HandToHost(const MediaSpan& span, const std::string& folder) const
{
    const std::vector<uint32_t> cameras = CamerasOnRecordingDevices(m_cameras.TickedRows());
    // With no camera on a recording device there is nothing to ask of the host, although the
    // folder has been made.
    if (cameras.empty())
        return;

    KLBKCB_COMMAND_BACKUPQRVD_DATA record;
    record.cameraCount = static_cast<int32_t>(cameras.size());
    // The record only borrows the camera array and the folder text. Both live until this function
    // returns, so they cover the call to Offer but nothing after it.
    record.cameras = cameras.data();
    record.folder = folder.c_str();
    record.dialog = Handle();
    record.span = span;
    m_callback.Offer(record);
}
