// Burns the files of one folder onto a CD, DVD or BD.
//
// The worker only says when it is time to look for the drives again; all drive work runs on the dialog's thread.
#pragma once

#include "backup/disc/capacity_gauge.h"
#include "backup/disc/disc_controls.h"
#include "backup/disc/waiting_disc_dialog.h"
#include "foundation/dialogs/language_dialog.h"
#include "foundation/records/file_record.h"

class KL_Backup2CDDlg : public KL_ThreadLanguageDlg
{
public:
    explicit KL_Backup2CDDlg(HWND parent);

    /// IDOK when the files are on the disc, or handed to the outside program. Without a folder nothing is shown.
    int DoModal(const char* folder);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(MSG& message) override;
    void Thread_Body() override;

    void SumFolderSize();
    void TakeOverNeroSession();
    /// False, after a box, when the SDK is to burn, and the session that this dialog began with has ended and cannot be
    /// started again.
    bool ResumeNeroSession();
    void FillDeviceList();
    void SelectMediaKind(Medium medium);
    void UpdateMediaInfo();
    bool BurnFolder(const KL_WaitingDiscDlg& waiting);

    std::string m_folder; ///< ends with a backslash
    FileList m_files;
    uint64_t m_folderBytes = 0;

    DiscControls m_discs{*this};
    CapacityGauge m_gauge{*this};
    DriveRefresh m_refresh{*this};
    const KL_DeviceRecord* m_drive = nullptr;
    /// The SDK burns for this dialog, even after the host's Release or another disc dialog has ended its session.
    bool m_burnsWithNero = false;
};
