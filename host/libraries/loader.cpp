/*
 * Loads and frees libraries by full path and handle, timing each attempt and tracing how it went.
 * Failure comes back as a null handle or a log line, not as an exception.
 */
#include "host/libraries/loader.h"

#include "foundation/current_directory.h"
#include "foundation/path.h"
#include "foundation/performance_counter.h"
#include "foundation/trace.h"
#include "framework/exception_guard.h"

#include <utility>

namespace
{
bool KelFreeModule(HMODULE library)
{
    // Dropping the last reference runs the library's own detach code inside this call, so a crash
    // there ends up here as false.
    if (RunGuarded([library] { FreeLibrary(library); }))
        return true;
    DebugTrace("$$$ [ 235-*** ] KelFreeModule - Exception ! ( Module : '%x' )\n", reinterpret_cast<uintptr_t>(library));
    return false;
}
} // namespace

HMODULE KelLoadLibraryEx(const char* name, const std::string& folder, DWORD flags)
{
    const KL_PerformanceCounterV2 stopwatch(true);
    const std::string file = path::Join(folder, name);
    const ChangeCurrentDirectory inFolder(folder);
    const HMODULE library = LoadLibraryExA(file.c_str(), nullptr, flags);
    // Read straight after the load, since later calls may overwrite the thread's last error. It is
    // logged only when the handle is null.
    const int error = static_cast<int>(GetLastError());
    const int spent = static_cast<int>(stopwatch.Get_Elapsed_MilliSec());
    if (library)
        DebugTrace("$$$ [ 235-*** ] KelLoadLibraryEx - Success. ( Spend : %d, File : '%s' )\n", spent, file.c_str());
    else
        DebugTrace("$$$ [ 235-*** ] KelLoadLibraryEx - Fail ! ( Spend : %d, File : '%s', ErrCode : %d )\n", spent,
                   file.c_str(), error);
    return library;
}

void KelFreeLibrary(HMODULE* library, const char* name)
{
    if (!*library)
        return;
    const KL_PerformanceCounterV2 stopwatch(true);
    // The caller's handle is nulled before the freeing starts, so even after a crash nobody can
    // free it a second time.
    const bool freed = KelFreeModule(std::exchange(*library, nullptr));
    DebugTrace("$$$ [ 235-*** ] KelFreeLibrary - %s ! ( Spend : %d, Name : '%s' )\n", freed ? "Done" : "Fail",
               static_cast<int>(stopwatch.Get_Elapsed_MilliSec()), name);
}

void ProFileManDll_Load()
{
    DebugTrace("$$$ [ 235-LoadLibrary ] %s - Disable !\n", "KlProFileMan.dll");
}
