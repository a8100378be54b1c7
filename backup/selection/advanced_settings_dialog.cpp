#include "backup/selection/advanced_settings_dialog.h"

#include "host/shared_state.h"
#include "resources/resource.h"

KL_AdvSettingDlg::KL_AdvSettingDlg(BackupOptions& options, HWND parent, const KL_Language* language)
    : KL_XMLDlg(IDD_ADVANCED_SETTINGS, parent, language), m_options(options)
{
    MapClick(IDC_NEVER_RECYCLE, [this] { m_unmark.Enable(m_onlyNeverRecycle.IsChecked()); });
    MapClick(IDC_UNMARK_HELP, [this] { ShowExplain(IDS_RECYCLE_HELP); });
    MapClick(IDC_DATABASES_HELP, [this] { ShowExplain(IDS_BACKUP_MDB_HELP); });
}

void KL_AdvSettingDlg::DoDataExchange()
{
    DDX_Texts({
        {kCaption, IDS_BACKUP},
        {IDOK, IDS_OK},
        {IDCANCEL, IDS_CANCEL},
        {IDC_INFORMATION_GROUP, IDS_INFORMATION},
        {IDC_UNMARK_AFTER_BACKUP, IDS_INCLUDE_RECYCKE, &m_unmark},
    });
    for (const KL_TextRecord& box : std::initializer_list<KL_TextRecord>{
             {IDC_INCLUDE_DATABASES, IDS_INCLUDE_MDB, &m_databases},
             {IDC_INCLUDE_OBJECT_INDEX, IDS_INCLUDE_OBJIDX, &m_objectIndex},
             {IDC_NEVER_RECYCLE, IDS_ONLY_NEVER, &m_onlyNeverRecycle},
             {IDC_INCLUDE_ROLLBACK, IDS_INCLUDE_TC, &m_rollback},
             {IDC_INCLUDE_BOOKMARKS, IDS_INCLUDE_BOOKMARK, &m_bookmarks},
         })
        DDX_Option({{box, OptionLayout::CheckBox}});
    if (m_options.remoteType4)
        Item(IDC_DATABASES_HELP).Show(true);
}

void KL_AdvSettingDlg::OnInitDialog()
{
    ShowCursorOver(g_HandCursor, {IDC_UNMARK_HELP, IDC_DATABASES_HELP});

    m_databases.Enable(m_options.databasesOffered);
    m_objectIndex.Enable(m_options.objectIndexOffered);
    m_bookmarks.Enable(m_options.bookmarksOffered);
    m_unmark.Enable(false);

    m_databases.SetChecked(m_options.includeDatabases);
    m_objectIndex.SetChecked(m_options.includeObjectIndex);
    m_bookmarks.SetChecked(m_options.includeBookmarks);
    m_onlyNeverRecycle.SetChecked(m_options.onlyNeverRecycle);
    m_rollback.SetChecked(m_options.includeRollback);
    m_unmark.SetChecked(m_options.unmarkAfterBackup);
}

void KL_AdvSettingDlg::OnOK()
{
    m_options.includeDatabases = m_databases.IsChecked();
    m_options.includeObjectIndex = m_objectIndex.IsChecked();
    m_options.includeBookmarks = m_bookmarks.IsChecked();
    m_options.onlyNeverRecycle = m_onlyNeverRecycle.IsChecked();
    m_options.includeRollback = m_rollback.IsChecked();
    m_options.unmarkAfterBackup = m_unmark.IsChecked();
    EndDialog(IDOK);
}
