/*
 * Binds to a database library at run time and forwards calls through function pointers kept in one
 * table. Loading fills the table and starts the library; unloading empties it, after which the
 * calls find null and do nothing. The calls through the table run guarded, so a crash in the
 * library becomes a log line. Stopping the library has to come before unloading, which clears the
 * pointer that it needs.
 */
#include "host/libraries/database_manager.h"

#include "foundation/folders.h"
#include "foundation/trace.h"
#include "framework/exception_guard.h"
#include "host/libraries/loader.h"

namespace
{
constexpr const char* kLibraryName = "KlDBMan.dll";

struct Entries
{
    HMODULE library = nullptr;
    void(WINAPI* initial)() = nullptr;
    void(WINAPI* unInit)() = nullptr;
    KL_DatabaseObject*(WINAPI* create)(uint32_t reserved) = nullptr;
    void(WINAPI* release)(KL_DatabaseObject** database, uint32_t reserved) = nullptr;
};
constinit Entries g_entries;

void ReportMissing(const char* entry)
{
    DebugTrace("$$$ [ 235-KlDBManLoader ] %s - %s !\n", kLibraryName, entry);
}
} // namespace

bool DBManDll_Load()
{
    // Lets go of an earlier load first, whose handle would otherwise be overwritten and never
    // freed.
    DBManDll_Unload();
    g_entries.library = KelLoadLibraryEx(kLibraryName, g_ModuleFolder, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!g_entries.library)
        return false;
    const EntryResolver entries{g_entries.library, ReportMissing};
    entries.Resolve("KelDBMan_Initial", g_entries.initial);
    entries.Resolve("KelDBMan_UnInit", g_entries.unInit);
    entries.Expect("KelRecording_Mutex");
    entries.Expect("KelDBMan_CreateDMIPC");
    entries.Expect("KelDBMan_ReleaseDMIPC");
    // The lookup goes letter for letter, so this spelling has to match the library's export.
    entries.Resolve("KelDBMan_CretaeNetDB", g_entries.create);
    entries.Resolve("KelDBMan_ReleaseNetDB", g_entries.release);
    entries.Expect("KelDBMan_ExecuteNetDB");
    entries.Expect("KelDBMan_Command");
    DBManDll_Initial();
    // A missing entry is logged but does not fail the load: its pointer is null, and the function
    // that uses it tests for that.
    return true;
}

void DBManDll_Unload()
{
    KelFreeLibrary(&g_entries.library, kLibraryName);
    g_entries = {};
}

void DBManDll_Initial()
{
    if (g_entries.initial && !RunGuarded([] { g_entries.initial(); }))
        DebugTrace("$$$ [ 235-KlDBManLoader ] DBManDll_Initial - Exception !\n");
}

void DBManDll_UnInit()
{
    if (g_entries.unInit && !RunGuarded([] { g_entries.unInit(); }))
        DebugTrace("$$$ [ 235-KlDBManLoader ] DBManDll_UnInit - Exception !\n");
}

UniqueDatabase DBManDll_CretaeNetDBMan()
{
    // Stays null when the entry is missing or crashes before it returns, and an empty unique_ptr
    // never runs its deleter.
    KL_DatabaseObject* database = nullptr;
    if (g_entries.create && !RunGuarded([&] { database = g_entries.create(0); }))
        DebugTrace("$$$ [ 235-KlDBManLoader ] DBManDll_CretaeNetDBMan - Exception !\n");
    return UniqueDatabase(database);
}

void DBManDll_ReleaseNetDBMan::operator()(KL_DatabaseObject* database) const
{
    if (g_entries.release && !RunGuarded([&] { g_entries.release(&database, 0); }))
        DebugTrace("$$$ [ 235-KlDBManLoader ] DBManDll_ReleaseNetDBMan - Exception !\n");
}
