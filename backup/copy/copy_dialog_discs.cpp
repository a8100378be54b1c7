// The copy dialog's three ways onto a disc: staging in the system's burning area and burning that, laying the files out
// for the burning SDK, and putting them on the clipboard for an outside program.
#include "backup/copy/copy_dialog.h"

#include "backup/copy/disc_files.h"
#include "backup/disc/burning_area.h"
#include "backup/disc/clipboard.h"
#include "backup/disc/imapi_burn_dialog.h"
#include "backup/disc/nero_session.h"
#include "backup/disc/recorder_detection.h"
#include "foundation/folders.h"
#include "foundation/system_facts.h"
#include "foundation/text.h"
#include "framework/application.h"
#include "host/libraries/disc_interface.h"

std::optional<int> KL_BackupCopyDlg::ChooseWayOntoDisc()
{
    if (m_options.burnAfter)
        return StageInBurningArea() ? std::nullopt : std::optional(IDCANCEL);
    if (const auto remoteBytes = SumRemoteFileSizes(m_run.sources))
        return ChooseDownloadFolder(*remoteBytes) ? std::nullopt : std::optional(IDCANCEL);
    return PrepareDiscFiles() ? IDOK : IDCANCEL;
}

bool KL_BackupCopyDlg::StageInBurningArea()
{
    FlashDrivePickerOnKiosk(m_hWnd, m_device->root);
    if (!CheckDiscUsable(*m_device, m_burner))
    {
        MessageBoxIds(IDS_INSERT_ENOUGH_DISC, IDS_ERROR);
        return false;
    }

    // Whatever stayed in the area would be burnt along.
    ReplaceTargetFolder(GetCDBurnAreaFolder(m_hWnd));
    if (m_run.targetFolder.empty() || (!m_run.IsResuming() && !DeleteFolder(m_run.targetFolder)))
        return false;

    if (GetDiskFreeBytes(g_WindowsFolder) < SumFileSizes(m_run.sources) + kOSBurningBufferBytes)
    {
        MessageBoxIds(IDS_FREE_SPACE_TOO_SMALL, IDS_ERROR);
        return false;
    }
    return true;
}

bool KL_BackupCopyDlg::FinishDisc()
{
    if (m_run.downloadOnly)
        return PrepareDiscFiles();

    if (!m_run.Succeeded() || !Exists())
        return false;
    const bool burnt = BurnDisc();
    // Once it has gone to a burn, the system would offer what stayed in the area, and burn it along onto the next disc
    // that the user burns. A retry stages it anew.
    DeleteFolder(m_run.targetFolder);
    if (!burnt)
        return false;
    LangMessageBox(GetText(IDS_OS_BURNING_SUCCESS), kApplicationTitle);
    return true;
}

bool KL_BackupCopyDlg::PrepareDiscFiles()
{
    const int failedInRun = m_run.failedCount;
    const bool forNero = IsNeroReady();
    if (forNero)
        AddNeroDiscFiles(m_run, m_device->root, std::exchange(m_run.sources, {}));
    else
        AddPasteDiscFiles(m_run, m_run.sources);

    m_run.targetFolder = g_ModuleFolder;
    FileList logDatabases = CreateBackupLogDBs();
    if (forNero)
        AddNeroLogDatabases(m_run, m_device->root, std::move(logDatabases));
    else
        CopyFilesToClipboard(m_hWnd, m_run.copied.Append(logDatabases));

    // The run's own failures have been told already, and a run that failed is not to be burnt.
    const std::string refused = std::to_string(m_run.failedCount - failedInRun);
    if (m_run.failedCount > failedInRun)
        LangMessageBox(FillPlaceholders(GetText(IDS_SOME_COPY_FAIL), {refused}), GetText(IDS_WARNING));
    else if (!forNero && m_run.Succeeded())
        LangMessageBox(FillPlaceholders(GetText(IDS_PASTE_TO_WRITER), {"CDR"}), {});
    return m_run.Succeeded();
}

bool KL_BackupCopyDlg::BurnDisc()
{
    if (m_device->Is_BD_Or_Larger() && m_device->handle != 0 && m_burner)
        return KL_IMAPI2BurnDlg(m_hWnd, GetLanguage()).DoModal(*m_burner, m_device->handle, m_run.targetFolder) == IDOK;

    const UniqueDiscQuery query = ImapiDll_CreateQuery();
    if (!query)
        return false;
    const HostOperation operation(m_callback);
    if (!query->HasSystemRecorder())
        return false;

    // The system shows windows of its own.
    const WindowRef parent = Parent();
    Show(false);
    parent.Show(false);
    const bool burnt = query->BurnWithSystem(m_hWnd);
    parent.Show(true);
    Show(true);
    return burnt;
}
