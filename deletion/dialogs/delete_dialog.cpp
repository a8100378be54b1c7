// The deletion dialog's forms, its set-up and its keys.
#include "deletion/dialogs/delete_dialog.h"

#include "deletion/spans.h"
#include "foundation/records/database_object.h"
#include "host/operation_log.h"
#include "host/remote/client.h"
#include "host/shared_state.h"

namespace
{
/// Lets the dialog appear before the silent deletion begins.
constexpr UINT_PTR kSilentTimer = 0x703;
constexpr UINT kSilentDelay = 25;

FileList ListOf(KL_DeleteLogDlg::Records records)
{
    FileList list;
    for (const KL_FileRecord& record : records)
        list.Add(record);
    return list;
}

/// Only a listed camera can be ticked, and so have the records given for it shown and deleted.
bool HasRow(int camera)
{
    return CameraSelection::IsCamera(camera) && camera < ListedCameraCount();
}

bool IsFirstDatabaseRemote()
{
    KL_DatabaseObject* first = (g_VideoDatabases.IsEmpty() ? g_AudioDatabases : g_VideoDatabases).GetValueAt(0);
    return first && first->Get_Net_Connection() != 0;
}
} // namespace

KL_DeleteLogDlg::KL_DeleteLogDlg(Form form, HWND parent, uint32_t logValue, int languageIndex)
    : KL_ThreadLanguageDlg(form == Form::Advanced ? IDD_DELETE_SPAN : IDD_DELETE_RECORDS, parent, languageIndex),
      m_form(form), m_logValue(logValue)
{
    MapClick(IDC_VIEW_DELETE_LOG, [this] { ShowOperationLog(m_logValue, NetLogKind::Deletion, *this); });
    MapClick(IDC_SELECT_ALL, [this] { OnSelectAll(); });
    MapClick(IDC_CLEAR_ALL, [this] { OnClearAll(); });
    MapNotify(IDC_CAMERA_LIST, NM_CLICK, [this] { OnClickCameraList(); });
    MapClick(IDC_NEVER_RECYCLE, [this] { UpdateTotals(); });
    MapClick(IDC_INCLUDE_ROLLBACK, [this] { UpdateTotals(); });
    MapCommand(IDC_EVENT_KIND, CBN_SELCHANGE, [this] { UpdateTotals(); });
    for (const SpanPickers::Control& picker : SpanPickers::kControls)
        for (const UINT notification : SpanPickers::kNotifications)
            MapNotify(picker.id, notification, [this, end = picker.end] { OnSpanChanged(end); });
    MapMessage(kCameraSearched, [this](int camera, LPARAM) { SetCameraRow(camera); });
    MapMessage(kQueueEmpty, [this] { OnSearchDone(); });
}

int KL_DeleteLogDlg::DoModalSpan(bool includeDaylightSaving, const MediaSpan& span)
{
    m_initialOptions.includeDaylightSaving = includeDaylightSaving;
    m_selection.SetSpan(span);
    return DoModal();
}

int KL_DeleteLogDlg::DoModalRecords(int camera, bool audio, Records videoRecords, Records audioRecords)
{
    if (!HasRow(camera))
        return IDCANCEL;
    KL_DatabaseObject* database = (audio ? g_AudioDatabases : g_VideoDatabases).GetValueAt(camera);
    if (database && !IsServerReady(database->Get_Net_Connection(), ServerAccess::Deletion))
        return IDCANCEL;
    return RunWithRecords(camera, audio, videoRecords, audioRecords);
}

int KL_DeleteLogDlg::DoModalList(int camera, bool audio, Records records)
{
    return RunWithRecords(camera, audio, audio ? Records() : records, audio ? records : Records());
}

int KL_DeleteLogDlg::RunWithRecords(int camera, bool audio, Records videoRecords, Records audioRecords)
{
    CameraRecordings given{ListOf(videoRecords), ListOf(audioRecords)};
    const MediaSpan span = SpanOfRecords(audio ? given.audio : given.video);
    if (!HasRow(camera) || span.Is_Empty())
        return IDCANCEL;

    m_initialOptions.Admit(given.video);
    m_initialOptions.Admit(given.audio);
    m_givenCamera = camera;
    m_selection.SetSpan(span);
    m_selection.Give(camera, given);
    return DoModal();
}

void KL_DeleteLogDlg::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_DELETE},
               {IDOK, IDS_DELETE},
               {IDCANCEL, IDS_CLOSE},
               {IDC_VIEW_DELETE_LOG, IDS_VIEW_DELETE_LOG},
               {IDC_SELECT_ALL},
               {IDC_CLEAR_ALL},
               {IDC_NEVER_RECYCLE, IDS_INCLUDE_NEVER, &m_neverRecycle},
               {IDC_INCLUDE_ROLLBACK, IDS_INCLUDE_TC, &m_daylightSaving},
               {IDC_CAMERAS_GROUP, IDS_SELECT_CAMERAS},
               {IDC_DELETE_COUNT_LABEL, IDS_TOTAL_EVENTS},
               {IDC_DELETE_COUNT},
               {IDC_DELETE_SIZE_LABEL, IDS_RESTORE_SIZE},
               {IDC_DELETE_SIZE},
               {IDC_EVENT_KIND, {}, &m_eventKind},
               {IDC_CAMERA_LIST, {}, &m_cameras}});
    if (m_form == Form::Advanced)
        DDX_Texts({{IDC_DELETE_PERIOD_GROUP, IDS_TIME_PERIOD},
                   {IDC_DELETE_START_LABEL, IDS_START_TIME},
                   {IDC_DELETE_END_LABEL, IDS_END_TIME},
                   {IDC_START_DATE},
                   {IDC_START_TIME},
                   {IDC_END_DATE},
                   {IDC_END_TIME}});
}

void KL_DeleteLogDlg::OnInitDialog()
{
    StartThread(kWorkEvents, false);
    if (m_centreWindow)
        CenterOn(m_centreWindow);

    m_remote = IsFirstDatabaseRemote();
    m_cameras.AttachButtons(Handle());
    m_neverRecycle.SetChecked(m_initialOptions.includeNeverRecycle);
    m_daylightSaving.SetChecked(m_initialOptions.includeDaylightSaving);
    m_eventKind.Fill(GetLanguage());
    if (m_form == Form::Advanced)
        InitSpan();
    InitLogButton();
    InitCameraColumns();
    FillCameraList();

    if (m_form == Form::Silent)
        BeginSilently();
    else
        OnSelectAll();
}

void KL_DeleteLogDlg::InitLogButton()
{
    if (SystemKeepsLogs())
        Item(IDC_VIEW_DELETE_LOG).Enable(HasOperationLog(m_logValue, NetLogKind::Deletion));
    else
        Item(IDC_VIEW_DELETE_LOG).Show(false);
}

void KL_DeleteLogDlg::BeginSilently()
{
    if (m_givenCamera >= m_cameras.RowCount())
        return EndDialog(IDCANCEL);

    // Nobody will be asked, so a stray click must not be able to add to the caller's choice.
    for (const int control :
         {IDC_CAMERA_LIST, IDC_SELECT_ALL, IDC_CLEAR_ALL, IDC_EVENT_KIND, IDC_NEVER_RECYCLE, IDC_INCLUDE_ROLLBACK})
        Item(control).Enable(false);

    const LockGuard lock(Thread_Lock());
    m_cameras.Tick(m_givenCamera, true);
    m_selection.Tick(m_givenCamera);
    UpdateTotals();
    StartTimer(kSilentTimer, kSilentDelay);
}

void KL_DeleteLogDlg::OnTimer(UINT_PTR id)
{
    if (id != kSilentTimer)
        return;
    StopTimer(kSilentTimer);
    if (!HasEnded())
        OnOK();
}

bool KL_DeleteLogDlg::PreTranslateMessage(MSG& message)
{
    if (IsRightClick(message))
    {
        ShowCameraMenu();
        return true;
    }
    ReportEnter(message, Parent());
    if (!m_closingKey.IsStruck(message))
        return false;
    OnCancel();
    return true;
}

void KL_DeleteLogDlg::OnCancel()
{
    StopSearch();
    EndDialog(IDCANCEL);
}

void KL_DeleteLogDlg::OnDestroy()
{
    StopSearch();
    KL_ThreadLanguageDlg::OnDestroy();
}
