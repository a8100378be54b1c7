// The Backup dialog's four ways in, its set-up and its keys.
#include "backup/main/backup_dialog.h"

#include "backup/disc/nero_session.h"
#include "backup/main/backup_settings.h"
#include "foundation/current_directory.h"
#include "foundation/path.h"
#include "foundation/trace.h"
#include "host/operation_log.h"
#include "host/shared_state.h"
#include "resources/resource.h"

// Handlers are mapped here, once for the object, and not in OnInitDialog(), which runs at each
// opening.
KL_BackupDlg::KL_BackupDlg(HWND parent, uint32_t kind, int languageIndex)
    : KL_ThreadLanguageDlg(IDD_BACKUP, parent, languageIndex), m_options{.kind = kind}
{
    MapClick(IDC_USE_HARD_DISK, [this] { EnableMediaControls(Medium::HardDisk); });
    MapClick(IDC_USE_DISC, [this] { EnableMediaControls(Medium::Disc); });
    MapClick(IDC_USE_OS_BURNING, [this] { EnableMediaControls(Medium::OSBurning); });
    MapCommand(IDC_DISC_DEVICES, CBN_SELCHANGE, [this] { SetMediaType(Medium::Disc); });
    MapClick(IDC_BROWSE_FOLDER, [this] { OnBrowseHDPath(); });
    MapCommand(IDC_FOLDER_NAME, EN_CHANGE, [this] { OnChangedBackupFolder(); });
    MapClick(IDC_BROWSE_BURN_PROGRAM, [this] { m_discs.OnChooseBurningProgram(); });
    MapClick(IDC_OS_BURNING_HELP, [this] { m_discs.OnOSBurnLimitInfo(); });
    MapClick(IDC_ERASE_DISC, [this] { m_discs.OnEraseDisc(m_refresh, m_callback); });
    MapClick(IDC_INCLUDE_PLAYER, [this] { OnIncludePlayer(); });
    MapCommand(IDC_PLAYER_KIND, CBN_SELCHANGE, [this] { ReCheckTotalSize(); });
    MapClick(IDC_ADD_TIME_FRAME, [this] { Exclusively([this] { OnAddTimeFrame(); }); });
    MapClick(IDC_RESUME, [this] { Exclusively([this] { OnResume(); }); });
    MapClick(IDC_VIEW_BACKUP_LOG, [this] { ShowOperationLog(LogMode(), NetLogKind::Backup, *this); });

    // A refresh that is not admitted is dropped, and the lists of drives stay as they are.
    MapMessage(DriveRefresh::kMessage, [this] {
        if (m_refresh.Admit())
            FillMediaControls();
    });
    MapMessage(kCheckTimeFrameMessage,
               [this](WPARAM, const FrameCandidate* candidate) { return OnCheckTimeFrame(candidate); });
    MapMessage(kDatabaseCopiedMessage, [this](int position, bool last) { OnDatabaseCopied(position, last); });
}

// Call this before opening: OnInitDialog() reads the flags to enable or hide controls. They stay
// in m_options from one opening to the next.
void KL_BackupDlg::SetModeFlags(bool addFrame, bool resume, bool includePlayer, bool remoteType4)
{
    m_options.canAddFrame = addFrame;
    m_options.canResume = resume;
    m_options.canIncludePlayer = includePlayer;
    m_options.remoteType4 = remoteType4;
}

int KL_BackupDlg::DoModal_Advanced(const KL_Callback& callback, HWND centreOn)
{
    return Open("Advanced", callback, centreOn);
}

int KL_BackupDlg::DoModal_Days(const KL_Callback& callback, HWND centreOn, const MediaSpan& span,
                               std::optional<bool> includeRollback)
{
    if (includeRollback)
        m_options.includeRollback = *includeRollback;
    // Only the span is set; the rest of the frame has its defaults. It is no backup frame yet: the
    // user must confirm it in the time selection, which the timer opens.
    m_proposedFrame.emplace().span = span;
    return Open("Days", callback, centreOn);
}

int KL_BackupDlg::DoModal_Easy(const KL_Callback& callback, const GivenClips& clips)
{
    m_proposedFrame = MakeEasyFrame(clips);
    return m_proposedFrame ? Open("Easy", callback) : IDCANCEL;
}

int KL_BackupDlg::DoModal_Schedule(const KL_Callback& callback, const KL_Schedule& job)
{
    // Added before the window exists. OnInitDialog() then shows it in the tree, and Open() empties
    // the list again when the dialog closes.
    m_frames.Add(job);
    return Open("Schedule", callback);
}

int KL_BackupDlg::Open(const char* mode, const KL_Callback& callback, HWND centreOn)
{
    // A missing parent is only traced, and the dialog opens all the same.
    if (!IsWindow(Parent().Handle()))
        DebugTrace("$$$ [ 235-BackupDll ] KL_BackupDlg::DoModal - ParentWnd ! ( %s )\n", mode);
    // A handle that is no longer a window is treated as none. The trace below appears only for
    // such a handle: a null one equals m_centreOn and passes silently.
    m_centreOn = IsWindow(centreOn) ? centreOn : nullptr;
    if (centreOn != m_centreOn)
        DebugTrace("$$$ [ 235-BackupDll ] KL_BackupDlg::DoModal - CenterWnd ! ( %s )\n", mode);
    m_callback = callback;

    // Not with the window, which the host can destroy under a handler that is still using these.
    const ScopeExit forget([this] {
        // Runs however DoModal() ends, so the next opening starts with no frames and no proposal.
        // The options are left out on purpose of this list, as they belong to the object.
        m_frames.RemoveAll();
        m_proposedFrame.reset();
        m_focusDevice.reset();
        m_downloads = {};
        m_discs.Close();
        m_closingKey.Reset();
    });
    // Whatever else the dialog returns becomes IDCANCEL, so callers have two results to tell
    // apart.
    return DoModal() == IDOK ? IDOK : IDCANCEL;
}

void KL_BackupDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_BACKUP},
        {IDOK, IDS_OK},
        {IDCANCEL, IDS_CANCEL},
        {IDC_USE_HARD_DISK, IDS_USING_HD, &m_useHardDisk},
        {IDC_TARGET_FOLDER},
        {IDC_BROWSE_FOLDER},
        {IDC_FOLDER_NAME_LABEL, IDS_FOLDER_NAME},
        {IDC_FOLDER_NAME, {}, &m_folderName},
        {IDC_TIME_FRAME_GROUP, IDS_ADD_TIME_FRAME},
        {IDC_TIME_FRAME_TREE, {}, &m_tree},
        {IDC_ADD_TIME_FRAME, IDS_ADD_SCHEDULE},
        {IDC_INCLUDE_PLAYER, IDS_INCLUDE_PLAYER, &m_includePlayer},
        {IDC_PLAYER_KIND, {}, &m_playerChoice},
        {IDC_RESUME, IDS_RESUME},
        {IDC_VIEW_BACKUP_LOG, IDS_VIEW_BACKUP_LOG},
    });
    DDX_Option({{{IDC_EXPORT_STORYLINE, IDS_STORY_PLAYBACK, &m_exportStoryline}, OptionLayout::CheckBox}});
    // A path keeps its reading order even where the dialog's language runs from right to left.
    Item(IDC_TARGET_FOLDER).KeepLeftToRight();
    m_discs.Bind();
    m_gauge.Bind();
}

void KL_BackupDlg::OnInitDialog()
{
    constexpr int kFolderNameLimit = 16;
    constexpr UINT kOpenFrameDelay = 25;

    StartThread(kCopyDatabasesEvent + 1, true);
    ShowCursorOver(g_HandCursor, {IDC_OS_BURNING_HELP});

    m_fullPlayer = LoadFullPlayer(GetText(IDS_CAMERA), m_callback);
    m_soloPlayer = LoadSoloPlayer();
    m_includePlayer.SetChecked(LoadIncludePlayer());
    m_includePlayer.Enable(m_options.canIncludePlayer);
    FillPlayerChoice(true);
    m_playerChoice.Enable(m_includePlayer.IsChecked());

    const std::string remembered = LoadLastBackupPath();
    // The remembered folder counts only if it can be entered, which also makes it the current
    // directory. Otherwise the path stays empty, and SetMediaType() falls back to the root of the
    // first hard disk.
    m_hardDiskPath = !remembered.empty() && ChangeCurrentDirectory(remembered) ? path::WithBackslash(remembered) : "";
    m_folderName.LimitText(kFolderNameLimit);
    // The name must be set before FillMediaControls(), which may build the target folder from it.
    m_folderName.SetText("ZAVI" + KL_SystemTime::Now().Get_Format_String("YMD"));
    m_openedWithNero = IsNeroReady();
    // The disc controls are opened first because FillMediaControls() refreshes them and asks what
    // they offer.
    m_discs.Open();
    FillMediaControls();

    if (m_options.remoteType4)
        Item(IDC_VIEW_BACKUP_LOG).Show(false);
    else
        Item(IDC_VIEW_BACKUP_LOG).Enable(HasOperationLog(LogMode(), NetLogKind::Backup));
    Item(IDC_RESUME).Enable(m_options.canResume);

    // At this point the list holds a frame only when the dialog was opened for a schedule.
    for (KL_Schedule& frame : m_frames)
        UpdateTimeFrameTree(frame);
    OnFramesChanged();
    // Opening the time selection right here would start its modal loop before this function has
    // returned. The timer puts it off until messages are being handled.
    if (m_proposedFrame)
        StartTimer(kOpenFrameTimer, kOpenFrameDelay);

    // Armed after the first fill, so that no refresh comes in while the controls are being set up.
    m_refresh.Arm();
    if (m_centreOn)
        CenterOn(m_centreOn);
}

void KL_BackupDlg::OnTimer(UINT_PTR id)
{
    // Each timer fires once. If another exclusive handler is running, the proposal is not consumed
    // and waits for the next OnAddTimeFrame().
    StopTimer(id);
    if (id == kOpenFrameTimer && m_proposedFrame)
        Exclusively([this] { OnAddTimeFrame(); });
}

void KL_BackupDlg::OnCancel()
{
    // The closing key comes through here as well, so it too does nothing while an exclusive
    // handler runs.
    if (!m_busy)
        EndDialog(IDCANCEL);
}

bool KL_BackupDlg::PreTranslateMessage(MSG& message)
{
    // Right clicks are consumed all over the dialog, so the edit fields show no menu of their own;
    // only the tree has one.
    if (IsRightClick(message))
    {
        if (m_tree.IsUnderCursor())
            ShowTreeMenu();
        return true;
    }

    ReportEnter(message, Parent());
    // Where a name or a path is typed, a B is just a letter.
    if (m_closingKey.IsStruck(message) && !m_folderName.HasFocus() && !Item(IDC_BURN_PROGRAM).HasFocus())
    {
        OnCancel();
        return true;
    }
    // Delete acts on a tree item only while the tree has the focus. In an edit field it goes on to
    // erase text.
    if (IsKeyUp(message, VK_DELETE) && m_tree.HasFocus() && m_tree.Selected())
    {
        ConfirmDeleteTreeItem();
        return true;
    }
    return false;
}

void KL_BackupDlg::Exclusively(const std::function<void()>& handler)
{
    // The flag is read and set in one step. A refused call returns before the guard below exists,
    // so it cannot clear the flag of the handler that is still running.
    if (std::exchange(m_busy, true))
        return;
    const ScopeExit idle([this] { m_busy = false; });
    // Declared after the guard and therefore destroyed before it: the pause is over by the time
    // m_busy turns false.
    const DriveRefresh::Pause pause(m_refresh);
    handler();
}
