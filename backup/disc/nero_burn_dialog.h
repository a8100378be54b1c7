// Burns files through the burning SDK. The dialog is only a frame: the SDK's burn component fills it with a window of
// its own, which shows the progress and any error. Everything runs on the opener's thread.
#pragma once

#include "backup/disc/iso_tree.h"
#include "backup/disc/waiting_disc_dialog.h"
#include "foundation/records/nero_components.h"
#include "framework/com.h"
#include "host/callback.h"

/// With none of them the dialog stays open after the burn, until the user closes it.
struct NeroBurnOptions
{
    bool unattended : 1 = false; ///< cannot be cancelled, and closes when the burn is over
    bool closeWhenOver : 1 = false;
    bool burnFlag200 : 1 = false; ///< what these two mean is the component's business
    bool burnFlag10 : 1 = false;
};

class KL_NeroBurnDlg : public KL_XMLDlg
{
public:
    KL_NeroBurnDlg(HWND parent, const KL_Language* language, const KL_Callback& callback);

    void SetOptions(NeroBurnOptions options) { m_options = options; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }
    void SetVolumeName(std::string name) { m_volumeName = std::move(name); }
    // Neither is owned.
    void SetDriveInfo(const NeroDriveInfo* drive) { m_drive = drive; }
    void SetDiscInfo(const NeroDiscInfo* disc) { m_disc = disc; }

    /// Burns each source at the path of the target with the same index. IDOK only when all of them are on the disc.
    int Run(const FileList& sources, const FileList& targets);

private:
    void OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    bool PreTranslateMessage(MSG& message) override;

    void OnBurn();
    bool WriteDisc(INeroBurn& burn);
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    ComPtr<INeroBurn> BurnInterface() const { return m_component.Query<INeroBurn>(INeroBurn::kInterface); }
    void EndWithOutcome() { EndDialog(m_done ? IDOK : IDCANCEL); }

    KL_Callback m_callback;
    NeroBurnOptions m_options;
    std::string m_caption;
    std::string m_volumeName;
    const NeroDriveInfo* m_drive = nullptr;
    const NeroDiscInfo* m_disc = nullptr;

    IsoTree m_tree;
    ComPtr<INeroBurnWindow> m_component;
    WindowRef m_hosted;
    KL_SystemTime m_elapsed;
    bool m_done = false;
};

/// Burns what a copy dialog has laid out onto the disc that `waiting` has found, with today's date as its name.
bool BurnWithNero(HWND parent, const KL_DeviceRecord& drive, const KL_WaitingDiscDlg& waiting, const FileList& sources,
                  const FileList& targets, const KL_Language* language = nullptr, const KL_Callback& callback = {});
