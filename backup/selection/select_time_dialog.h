// The "Select Backup Time" dialog, in which the user chooses the span and the cameras of one time frame.
#pragma once

#include "backup/selection/connecting_dialog.h"
#include "backup/selection/frame_candidate.h"
#include "backup/selection/selection_worker.h"
#include "foundation/controls/camera_check_list.h"
#include "foundation/controls/event_kind_box.h"
#include "foundation/controls/span_pickers.h"

/// On OK it asks its parent with kCheckTimeFrameMessage. An object is for one run.
class KL_SelectTimeDlg : public KL_XMLDlg
{
public:
    KL_SelectTimeDlg(BackupOptions& options, HWND parent, const KL_Language* language, const KL_Callback& callback);

    /// Opens on the frame's span, or on today when that is empty. The clips of the frame's first camera stand for that
    /// camera until the user changes the span.
    ///
    /// The frame is replaced just before IDOK is returned, on the caller's thread, and is otherwise left as it is.
    int DoModal(KL_Schedule& frame);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    bool PreTranslateMessage(MSG& message) override;

    void FillCameraList();
    void OnSpanPicked(SpanEnd end);
    void OnAdvanced();

    void StartSearch();
    void OnFindings();
    void TellHostSearchEnded() const;

    void RecountCamera(int index);
    void RecountAll();
    void UpdateTotalSize();
    SelectionChoices Choices() const;

    bool ParentAccepts(const SelectionChoices& choices) const;
    void OnCheckDone();

    BackupOptions& m_options;
    KL_Callback m_callback;
    MediaSpan m_span;
    std::optional<FrameCamera> m_given;
    std::optional<uint32_t> m_server;
    FoundFiles m_found;
    SearchState m_search = SearchState::Complete;
    std::optional<KL_Schedule> m_filled;

    SpanPickers m_pickers;
    CameraCheckList m_cameras;
    EventKindBox m_kind;
    BitmapButton m_advanced;
    std::optional<KL_ConnectingDlg> m_standBy;
    SelectionWorker m_worker;
};
