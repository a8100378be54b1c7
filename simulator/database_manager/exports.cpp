// KlDBMan.dll: makes and releases database objects over the simulated recording system.
#include "simulator/recorder/database.h"
#include "simulator/recorder/recording_system.h"

#define KL_EXPORT extern "C" __declspec(dllexport)

KL_EXPORT void WINAPI KelDBMan_Initial()
{
    sim::CurrentSystem().EnterLifecycle(__func__);
}

KL_EXPORT void WINAPI KelDBMan_UnInit()
{
    sim::CurrentSystem().EnterLifecycle(__func__);
}

KL_EXPORT KL_DatabaseObject* WINAPI KelDBMan_CretaeNetDB(uint32_t /*reserved*/)
{
    sim::RecordingSystem& system = sim::CurrentSystem();
    system.CrashIfWanted(__func__);
    if (system.settings->failCreations.contains(++system.databaseRequests))
        return nullptr;

    sim::Recorder* recorder = system.settings->createdDatabasesServe;
    auto* database = new sim::Database(recorder ? *recorder : system.Local());
    system.liveDatabases->insert(database);
    return database;
}

KL_EXPORT void WINAPI KelDBMan_ReleaseNetDB(KL_DatabaseObject** database, uint32_t /*reserved*/)
{
    sim::RecordingSystem& system = sim::CurrentSystem();
    system.CrashIfWanted(__func__);
    if (system.liveDatabases->erase(*database) != 0)
        delete static_cast<sim::Database*>(*database);
    else
        ++system.wrongReleases;
}

// The module looks these up and never calls them.
// clang-format off
KL_EXPORT void WINAPI KelRecording_Mutex() {}
KL_EXPORT void WINAPI KelDBMan_CreateDMIPC() {}
KL_EXPORT void WINAPI KelDBMan_ReleaseDMIPC() {}
KL_EXPORT void WINAPI KelDBMan_ExecuteNetDB() {}
KL_EXPORT void WINAPI KelDBMan_Command() {}
// clang-format on
