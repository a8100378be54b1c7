#include "entry/prepared_backup.h"

#include "backup/disc/nero_session.h"
#include "backup/main/backup_dialog.h"
#include "entry/created_databases.h"
#include "foundation/profile.h"
#include "host/day_ranges.h"
#include "host/operation_log.h"
#include "host/shared_state.h"

namespace
{
constexpr int kDefaultCameraCount = 128;
constexpr uint32_t kKindWithOpenFlag = 1;

// Replaced, and taken into use, under g_GlobalLock.
std::unique_ptr<KL_BackupDlg> g_CurrentBackupDlg;
int g_preparedLanguage = kConfiguredLanguage;
std::atomic<bool> g_dialogIsOpen = false;
std::atomic<int> g_languageUsers = 0;
std::atomic<int> g_jobUsers = 0;

bool IsInUse()
{
    return g_dialogIsOpen || g_languageUsers > 0 || g_jobUsers > 0;
}

void TakeSettings(const BackupPrepareData& data)
{
    g_ProfileMan.SetPreferModule(data.preferModuleFolder);
    g_LoginUser = data.user ? data.user : "";
    if (!data.createNoDatabases)
        CreateMissingDatabases(data.cameraCount != 0 ? data.cameraCount : kDefaultCameraCount,
                               data.dialogKind == kKindWithOpenFlag);
}
} // namespace

bool BackupCmd_Prepare(const Backup_Basic& header, const BackupPrepareData& data)
{
    const LockGuard lock(g_GlobalLock);
    if (IsInUse())
        return false;
    if (lock)
        TakeSettings(data);

    g_CurrentJob = std::make_unique<BackupJob>();
    g_CurrentBackupDlg =
        std::make_unique<KL_BackupDlg>(HandleOfHostWindow(header.parent), data.dialogKind, data.language);
    g_CurrentBackupDlg->SetModeFlags(data.allowAddTimeFrame & 1, data.allowResume & 1, data.allowIncludePlayer & 1,
                                     !SystemKeepsLogs());
    g_preparedLanguage = data.language;
    return true;
}

bool BackupCmd_Release()
{
    LockGuard lock(g_GlobalLock);
    if (IsInUse())
        return false;
    g_CurrentBackupDlg.reset();
    g_CurrentJob.reset();
    lock.Unlock();

    if (IsNeroReady())
        NeroShutdown();
    return true;
}

void AbandonPreparedBackup()
{
    // Not even under g_GlobalLock: its holder may have been killed.
    std::ignore = g_CurrentBackupDlg.release();
    std::ignore = g_CurrentJob.release();
}

bool OpenPreparedDialog(const std::function<int(KL_BackupDlg&)>& open)
{
    LockGuard lock(g_GlobalLock);
    if (!g_CurrentBackupDlg || g_dialogIsOpen.exchange(true))
        return false;
    const ScopeExit closed([] { g_dialogIsOpen = false; });
    lock.Unlock();

    const DatabaseFocusGuard focus;
    return open(*g_CurrentBackupDlg) == IDOK;
}

PreparedJob::PreparedJob()
{
    const LockGuard lock(g_GlobalLock);
    m_job = g_CurrentJob.get();
    if (m_job)
        ++g_jobUsers;
}

PreparedJob::~PreparedJob()
{
    if (m_job)
        --g_jobUsers;
}

PreparedLanguage::PreparedLanguage()
{
    const LockGuard lock(g_GlobalLock);
    if (!g_CurrentBackupDlg)
        return;
    m_language.emplace().Load(g_ModuleFolder + kLanguageFileName, g_preparedLanguage);
    ++g_languageUsers;
}

PreparedLanguage::~PreparedLanguage()
{
    if (m_language)
        --g_languageUsers;
}
