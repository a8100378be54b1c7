// Writes a staged folder onto a disc through the disc-interface library's burner object.
//
// The burn blocks the worker for the whole write, and reports its stages to the window.
#pragma once

#include "foundation/controls/progress_bar.h"
#include "foundation/dialogs/xml_dialog.h"
#include "foundation/records/disc_objects.h"
#include "framework/controls.h"

class KL_IMAPI2BurnDlg : public KL_ThreadXMLDlg
{
public:
    KL_IMAPI2BurnDlg(HWND parent, const KL_Language* language);

    /// IDOK only when the burner both reported its last stage and returned without an error.
    int DoModal(DiscBurnerObject& burner, DiscHandle device, const std::string& folder);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void Thread_Body() override;

    void OnLabelChange() const;
    void OnBurnProgress(BurnStage stage, const BurnProgressInfo* progress);
    void OnBurnReturned();
    void OnBurnSuccess();
    void OnBurnFail();
    /// True once: whoever gets it ends the dialog.
    bool TakeEnding() { return !std::exchange(m_ending, true); }

    void ShowTimes(int estimatedSeconds, int secondsLeft) const;
    void ShowBuffer(int inUse, int size);
    void ShowProgress(int position, int range);

    // The worker reads these four, which do not change once Burn has been pressed.
    DiscBurnerObject* m_burner = nullptr;
    DiscHandle m_device = 0;
    std::string m_folder;
    std::string m_label;

    Edit m_labelEdit;
    KLProgressCtrl m_progressBar;
    KLProgressCtrl m_bufferBar;
    int m_progressRange = 0;
    bool m_completed = false; ///< the last stage was reported
    bool m_returned = false;  ///< the burn returned without an error
    bool m_ending = false;
};
