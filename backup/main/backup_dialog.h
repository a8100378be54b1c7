// The "Backup" dialog: the user chooses a medium, collects time frames and starts the backup.
#pragma once

#include "backup/copy/created_items.h"
#include "backup/disc/capacity_gauge.h"
#include "backup/disc/disc_controls.h"
#include "backup/main/database_copies.h"
#include "backup/main/easy_frame.h"
#include "backup/main/frame_tree.h"
#include "backup/main/percent_dialog.h"
#include "backup/medium/player_files.h"
#include "backup/selection/backup_options.h"
#include "backup/selection/frame_candidate.h"
#include "foundation/dialogs/keys.h"
#include "foundation/dialogs/language_dialog.h"

class KL_BackupCopyDlg;
class KL_WaitingDiscDlg;
struct CopyOptions;

/// One object is opened any number of times, one after the other, and keeps only its options in between. It has a
/// worker and holds on to the sibling libraries only while it is open, so it can be left to the module's unloading.
class KL_BackupDlg : public KL_ThreadLanguageDlg
{
public:
    KL_BackupDlg(HWND parent, uint32_t kind, int languageIndex);

    void SetModeFlags(bool addFrame, bool resume, bool includePlayer, bool remoteType4);

    // Each answers IDOK only when a backup was made. `centreOn` may be null.
    /// The user adds the frames.
    int DoModal_Advanced(const KL_Callback& callback, HWND centreOn);
    /// The time selection opens on a span. Without `includeRollback` that option stays as it was.
    int DoModal_Days(const KL_Callback& callback, HWND centreOn, const MediaSpan& span,
                     std::optional<bool> includeRollback);
    /// The time selection opens on the clips. Nothing is shown when they make no frame.
    int DoModal_Easy(const KL_Callback& callback, const GivenClips& clips);
    /// The job is the first frame.
    int DoModal_Schedule(const KL_Callback& callback, const KL_Schedule& job);

private:
    // Opening and closing: backup_dialog.cpp
    int Open(const char* mode, const KL_Callback& callback, HWND centreOn = nullptr);
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;
    bool PreTranslateMessage(MSG& message) override;
    /// Runs a handler that works on the frames or the drives while others get to dispatch messages, the host among
    /// them. Meanwhile no such handler starts, the dialog is not cancelled and the drives are not refreshed.
    void Exclusively(const std::function<void()>& handler);
    uint32_t LogMode() const { return m_options.kind == 1; }

    // The medium, the player and the gauge: backup_dialog_media.cpp
    void FillMediaControls();
    void EnableMediaControls(Medium medium);
    void SetMediaType(Medium medium);
    void OnBrowseHDPath();
    void OnChangedBackupFolder() const;
    void FillPlayerChoice(bool offerSoloPlayer) const;
    void OnIncludePlayer();
    /// Null when none goes onto the medium.
    const PlayerFiles* IncludedPlayer() const;
    void ReCheckTotalSize();

    // The time frames: backup_dialog_frames.cpp
    void OnAddTimeFrame();
    bool OnCheckTimeFrame(const FrameCandidate* candidate) const;
    void UpdateTimeFrameTree(KL_Schedule& frame) const;
    void OnFramesChanged();
    void ShowTreeMenu();
    void ConfirmDeleteTreeItem();
    void DeleteTreeItem(HTREEITEM item);

    // The backup: backup_dialog_run.cpp
    void OnOK() override;
    /// True when the backup is complete. It keeps to the choices that it started with.
    bool BackUp(Medium medium, const KL_DeviceRecord& drive);
    /// Answers where the event databases stand in the list.
    std::vector<KL_FileRecord*> CollectSources(bool withStoryline, FileList& sources) const;
    bool RunBackup(KL_BackupCopyDlg& copy, const KL_DeviceRecord& drive, CopyOptions options,
                   const KL_WaitingDiscDlg& waiting);

    // backup_dialog_resume.cpp
    void OnResume();

    // The worker, which copies the event databases and times the refresh of the drives: backup_dialog_worker.cpp
    void PrepareTempMDB(const std::vector<KL_FileRecord*>& databases);
    void OnDatabaseCopied(int position, bool last);
    void Thread_Body() override;
    void CopyNextDatabase();

    static constexpr UINT_PTR kOpenFrameTimer = 1798;
    static constexpr int kCopyDatabasesEvent = 0;
    static constexpr Message<int, bool> kDatabaseCopiedMessage{WM_USER + 772};

    BackupOptions m_options;

    // Of one opening.
    KL_Callback m_callback;
    HWND m_centreOn = nullptr;
    TimeFrameList m_frames;
    std::optional<KL_Schedule> m_proposedFrame; ///< what the time selection is to open on, once the dialog shows
    PlayerFiles m_fullPlayer;
    PlayerFiles m_soloPlayer;
    DeviceList m_hardDisks;
    std::string m_hardDiskPath; ///< the parent of the backup's folder
    Medium m_medium = Medium::HardDisk;
    std::optional<KL_DeviceRecord> m_focusDevice; ///< a copy, which shares an optical drive's handle
    /// What the downloads for the burning SDK have added to their folders, over every attempt, until a burn succeeds.
    /// An attempt that failed leaves its downloads where they are; what is left when the dialog closes stays.
    CreatedItems m_downloads;
    bool m_busy = false;
    /// The SDK's session was up as this opening began. It starts none of its own, and takes no outside program for it.
    bool m_openedWithNero = false;

    /// All that the worker shares with the dialog, under their lock. Null unless the progress box is up.
    TempDatabaseCopies* m_databaseCopies = nullptr;
    std::optional<KL_PercentDlg> m_progressBox;

    DiscControls m_discs{*this};
    CapacityGauge m_gauge{*this};
    DriveRefresh m_refresh{*this};
    Button m_useHardDisk;
    Edit m_folderName;
    FrameTree m_tree;
    Button m_includePlayer;
    ComboBox m_playerChoice;
    Button m_exportStoryline;
    ClosingKey m_closingKey{'B'};
};
