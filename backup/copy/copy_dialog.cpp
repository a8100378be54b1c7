// The copy dialog from its opening to the start of its worker, and from the run's end to its closing.
#include "backup/copy/copy_dialog.h"

#include "backup/copy/copy_engine.h"
#include "backup/copy/delete_folder.h"
#include "backup/copy/download_folder_dialog.h"
#include "backup/copy/fail_log.h"
#include "backup/copy/file_identity.h"
#include "backup/medium/log_databases.h"
#include "foundation/dialogs/file_dialog.h"
#include "foundation/file.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/application.h"
#include "framework/wait.h"
#include "host/shared_state.h"
#include "resources/resource.h"

#include <atomic>
#include <memory>

namespace
{
constexpr auto kSilentDevice = static_cast<DeviceKind>(6);
constexpr UINT kPaintInterval = 100;

/// The module's own folder, in which what lies at a download's place is an earlier download.
bool IsCacheFolder(const std::string& folder)
{
    return !g_CacheFolder.empty() &&
           (path::EqualsNoCase(folder, path::WithBackslash(g_CacheFolder)) || IsSameFile(folder, g_CacheFolder));
}

/// How long a free from another thread waits for the dialog's thread to take it up.
constexpr DWORD kFreePatience = 10'000;
} // namespace

/// Whichever side comes first decides: the dialog's thread takes the request, or the asking thread gives it up.
struct KL_BackupCopyDlg::FreeRequest
{
    enum State
    {
        kWaiting,
        kTaken,
        kGivenUp,
    };

    bool Take(State side)
    {
        State waiting = kWaiting;
        return state.compare_exchange_strong(waiting, side);
    }

    std::atomic<State> state = kWaiting;
    UniqueHandle done{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
};

KL_BackupCopyDlg::KL_BackupCopyDlg(HWND parent, const KL_Language* language, DiscBurnerObject* burner)
    : KL_ThreadXMLDlg(IDD_COPY, parent, language), m_burner(burner), m_relay(*this, [this] { Post(kReportsWaiting); })
{
    MapMessage(kReportsWaiting, [this] { DeliverReports(); });
    MapMessage(kFreeRequested, [this](WPARAM, std::shared_ptr<FreeRequest>* posted) {
        // Nothing of this object may be touched once it is freed.
        const std::shared_ptr<FreeRequest> request = *std::unique_ptr<std::shared_ptr<FreeRequest>>(posted);
        if (!request->Take(FreeRequest::kTaken))
            return;
        const ScopeExit answer([&request] { SetEvent(request->done.Get()); });
        FreeHere();
    });
}

void KL_BackupCopyDlg::SetTargetFolder(std::string_view folder)
{
    m_run.targetFolder = path::WithBackslash(folder);
}

int KL_BackupCopyDlg::DoModal(const KL_DeviceRecord& device, CopyOptions options)
{
    m_device = &device;
    m_options = options;
    m_run.keepsEarlierFiles = options.sharedFolder;
    m_run.makesLogDatabases = options.makeLogDatabases;
    const int result = KL_ThreadXMLDlg::DoModal();
    // The window can be destroyed from outside in mid-run, and the host still waits to hear of the end.
    NotifyFinish(false);
    return result == IDOK ? IDOK : IDCANCEL;
}

bool KL_BackupCopyDlg::Create(bool checkFolder)
{
    m_options.checkFolder = checkFolder;
    return CreateModeless();
}

bool KL_BackupCopyDlg::Free()
{
    // A window that is gone has had its worker stopped.
    if (!Exists() || GetWindowThreadProcessId(m_hWnd, nullptr) == GetCurrentThreadId())
    {
        FreeHere();
        return true;
    }
    return FreeOnItsThread();
}

void KL_BackupCopyDlg::FreeHere()
{
    m_callback = {};
    DestroyWindow();
    m_freed = true;
    if (!m_delivering)
        delete this;
}

bool KL_BackupCopyDlg::FreeOnItsThread()
{
    // Posted, not sent: the dialog's thread takes it up where a free from its own host would come, and never inside a
    // wait of the dialog's own.
    const auto request = std::make_shared<FreeRequest>();
    auto posted = std::make_unique<std::shared_ptr<FreeRequest>>(request);
    if (!request->done || !Post(kFreeRequested, 0, posted.get()))
        return false;
    std::ignore = posted.release();

    if (WaitAnsweringSentMessages(request->done.Get(), kFreePatience) == WAIT_OBJECT_0 ||
        !request->Take(FreeRequest::kGivenUp))
    {
        // Taken in time: the worker is being stopped, which may take a moment longer.
        WaitAnsweringSentMessages(request->done.Get(), INFINITE);
        return true;
    }
    return false;
}

CreatedItems KL_BackupCopyDlg::TakeTemporarySources()
{
    return m_run.downloadOnly ? std::exchange(m_run.created, {}) : CreatedItems();
}

void KL_BackupCopyDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_BKCOPYING_DLG_CAPTION},
        {IDCANCEL, IDS_CANCEL},
        {IDC_PROGRESS_GROUP, IDS_CHART},
        {IDC_CURRENT_FILE_GROUP, IDS_COPYING},
        {IDC_TO_LABEL, IDS_TO},
        {IDC_FILE_INDEX},
        {IDC_FILE_COUNT},
        {IDC_SOURCE_PATH},
        {IDC_DESTINATION_PATH},
        {IDC_BYTES_DONE},
        {IDC_TOTAL_SIZE},
        {IDC_BYTES_SLASH},
        {IDC_COPY_ANIMATION, {}, &m_animation},
        {IDC_PROGRESS, {}, &m_progress.OverallBar()},
        {IDC_FILE_PROGRESS, {}, &m_progress.FileBar()},
    });
}

void KL_BackupCopyDlg::OnInitDialog()
{
    const std::optional<int> result = ChooseWayOfWorking();
    if (!result && StartWorker())
        return;
    NotifyFinish(false);
    EndDialog(result.value_or(IDCANCEL));
}

std::optional<int> KL_BackupCopyDlg::ChooseWayOfWorking()
{
    if (m_run.sources.IsEmpty())
        return IDCANCEL;
    m_progress.ShowFileCount(m_run.sources.GetCount());
    NotifyStart();
    if (!Exists())
        return IDCANCEL;

    if (IsForDisc())
        return ChooseWayOntoDisc();
    return ConfirmTargetFolder() ? std::nullopt : std::optional(IDCANCEL);
}

bool KL_BackupCopyDlg::ChooseDownloadFolder(uint64_t neededBytes)
{
    KL_SelDownloadPathDlg choice(m_hWnd, GetLanguage());
    if (choice.DoModal(neededBytes) != IDOK)
        return false;
    m_run.downloadOnly = true;
    // Elsewhere the files may be this computer's own recordings, which lie at the same paths as the server's.
    m_run.keepsEarlierFiles = !IsCacheFolder(choice.GetPath());
    ReplaceTargetFolder(choice.GetPath());
    return true;
}

bool KL_BackupCopyDlg::ConfirmTargetFolder()
{
    if (!m_options.checkFolder || (m_device && IsSilent()) || m_run.IsResuming() ||
        !KL_File::GetStatus(m_run.targetFolder))
        return true;
    if (MessageBoxIds(IDS_DELETE_BACKUP_FOLDER, IDS_BACKUP_FOLDER_ALREADY_EXIST, MB_YESNO) != IDYES)
        return false;
    // A folder that may not or cannot be deleted takes the copy as it is.
    DeleteFolder(m_run.targetFolder);
    return true;
}

void KL_BackupCopyDlg::ReplaceTargetFolder(std::string_view folder)
{
    m_run.openerFolder = std::exchange(m_run.targetFolder, path::WithBackslash(folder));
}

bool KL_BackupCopyDlg::DeleteFolder(const std::string& folder)
{
    Item(IDCANCEL).Enable(false);
    const bool gone = MayDeleteFolder(folder, m_run.sources) && ShellDeleteFolder(m_hWnd, folder);
    Item(IDCANCEL).Enable(true);
    return gone;
}

bool KL_BackupCopyDlg::StartWorker()
{
    if (!Exists())
        return false;
    // The worker cannot end before its last report is delivered, so one that is not running never started.
    StartThread(0, false);
    if (!Is_Running())
        return false;
    m_animation.Start(IDR_COPYING_AVI);
    StartTimer(kPaintTimer, kPaintInterval);
    return true;
}

void KL_BackupCopyDlg::Thread_Body()
{
    CopyEngine::Run(m_run, m_control, m_relay);
}

void KL_BackupCopyDlg::StopWorker()
{
    StopTimer(kPaintTimer);
    m_control.Abort();
    m_relay.Close();
    Stop_Thread(kWaitForEnd, true);
}

void KL_BackupCopyDlg::OnDestroy()
{
    StopWorker();
    KL_ThreadXMLDlg::OnDestroy();
}

void KL_BackupCopyDlg::OnRunEnd()
{
    StopWorker();
    Item(IDCANCEL).Enable(false);
    m_animation.Stop();
    m_progress.Paint();

    if (m_run.stopped)
    {
        NotifyFinish(false);
        EndDialog(IDCANCEL);
        return;
    }
    // A log database that failed is one more file that the medium lacks, and is told as such.
    if (!IsSilent() && !m_run.downloadOnly)
        CreateBackupLogDBs();
    if (!m_run.Succeeded())
        OfferFailLog();
    NotifyFinish(m_run.Succeeded());
    if (Exists())
        Finish(m_run.Succeeded() ? IDOK : IDCANCEL);
}

void KL_BackupCopyDlg::OfferFailLog()
{
    // A fail log takes up downloads only. Without one to take up, the user is told the number and asked nothing.
    const bool resumable = !m_run.failedDownloads.empty();
    const bool asking = resumable && !m_saveFailLog;
    const std::string count = std::to_string(m_run.failedCount);
    const std::string text = FillPlaceholders(GetText(asking ? IDS_NET_COPY_FAIL : IDS_SOME_COPY_FAIL), {count});
    const int answer = LangMessageBox(text, GetText(IDS_WARNING), asking ? MB_YESNO : MB_OK);
    if (!Exists() || !resumable || (asking && answer != IDYES))
        return;

    KL_FileDlg picker(FilePurpose::Save, GetText(IDS_FAIL_LOG_FILE), m_hWnd);
    if (picker.DoModal() == IDOK && Exists() &&
        !WriteFailLogFile(picker.GetPathName(), m_run.targetFolder, m_run.failedDownloads))
        MessageBoxIds(IDS_FAIL, IDS_ERROR);
}

void KL_BackupCopyDlg::Finish(int result)
{
    if (IsForDisc())
    {
        result = FinishDisc() ? result : IDCANCEL;
    }
    else if (!IsSilent() && m_run.Succeeded() && Exists())
    {
        LangMessageBox(FillPlaceholders(GetText(IDS_BACKUP_SUCCESS), {m_run.targetFolder}), kApplicationTitle);
    }
    EndDialog(result);
}

FileList KL_BackupCopyDlg::CreateBackupLogDBs()
{
    Item(IDCANCEL).Enable(false);
    if (!m_options.makeLogDatabases)
        return {};
    SetText(GetText(IDS_CREATE_LOGDBM_FILE));
    WrittenLogs logs = WriteLogDatabases(m_run.targetFolder, m_run.copied,
                                         m_run.IsResuming() ? ExistingLogs::AddTo : ExistingLogs::StartAnew);
    m_run.failedCount += logs.failedCount;
    return std::move(logs.databases);
}

bool KL_BackupCopyDlg::IsSilent() const
{
    return !m_device || m_device->kind == kSilentDevice;
}
