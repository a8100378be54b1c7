#include "backup/selection/select_time_dialog.h"

#include "backup/selection/advanced_settings_dialog.h"
#include "backup/selection/recording_source.h"
#include "backup/selection/span_rules.h"
#include "foundation/dialogs/keys.h"
#include "foundation/size_text.h"
#include "foundation/trace.h"
#include "host/camera_label.h"
#include "host/shared_state.h"

namespace
{
constexpr WPARAM kClosingKey = 'B';

constexpr int kFilesColumn = 1;
constexpr int kFilesColumnWidth = 80;
constexpr int kColumnMargin = 5;
constexpr int kScrollBarRoom = 25;

bool HasRollbackClip(const KL_FileGroup& clips)
{
    return std::ranges::any_of(clips.files, &KL_FileRecord::Is_KLDST_File);
}
} // namespace

KL_SelectTimeDlg::KL_SelectTimeDlg(BackupOptions& options, HWND parent, const KL_Language* language,
                                   const KL_Callback& callback)
    : KL_XMLDlg(IDD_SELECT_TIME, parent, language), m_options(options), m_callback(callback)
{
    for (const SpanPickers::Control& picker : SpanPickers::kControls)
        for (const UINT notification : SpanPickers::kNotifications)
            MapNotify(picker.id, notification, [this, end = picker.end] { OnSpanPicked(end); });

    MapNotify(IDC_CAMERA_LIST, NM_CLICK, [this] {
        m_cameras.ToggleRowUnderCursor();
        UpdateTotalSize();
    });
    for (const int button : {IDC_SELECT_ALL, IDC_CLEAR_ALL})
        MapClick(button, [this, button] {
            m_cameras.TickAll(button == IDC_SELECT_ALL);
            UpdateTotalSize();
        });
    MapCommand(IDC_EVENT_KIND, CBN_SELCHANGE, [this] { RecountAll(); });
    MapClick(IDC_ADVANCED, [this] { OnAdvanced(); });
    MapClick(IDC_RANGE_HELP, [this] { ShowExplain(IDS_SELECT_RANGE_LIMIT); });

    MapMessage(SelectionWorker::kFindingsMessage, [this] { OnFindings(); });
    MapMessage(SelectionWorker::kFillProgressMessage, [this](int row, LPARAM) { m_standBy->SetPos(row); });
    MapMessage(SelectionWorker::kFrameDoneMessage, [this] { OnCheckDone(); });
}

int KL_SelectTimeDlg::DoModal(KL_Schedule& frame)
{
    // A host may give its ends the wrong way round.
    m_span = frame.span.Is_Empty() ? DefaultSpanOn(KL_SystemTime::Now()) : frame.span.InOrder();
    if (!frame.span.Is_Empty() && !frame.cameras.IsEmpty())
        m_given = *frame.cameras.GetFirst();

    if (KL_XMLDlg::DoModal() != IDOK)
        return IDCANCEL;
    frame = std::move(*m_filled);
    return IDOK;
}

void KL_SelectTimeDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_SELTIME_DLG_CAPTION},
        {IDOK, IDS_OK},
        {IDCANCEL, IDS_CANCEL},
        {IDC_PERIOD_GROUP, IDS_TIME_PERIOD},
        {IDC_START_LABEL, IDS_START_TIME},
        {IDC_END_LABEL, IDS_END_TIME},
        {IDC_INFORMATION_GROUP, IDS_INFORMATION},
        {IDC_CAMERAS_GROUP, IDS_SELECT_CAMERAS},
        {IDC_SEARCH_STATUS_LABEL, {IDS_STATUS.key}},
        {IDC_EVENT_COUNT_LABEL, IDS_TOTAL_EVENTS},
        {IDC_DATABASE_COUNT_LABEL, IDS_TOTAL_MDB},
        {IDC_OBJECT_INDEX_COUNT_LABEL, IDS_TOTAL_OBJIDX},
        {IDC_BOOKMARK_COUNT_LABEL, IDS_TOTAL_BOOKMARK},
        {IDC_SELECTED_SIZE_LABEL, IDS_USED_SIZE},
        {IDC_CAMERA_LIST, {}, &m_cameras},
        {IDC_EVENT_KIND, {}, &m_kind},
        // For the language's font and direction.
        {IDC_START_DATE},
        {IDC_START_TIME},
        {IDC_END_DATE},
        {IDC_END_TIME},
        {IDC_SEARCH_STATUS},
        {IDC_TOTAL_COUNT},
        {IDC_DATABASE_COUNT},
        {IDC_OBJECT_INDEX_COUNT},
        {IDC_BOOKMARK_COUNT},
        {IDC_SELECTED_SIZE},
    });
    DDX_Option({
        {{IDC_ADVANCED_LABEL, IDS_ADVANCED}, OptionLayout::Label},
        {{IDC_ADVANCED, {}, &m_advanced}, OptionLayout::Fixed, IDC_ADVANCED_LABEL},
    });
    m_pickers.Attach(Handle());
    m_cameras.AttachButtons(Handle());
}

void KL_SelectTimeDlg::OnInitDialog()
{
    ShowCursorOver(g_HandCursor, {IDC_RANGE_HELP});
    m_advanced.LoadBitmaps({IDB_ADVANCED, IDB_ADVANCED_PRESSED, IDB_ADVANCED, IDB_ADVANCED_DISABLED});
    m_kind.Fill(GetLanguage());
    m_pickers.Show(m_span);
    FillCameraList();

    m_options.includeDatabases = m_options.includeObjectIndex = m_options.includeBookmarks = false;
    m_options.onlyNeverRecycle = m_options.unmarkAfterBackup = false;
    m_server = SurveyRecordingSource(m_options);
    if (m_given && g_VideoDatabases.GetAt(m_given->key))
        m_options.includeRollback = HasRollbackClip(m_given->video) || HasRollbackClip(m_given->audio);
    else if (m_given)
        DebugTrace("$$$ [ 235-BackupDll ] KL_SelectTimeDlg::OnInitDialog - Fail ! ( Idx : %d, Size : %d )\n",
                   m_given->key, g_VideoDatabases.GetCount());

    if (m_worker.Start(WindowRef(Handle())))
        StartSearch();
    else
        EndDialog(IDCANCEL);
}

void KL_SelectTimeDlg::OnDestroy()
{
    m_worker.Stop();
    if (m_search == SearchState::Running)
        TellHostSearchEnded();
    KL_XMLDlg::OnDestroy();
}

bool KL_SelectTimeDlg::PreTranslateMessage(MSG& message)
{
    if (!IsKeyUp(message, kClosingKey))
        return false;
    OnCancel();
    return true;
}

void KL_SelectTimeDlg::FillCameraList()
{
    const int rows = ListedCameraCount();
    const int scrollBar = m_cameras.RowsPerPage() <= rows ? kScrollBarRoom : 0;
    m_cameras.AddColumn(GetText(IDS_CAMERAS),
                        Width(m_cameras.ClientRect()) - kFilesColumnWidth - kColumnMargin - scrollBar, LVCFMT_CENTER);
    m_cameras.AddColumn(GetText(IDS_FILES), kFilesColumnWidth, LVCFMT_CENTER);

    const std::string cameraWord = GetText(IDS_CAMERA);
    for (int index = 0; index < rows; ++index)
        m_cameras.AddCamera(
            MakeCameraLabel(g_VideoDatabases.GetValueAt(index), cameraWord, index + 1, m_callback).label, true);
}

void KL_SelectTimeDlg::OnSpanPicked(SpanEnd end)
{
    const std::optional<KL_SystemTime> picked = m_pickers.Read(end);
    if (!picked)
        return;
    const MediaSpan span = end == SpanEnd::Start ? WithStart(m_span, *picked) : WithEnd(m_span, *picked);

    // Setting a picker interrupts the typing in it, so it is set only to correct it.
    KL_SystemTime allowed = end == SpanEnd::Start ? span.start : span.end;
    allowed.Set_MilliSec(picked->wMilliseconds);
    if (allowed != *picked)
        m_pickers.Show(end, allowed);

    if (span == m_span)
        return;
    m_span = span;
    m_given.reset();
    StartSearch();
}

void KL_SelectTimeDlg::OnAdvanced()
{
    if (KL_AdvSettingDlg(m_options, Handle(), GetLanguage()).DoModal() == IDOK)
        RecountAll();
}

void KL_SelectTimeDlg::StartSearch()
{
    m_search = SearchState::Running;
    m_found = {};
    Item(IDC_SEARCH_STATUS).SetText(GetText(IDS_SEARCHING));
    RecountAll();
    if (IHostCallBack* host = m_callback.Get_Host_V2())
        host->OnOperationBegin();
    m_worker.Search({m_span, m_options, m_server, m_callback, m_given});
}

void KL_SelectTimeDlg::OnFindings()
{
    Findings findings = m_worker.TakeFindings();
    for (KL_CameraFiles& camera : findings.cameras)
        RecountCamera(m_found.cameras.Add({std::move(camera)}));
    if (findings.state == SearchState::Running)
    {
        if (!findings.cameras.IsEmpty())
            UpdateTotalSize();
        return;
    }

    m_search = findings.state;
    m_found.databases = std::move(findings.databases);
    m_found.bookmarks = std::move(findings.bookmarks);
    UpdateTotalSize();
    Item(IDC_SEARCH_STATUS).SetText(GetText(m_search == SearchState::Complete ? IDS_SEARCH_END : IDS_CHECK_FAIL));
    TellHostSearchEnded();
}

void KL_SelectTimeDlg::TellHostSearchEnded() const
{
    if (IHostCallBack* host = m_callback.Get_Host_V2())
        host->OnOperationEnd();
}

void KL_SelectTimeDlg::RecountCamera(int index)
{
    FoundCamera notSearchedYet;
    FoundCamera& camera = index < m_found.cameras.GetCount() ? *m_found.cameras.GetAt(index) : notSearchedYet;
    camera.Recount(m_options);
    m_cameras.SetCellText(index, kFilesColumn,
                          FileCountText(m_kind.Kind(), camera.wantedVideo.count, camera.wantedAudio.count));
}

void KL_SelectTimeDlg::RecountAll()
{
    for (int index = 0, rows = m_cameras.RowCount(); index < rows; ++index)
        RecountCamera(index);
    UpdateTotalSize();
}

void KL_SelectTimeDlg::UpdateTotalSize()
{
    const SelectionTotals totals = TotalsOf(m_found, Choices());
    Item(IDC_TOTAL_COUNT).SetText(std::to_string(totals.events));
    Item(IDC_DATABASE_COUNT).SetText(std::to_string(totals.databases));
    Item(IDC_OBJECT_INDEX_COUNT).SetText(std::to_string(totals.objectIndexes));
    Item(IDC_BOOKMARK_COUNT).SetText(std::to_string(totals.bookmarks));
    SetSizeText(totals.bytes, Item(IDC_SELECTED_SIZE).Handle());
    Item(IDOK).Enable(m_search == SearchState::Complete && totals.bytes != 0);
}

SelectionChoices KL_SelectTimeDlg::Choices() const
{
    return {m_span, m_cameras.TickedRows(), m_kind.Kind(), m_options};
}

bool KL_SelectTimeDlg::ParentAccepts(const SelectionChoices& choices) const
{
    const FrameCandidate candidate{choices.span, choices.cameras, TotalsOf(m_found, choices).databases,
                                   ChosenFiles(m_found, choices)};
    return !Parent().Exists() || Parent().Send(kCheckTimeFrameMessage, 0, &candidate) != 0;
}

void KL_SelectTimeDlg::OnOK()
{
    const SelectionChoices choices = Choices();
    if (!ParentAccepts(choices))
    {
        MessageBoxIds(IDS_SELECT_TIME_LIMIT, IDS_WARNING);
        return;
    }

    // The worker's answer is posted, so it cannot arrive before the box is there to be ended by it.
    m_standBy.emplace(Handle(), GetLanguage());
    m_worker.Fill(std::move(m_found), choices);
    const bool filled = m_standBy->DoModal(m_cameras.RowCount()) == IDOK;
    if (!filled && Exists())
        MessageBoxIds(IDS_CHECK_FAIL, IDS_WARNING);
    EndDialog(filled ? IDOK : IDCANCEL);
}

void KL_SelectTimeDlg::OnCheckDone()
{
    m_filled = m_worker.TakeFrame();
    m_standBy->EndDialog(m_filled ? IDOK : IDCANCEL);
}
