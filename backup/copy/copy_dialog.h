// The dialog through which every backup passes. It chooses the way of working, has the engine run on its worker, and
// tells the user and the host what the engine reports.
#pragma once

#include "backup/copy/copy_control.h"
#include "backup/copy/copy_run.h"
#include "backup/copy/observer_relay.h"
#include "backup/copy/progress_view.h"
#include "foundation/dialogs/xml_dialog.h"
#include "foundation/records/device_record.h"
#include "framework/controls.h"
#include "host/callback.h"

#include <memory>

struct CopyOptions
{
    bool burnAfter = false; ///< for an optical device: stage the files in the burning area, then burn them
    bool makeLogDatabases = false;
    bool checkFolder = true; ///< ask before writing into a target folder that exists
    /// The target is shared with files of others, such as this computer's recordings, which no download may replace.
    bool sharedFolder = false;
};

/// An object runs once. Whoever opens it fills the sources and the target folder first.
///
/// The host may do anything from within one of its calls, and while a box is up: pump messages, cancel, destroy the
/// window or free the dialog.
class KL_BackupCopyDlg final : public KL_ThreadXMLDlg, private CopyObserver
{
public:
    /// The language and the burner object are the opener's; both may be null.
    KL_BackupCopyDlg(HWND parent, const KL_Language* language, DiscBurnerObject* burner = nullptr);
    ~KL_BackupCopyDlg() override { DestroyWindow(); }

    FileList& GetSourceList() { return m_run.sources; }
    void SetTargetFolder(std::string_view folder);
    void SetHostCallback(const KL_Callback& callback) { m_callback = callback; }
    /// Downloads of the opener's earlier attempts, which outlive this object, may be replaced by this run's.
    void AllowReplacing(const CreatedItems& earlierDownloads) { m_run.earlierDownloads = &earlierDownloads; }
    /// One for each source. The run then completes an earlier one, and deletes nothing.
    void SetResumeOffsets(std::vector<uint64_t> offsets) { m_run.resumeOffsets = std::move(offsets); }

    /// IDOK when every file arrived, IDCANCEL when the run was cancelled or failed.
    int DoModal(const KL_DeviceRecord& device, CopyOptions options);
    /// Starts the run behind a hidden window, with no closing message. Such a dialog is on the heap and ends with Free.
    bool Create(bool checkFolder);
    /// Stops the run and calls the host no more. The object is deleted at once, or when its running handler returns.
    /// From another thread, the dialog's own thread does that when it next dispatches a message, and this call waits
    /// for it; false when it did not come to that in time, and the dialog then goes on as it was.
    bool Free();

    // After the run.
    const FileList& GetCopiedList() const { return m_run.copied; }
    /// The user cancelled, and chose to keep the partial files for a later resume.
    bool IsSavingFailLog() const { return m_saveFailLog; }
    /// What was downloaded for a disc, and nothing that was there before the run. It is the caller's to delete.
    CreatedItems TakeTemporarySources();

private:
    // The start and the end of a run.
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override {}
    void OnDestroy() override;
    /// A result when the dialog is to end without running the worker.
    std::optional<int> ChooseWayOfWorking();
    bool ChooseDownloadFolder(uint64_t neededBytes);
    bool ConfirmTargetFolder();
    /// The files go to `folder`, and the opener's target becomes the folder whose files keep their relative paths.
    void ReplaceTargetFolder(std::string_view folder);
    /// True when the folder is gone. Refuses one that MayDeleteFolder does.
    bool DeleteFolder(const std::string& folder);
    /// On the dialog's thread.
    void FreeHere();
    bool FreeOnItsThread();
    bool StartWorker();
    void StopWorker();
    void Thread_Body() override;
    void OfferFailLog();
    void Finish(int result);
    /// For the copied list, into the target folder, also after a failed file: the databases list the files that did
    /// arrive, and a resume adds the others. A database that fails counts as a failed file. Answers a record for each
    /// database written.
    FileList CreateBackupLogDBs();
    /// There is no device, or one for which nothing is asked, shown or added.
    bool IsSilent() const;

    // For an optical device.
    bool IsForDisc() const { return m_device && m_device->Is_Optical(); }
    std::optional<int> ChooseWayOntoDisc();
    /// Makes the emptied burning area the target folder.
    bool StageInBurningArea();
    /// After the run. Burns only when every file arrived.
    bool FinishDisc();
    /// Fills the copied list without copying. For the burning SDK, sources and copies then pair up by their index.
    bool PrepareDiscFiles();
    bool BurnDisc();

    // While it runs.
    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;
    void DeliverReports();
    void OnFileStart(const FileStart& file) override;
    void OnFileProgress(uint64_t bytesDone, uint64_t size) override;
    void OnFileDone(bool saved) override;
    CancelChoice OnCancelRequest(bool transferHalted) override;
    void OnRunEnd() override;

    void NotifyStart();
    void NotifyFinish(bool ok);
    void NotifyHostBegin() const;
    void NotifyHostEnd() const;

    struct FreeRequest;
    static constexpr Message<> kReportsWaiting{WM_USER + 0x65};
    /// Carries a std::shared_ptr<FreeRequest> from the heap, which the receiver deletes.
    static constexpr Message<WPARAM, std::shared_ptr<FreeRequest>*> kFreeRequested{WM_USER + 0x66};
    static constexpr UINT_PTR kPaintTimer = 1;

    DiscBurnerObject* m_burner;
    const KL_DeviceRecord* m_device = nullptr; ///< the opener's; null for a hidden dialog
    CopyOptions m_options;
    KL_Callback m_callback;

    CopyRun m_run;
    CopyControl m_control;
    ObserverRelay m_relay;
    ProgressView m_progress{*this};
    Animation m_animation;

    bool m_saveFailLog = false;
    bool m_finishNotified = false;
    bool m_delivering = false;
    bool m_freed = false;
};
