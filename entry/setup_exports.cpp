// The exports by which the host sets the module up, and gives back what a command handed out.
#include "entry/KLBackup.h"
#include "entry/copy_commands.h"
#include "framework/exception_guard.h"
#include "host/day_ranges.h"
#include "host/libraries/database_manager.h"
#include "host/libraries/disc_interface.h"
#include "host/remote/client.h"
#include "host/shared_state.h"

#include <utility>

namespace
{
template <typename Change>
BOOL ChangeSharedState(const char* entry, const Change& change)
{
    return ContainExceptions(entry, [&] {
        LockGuard lock(g_GlobalLock);
        if (lock)
            change();
        return lock.Unlock();
    });
}

void ForgetCameras()
{
    g_CameraLimit = 0;
    g_VideoFocusDates.RemoveAll();
    g_AudioFocusDates.RemoveAll();
    g_VideoDatabases.RemoveAll();
    g_AudioDatabases.RemoveAll();
}
} // namespace

BOOL WINAPI KelBackup_Initial()
{
    return ContainExceptions("KelBackup_Initial", [] {
        ImapiDll_Initial();
        DBManDll_Initial();
        return QDSvrDll_Initial();
    });
}

void WINAPI KelBackup_UnInit()
{
    ContainExceptions("KelBackup_UnInit", [] {
        QDSvrDll_UnInit();
        DBManDll_UnInit();
        ImapiDll_UnInit();
    });
}

BOOL WINAPI KelBackup_SetDatabase(KL_DatabaseObject* video, KL_DatabaseObject* audio, BOOL reset, BOOL limit)
{
    return ChangeSharedState("KelBackup_SetDatabase", [&] {
        if (reset)
            ForgetCameras();
        g_VideoFocusDates.AddNew();
        g_AudioFocusDates.AddNew();
        g_VideoDatabases.Add(video);
        g_AudioDatabases.Add(audio);
        if (limit)
            g_CameraLimit = std::min(g_VideoDatabases.GetCount(), g_AudioDatabases.GetCount());
    });
}

BOOL WINAPI KelBackup_SetCache(const char* folder)
{
    return ChangeSharedState("KelBackup_SetCache", [&] { g_CacheFolder = folder ? folder : ""; });
}

BOOL WINAPI KelBackup_SetLoginInInfor(const char* user, const char* /*password*/)
{
    return ChangeSharedState("KelBackup_SetLoginInInfor", [&] { g_LoginUser = user ? user : ""; });
}

uint32_t WINAPI KelBackup_SetDBManDMIPC(uint32_t handle)
{
    return handle;
}

void WINAPI KelBackup_FreeObject(BackupObjectType type, void** object)
{
    if (type != BackupObjectType::CopyDialog || !object || !*object)
        return;
    ContainExceptions("KelBackup_FreeObject", [&] { FreeCopyDialog(*object); });
}
