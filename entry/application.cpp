// The module's start-up and shut-down. Both run under the loader lock, where no thread may be waited for.
#include "framework/application.h"

#include "backup/disc/nero_session.h"
#include "entry/command_map.h"
#include "entry/copy_commands.h"
#include "entry/created_databases.h"
#include "entry/prepared_backup.h"
#include "entry/runtime_threading.h"
#include "foundation/folders.h"
#include "foundation/performance_counter.h"
#include "foundation/trace.h"
#include "host/libraries/database_manager.h"
#include "host/libraries/disc_interface.h"
#include "host/libraries/loader.h"
#include "host/remote/client.h"
#include "host/shared_state.h"
#include "resources/resource.h"

namespace
{
class CKLBackupApp : public Application
{
public:
    bool InitInstance() override
    {
        DebugTrace("$$$ [ 235-BackupDll ] InitInstance - Into.\n");
        KL_PerformanceCounter::Init_Frequency();
        LoadModules();
        g_ServerPrefix = ServerPrefixOf(g_ModuleFolder);
        g_HandCursor = LoadCursorA(ModuleInstance(), MAKEINTRESOURCEA(IDC_HAND_CURSOR));
        InitBackupCommandTable();
        InitBackup2CommandTable();
        InitDeleteCommandTable();
        DebugTrace("$$$ [ 235-BackupDll ] InitInstance - Quit.\n");
        return true;
    }

    int ExitInstance() override
    {
        DebugTrace("$$$ [ 235-BackupDll ] ExitInstance - Into.\n");
        g_HandCursor = nullptr;
        if (IsProcessEnding())
        {
            // The sibling libraries have been shut down before this one, and the system frees what is left. The
            // prepared dialog may still be open, with windows of a thread that is gone, and workers that were killed.
            AbandonCreatedDatabases();
            AbandonPreparedBackup();
            AbandonHandedOutDialogs();
            AbandonNeroSession();
        }
        else
        {
            DropDatabases();
            FreeModules();
        }
        DebugTrace("$$$ [ 235-BackupDll ] ExitInstance - Quit.\n");
        return 0;
    }

private:
    /// The module loads whatever becomes of these.
    static void LoadModules()
    {
        g_ModuleFolder = ModuleFolderOf(ModuleInstance());
        ProFileManDll_Load();
        ImapiDll_Load();
        DBManDll_Load();
        QDSvrDll_Initial();
    }

    /// Stopping them is left to the host's KelBackup_UnInit.
    static void FreeModules()
    {
        DBManDll_Unload();
        ImapiDll_Unload();
    }

    static void DropDatabases()
    {
        const LockGuard lock(g_GlobalLock);
        g_VideoDatabases.RemoveAll();
        g_AudioDatabases.RemoveAll();
        ReleaseCreatedDatabases();
    }
};

CKLBackupApp theApp;

/// Never locked: by its name the other programs of the recording system see that the module is loaded.
const KL_Mutex g_AppMutex(false, "VoRavuzezOzeRod-AppMutex", true);
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved)
{
    if (reason == DLL_THREAD_DETACH)
        ReleaseRuntimeThreadData();
    // Before anything takes the run time's lock, which a killed thread may hold.
    if (reason == DLL_PROCESS_DETACH && reserved)
        AbandonRuntimeThreads();
    return theApp.OnLoaderEvent(reason, reserved);
}
