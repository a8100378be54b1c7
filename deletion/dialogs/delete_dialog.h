// The dialog in which the user chooses recordings and has them deleted. What goes is exactly what it showed.
//
// delete_dialog.cpp has its forms, set-up and keys; delete_dialog_cameras.cpp the camera list and the totals;
// delete_dialog_search.cpp the span and the search thread; delete_dialog_run.cpp what follows a press of Delete.
#pragma once

#include "deletion/camera_selection.h"
#include "foundation/controls/camera_check_list.h"
#include "foundation/controls/event_kind_box.h"
#include "foundation/controls/span_pickers.h"
#include "foundation/dialogs/keys.h"
#include "foundation/dialogs/language_dialog.h"
#include "host/callback.h"

#include <span>

/// Runs once, through one of the DoModal operations. They answer IDOK once the user has confirmed, whatever became of
/// the files, and IDCANCEL when nothing was attempted.
class KL_DeleteLogDlg : public KL_ThreadLanguageDlg, public KL_Callback
{
public:
    enum class Form
    {
        Advanced,  ///< the user picks the span: DoModal and DoModalSpan
        OneCamera, ///< the caller's records give the span, in which the other cameras are searched: DoModalRecords
        Silent,    ///< the caller's records go without a question: DoModalList
    };
    using Records = std::span<const KL_FileRecord>;

    KL_DeleteLogDlg(Form form, HWND parent, uint32_t logValue, int languageIndex);

    void SetCentreWindow(HWND window) { m_centreWindow = window; }

    /// An empty span, like DoModal, stands for today.
    int DoModalSpan(bool includeDaylightSaving, const MediaSpan& span);
    /// `audio` says which of the two kinds gives the span.
    int DoModalRecords(int camera, bool audio, Records videoRecords, Records audioRecords);
    int DoModalList(int camera, bool audio, Records records);

private:
    /// Set while the queue may hold a camera.
    static constexpr int kSearchEvent = 0;
    static constexpr int kWorkEvents = 1;
    static constexpr Message<int> kCameraSearched{WM_USER + 772};
    static constexpr Message<> kQueueEmpty{WM_USER + 773};

    int RunWithRecords(int camera, bool audio, Records videoRecords, Records audioRecords);
    void DoDataExchange() override;
    void OnInitDialog() override;
    void InitLogButton();
    void BeginSilently();
    bool PreTranslateMessage(MSG& message) override;
    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;
    void OnDestroy() override;

    DeletionOptions Options() const;
    void InitCameraColumns();
    void FillCameraList();
    void FitCameraColumns();
    void SetCameraRow(int camera);
    void OnSelectAll();
    void OnClearAll();
    void OnClickCameraList();
    void UpdateTotals();
    void ShowCameraMenu();

    void InitSpan();
    void OnSpanChanged(SpanEnd end);
    MediaSpan ShownSpan() const;
    void SearchAgain(const MediaSpan& span);
    void StopSearch();
    void Thread_Body() override;
    std::optional<CameraSelection::Search> NextSearch();
    void OnSearchDone();

    void OnOK() override;
    std::optional<KL_NetDeleteInfo> Plan() const;
    std::optional<KL_NetDeleteInfo> ConfirmedPlan();
    void LocalDelete(const KL_NetDeleteInfo& info);
    void NetworkDelete(const KL_NetDeleteInfo& info);
    /// No window in the silent form.
    WindowRef WindowToNotify() const { return m_form == Form::Silent ? WindowRef() : Parent(); }

    Form m_form;
    uint32_t m_logValue;
    HWND m_centreWindow = nullptr;
    bool m_remote = false; ///< the first camera decides the route for all
    int m_givenCamera = 0;
    DeletionOptions m_initialOptions;
    CameraSelection m_selection; ///< under the thread's lock, except the span, which only this thread changes

    ClosingKey m_closingKey{'D'};
    EventKindBox m_eventKind;
    CameraCheckList m_cameras;
    Button m_neverRecycle;
    Button m_daylightSaving;
    SpanPickers m_pickers;
};
