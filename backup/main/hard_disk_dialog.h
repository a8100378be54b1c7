// The "Backup to HDD" dialog, for cameras whose recordings sit on a recording device. The module copies nothing here:
// it makes the folder, and the host does the rest.
#pragma once

#include "foundation/controls/camera_check_list.h"
#include "foundation/controls/span_pickers.h"
#include "foundation/dialogs/language_dialog.h"
#include "host/callback.h"

class KL_Backup2HDDlg : public KL_LanguageDlg
{
public:
    /// With an empty span the pickers start at the present time, and a span the wrong way round is shown in order.
    KL_Backup2HDDlg(HWND parent, int languageIndex, const KL_Callback& callback, const MediaSpan& span);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override;

    void FillCameraList() const;
    void UpdateOK() const;
    void OnBrowse();
    void SetPath(std::string_view parentFolder);
    std::string MakeFolderName() const;
    void HandToHost(const MediaSpan& span, const std::string& folder) const;

    KL_Callback m_callback;
    MediaSpan m_initialSpan;
    KL_SystemTime m_now = KL_SystemTime::Now(); ///< names the backup's folder, wherever that is put
    std::string m_path;                         ///< the parent of that folder, with its backslash

    SpanPickers m_pickers;
    CameraCheckList m_cameras;
};
