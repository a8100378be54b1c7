/*
 * Binds to a disc library at run time, whose single create and release entries serve two kinds of
 * object, told apart by a kind value. Typed wrappers put the untyped pointers into unique_ptrs,
 * whose deleter hands each object back through the same table. Objects therefore have to be gone
 * before the library is unloaded, because with an empty table the deleter does nothing.
 */
#include "host/libraries/disc_interface.h"

#include "foundation/folders.h"
#include "foundation/trace.h"
#include "host/libraries/loader.h"

namespace
{
constexpr const char* kLibraryName = "KlImapi.dll";

struct Entries
{
    HMODULE library = nullptr;
    void(WINAPI* initial)() = nullptr;
    void(WINAPI* unInit)() = nullptr;
    void*(WINAPI* create)(DiscObjectKind kind) = nullptr;
    void(WINAPI* release)(DiscObjectKind kind, void** object) = nullptr;
};
constinit Entries g_entries;

void ReportMissing(const char* entry)
{
    DebugTrace("$$$ [ 235-LoadLibrary ] %s - %s !\n", kLibraryName, entry);
}

void* Create(DiscObjectKind kind)
{
    return g_entries.create ? g_entries.create(kind) : nullptr;
}

void Release(DiscObjectKind kind, void* object)
{
    // The library gets the address of this function's own copy, so whatever it writes there does
    // not reach the caller.
    if (g_entries.release)
        g_entries.release(kind, &object);
}
} // namespace

bool ImapiDll_Load()
{
    ImapiDll_Unload();
    g_entries.library = KelLoadLibraryEx(kLibraryName, g_ModuleFolder, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!g_entries.library)
        return false;
    const EntryResolver entries{g_entries.library, ReportMissing};
    entries.Resolve("KLImapi_Initial", g_entries.initial);
    entries.Resolve("KLImapi_UnInit", g_entries.unInit);
    entries.Expect("KLImapi_InitNero");
    entries.Expect("KLImapi_UnInitNero");
    entries.Resolve("KLImapi_Create", g_entries.create);
    entries.Resolve("KLImapi_Release", g_entries.release);
    ImapiDll_Initial();
    return true;
}

void ImapiDll_Unload()
{
    KelFreeLibrary(&g_entries.library, kLibraryName);
    // The old pointers lead into code that may no longer be mapped; null makes later calls do
    // nothing.
    g_entries = {};
}

void ImapiDll_Initial()
{
    if (g_entries.initial)
        g_entries.initial();
}

void ImapiDll_UnInit()
{
    if (g_entries.unInit)
        g_entries.unInit();
}

// The pointer's static type picks the overload, and with it the kind that the object was created
// with.
void ImapiDll_Release::operator()(DiscBurnerObject* object) const
{
    Release(DiscObjectKind::Burner, object);
}

void ImapiDll_Release::operator()(DiscQueryObject* object) const
{
    Release(DiscObjectKind::Query, object);
}

UniqueDiscBurner ImapiDll_CreateBurner()
{
    // The cast from void* is unchecked, so the kind and the type have to be changed together.
    return UniqueDiscBurner(static_cast<DiscBurnerObject*>(Create(DiscObjectKind::Burner)));
}

UniqueDiscQuery ImapiDll_CreateQuery()
{
    return UniqueDiscQuery(static_cast<DiscQueryObject*>(Create(DiscObjectKind::Query)));
}
