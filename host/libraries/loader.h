// Loading and freeing a sibling library, with a timed log line for each.
#pragma once

#include "framework/handles.h"

#include <string>

/// Loads from a folder, which is the current directory meanwhile; null when that fails.
HMODULE KelLoadLibraryEx(const char* name, const std::string& folder, DWORD flags);

/// Survives a crash in the library's shut-down, and leaves the handle null. Without a handle it does nothing.
void KelFreeLibrary(HMODULE* library, const char* name);

struct EntryResolver
{
    HMODULE library;
    void (*reportMissing)(const char* entry);

    /// For an entry that is never called: a missing one still tells of a library that does not match.
    void Expect(const char* name) const
    {
        if (!GetProcAddress(library, name))
            reportMissing(name);
    }

    template <typename Function>
    void Resolve(const char* name, Function*& entry) const
    {
        Expect(name);
        entry = FindExport<Function>(library, name);
    }
};

/// The profile library is switched off: this only logs that.
void ProFileManDll_Load();
