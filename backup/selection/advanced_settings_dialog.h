// The time selection's advanced settings: which side files a frame carries, and which clips count.
#pragma once

#include "backup/selection/backup_options.h"
#include "foundation/dialogs/xml_dialog.h"
#include "framework/controls.h"

/// Only OK changes the options.
class KL_AdvSettingDlg : public KL_XMLDlg
{
public:
    KL_AdvSettingDlg(BackupOptions& options, HWND parent, const KL_Language* language);

private:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnOK() override;

    BackupOptions& m_options;
    Button m_databases;
    Button m_objectIndex;
    Button m_bookmarks;
    Button m_onlyNeverRecycle;
    Button m_rollback;
    Button m_unmark;
};
