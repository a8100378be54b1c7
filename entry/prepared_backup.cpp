#include "entry/prepared_backup.h"

#include "backup/disc/nero_session.h"
#include "entry/created_databases.h"
#include "foundation/profile.h"
#include "host/shared_state.h"

namespace
{
constexpr int kDefaultCameraCount = 128;
constexpr uint32_t kKindWithOpenFlag = 1;

void TakeSettings(const BackupPrepareData& data)
{
    const LockGuard lock(g_GlobalLock);
    if (!lock)
        return;
    g_ProfileMan.SetPreferModule(data.preferModuleFolder);
    g_LoginUser = data.user ? data.user : "";
    if (!data.createNoDatabases)
        CreateMissingDatabases(data.cameraCount != 0 ? data.cameraCount : kDefaultCameraCount,
                               data.dialogKind == kKindWithOpenFlag);
}
} // namespace

bool BackupCmd_Prepare(const Backup_Basic&, const BackupPrepareData& data)
{
    TakeSettings(data);
    g_CurrentJob = std::make_unique<BackupJob>();
    return true;
}

bool BackupCmd_Release()
{
    g_CurrentJob.reset();
    if (IsNeroReady())
        NeroShutdown();
    return true;
}
