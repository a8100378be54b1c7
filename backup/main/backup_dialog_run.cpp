// The Backup dialog's OK button. A run works on a list of its own, so one that fails leaves the frames fit for another.
#include "backup/main/backup_dialog.h"

#include "backup/copy/copy_dialog.h"
#include "backup/disc/nero_burn_dialog.h"
#include "backup/main/backup_log.h"
#include "backup/main/backup_settings.h"
#include "backup/main/storyline_dialog.h"
#include "backup/main/target_folder.h"
#include "backup/main/unmarking.h"
#include "foundation/text.h"

// The dialog closes with IDOK only after BackUp has returned true. A bad folder name or a failed
// run leaves it open, so the user can change something and press OK again.
void KL_BackupDlg::OnOK()
{
    Exclusively([this] {
        if (!m_focusDevice)
            return EndDialog(IDCANCEL);
        if (!IsValidFolderName(m_folderName.Text()))
        {
            LangMessageBox(FillPlaceholders(GetText(IDS_FOLDER_INVALID), {"\\ / : * ?  < > |"}), GetText(IDS_ERROR));
            return;
        }

        // Read before the run, so the value saved afterwards is the one the box held when OK was
        // pressed.
        const bool includePlayer = m_includePlayer.IsChecked();
        // The run gets its own copy of the record, because its modal dialogs let messages through
        // and m_focusDevice may point elsewhere before it ends.
        if (!BackUp(m_medium, KL_DeviceRecord(*m_focusDevice)))
            return;
        // Reached only after a complete backup, so a failed run never replaces the remembered
        // path.
        if (MaySaveBackupSettings())
        {
            SaveIncludePlayer(includePlayer);
            SaveLastBackupPath(m_hardDiskPath);
        }
        EndDialog(IDOK);
    });
}

// Gathers the sources, settles the target, then copies and burns through RunBackup. Marks and log
// come last because they depend on the outcome. False means that the backup was refused, cancelled
// or failed.
bool KL_BackupDlg::BackUp(Medium medium, const KL_DeviceRecord& drive)
{
    const bool optical = drive.Is_Optical();
    // Another disc dialog has ended the session meanwhile.
    if (medium == Medium::Disc && m_openedWithNero && !IsNeroReady())
    {
        LangMessageBox(GetText(IDS_SDK_NOT_STARTED), GetText(IDS_ERROR));
        return false;
    }
    const std::string name = m_folderName.Text();
    const std::string target = MakeTargetFolder(optical ? drive.root : m_hardDiskPath, name);
    // Nobody tells whether such a program has burnt the files, so they stay and keep their marks.
    const bool burntOutside = medium == Medium::Disc && !IsNeroReady();

    // Cancelling the storyline dialog does not stop the backup; it only leaves the storyline out.
    const bool withStoryline =
        m_exportStoryline.IsChecked() && KL_StoryLineDlg(Handle(), GetLanguage()).DoModal(m_frames) == IDOK;
    KL_WaitingDiscDlg waiting(Handle(), GetLanguage());
    const bool waits = optical && WaitsForDiscThroughSdk(drive, medium == Medium::OSBurning);
    // Exists() is asked after the modal storyline dialog, since this window may be gone by then.
    // The wait for a disc is skipped where it is not needed.
    if (!Exists() || (waits && waiting.DoModalWaitDisc(drive) != IDOK))
        return false;

    LoadLeadingClipTimes(m_frames);
    // Sorted before CollectSources, which lists the files in the order of the frames.
    m_frames.Sort();
    KL_BackupCopyDlg copy(Handle(), GetLanguage(), m_discs.Burner());
    copy.SetTargetFolder(target);
    copy.SetHostCallback(m_callback);
    copy.AllowReplacing(m_downloads);
    // These pointers lead into the source list of `copy`, so that list must not grow or shrink
    // while they are in use.
    const std::vector<KL_FileRecord*> databases = CollectSources(withStoryline, copy.GetSourceList());

    // The judgement needs the finished source list. An optical target skips it and counts as Own.
    const TargetUse use = optical ? TargetUse::Own : JudgeTargetFolder(m_hardDiskPath, name, copy.GetSourceList());
    if (use == TargetUse::Refused)
    {
        LangMessageBox(FillPlaceholders(GetText(IDS_BACKUP_FOLDER_REFUSED), {target}), GetText(IDS_ERROR));
        return false;
    }
    // checkFolder and sharedFolder exclude each other, as each stands for a different TargetUse.
    const CopyOptions options{.burnAfter = medium == Medium::OSBurning,
                              .makeLogDatabases = IncludedPlayer() == &m_fullPlayer,
                              .checkFolder = use == TargetUse::Own,
                              .sharedFolder = use == TargetUse::Shared};
    // Must come before RunBackup: it rewrites the database records in the source list, so that the
    // copying reads the temporary copies.
    if (optical && m_callback.Get_Host())
        PrepareTempMDB(databases);

    const bool complete = Exists() && RunBackup(copy, drive, options, waiting);
    if (complete && !burntOutside)
        UnmarkNeverRecycle(m_frames, Parent(), m_callback);
    // A backup left to an outside program is logged too, although its frames keep their marks. A
    // failed one is logged only if the copy dialog asks for it.
    if (complete || copy.IsSavingFailLog())
        WriteBackupLog(m_frames, LogMode(), target, m_callback);
    return complete;
}

// Fills `sources` with the player's files first and then each frame's, and returns pointers to the
// database records within it.
std::vector<KL_FileRecord*> KL_BackupDlg::CollectSources(bool withStoryline, FileList& sources) const
{
    // A copy, so that adding the storyline and moving the files out leave the dialog's own player
    // lists whole for the next run.
    PlayerFiles player = IncludedPlayer() ? *IncludedPlayer() : PlayerFiles();
    if (withStoryline)
        player.AddIfPresent(StorylinePath());
    sources = std::move(player.files);

    // Each frame's files begin with its databases.
    std::vector<int> positions;
    for (const KL_Schedule& frame : m_frames)
    {
        // Noted before the frame's files are added, while GetCount() is still the place of its
        // first database. With 3 player files and 2 databases in the first frame, the positions
        // are 3 and 4.
        for (int index = 0; index < frame.databaseFiles.Count(); ++index)
            positions.push_back(sources.GetCount() + index);
        CollectFrameFiles(frame, sources, true, true, true);
    }
    std::vector<KL_FileRecord*> databases(positions.size());
    // Positions become pointers only once the list is complete, so none depends on records staying
    // put while the list grows.
    std::ranges::transform(positions, databases.begin(), [&](int position) { return sources.GetAt(position); });
    return databases;
}

bool KL_BackupDlg::RunBackup(KL_BackupCopyDlg& copy, const KL_DeviceRecord& drive, CopyOptions options,
                             const KL_WaitingDiscDlg& waiting)
{
    const bool copied = copy.DoModal(drive, options) == IDOK;
    // What an outside program is to burn is left to it.
    if (waiting.DiscInfo())
        m_downloads.Adopt(copy.TakeTemporarySources());
    // Tested after the adoption above, so the temporary files of a failed run pass to m_downloads
    // as well and do not stay with `copy`, which ends with BackUp.
    if (!copied)
        return false;
    if (!drive.Is_Optical())
        ReportDatabaseCopies(m_callback, DatabasePathsAmong(copy.GetCopiedList()));
    // A hard disk backup is finished once copied, and with burnAfter nothing is left to start here
    // either.
    if (!drive.Is_Optical() || options.burnAfter)
        return true;

    if (waiting.DiscInfo())
    {
        const bool burnt = BurnWithNero(Handle(), drive, waiting, copy.GetSourceList(), copy.GetCopiedList(),
                                        GetLanguage(), m_callback);
        // Whatever this dialog downloaded, of any kind and from any camera and in any attempt, is on the disc now.
        if (burnt)
            m_downloads.RemoveAll();
        return burnt;
    }
    m_discs.StartBurningProgram();
    // True means only that the program was told to start; BackUp allows for that through
    // burntOutside.
    return true;
}
