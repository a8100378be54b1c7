// Emptying a target before a backup is the one place where a copy destroys what it did not make.
#pragma once

#include "foundation/records/file_record.h"

#include <windows.h>

#include <string>

/// False for an empty or relative path, a wildcard, the root of a drive or share, and a folder in or below which one of
/// the local sources lies. Completes the sources' paths.
bool MayDeleteFolder(const std::string& folder, FileList& sources);

/// Deletes a folder with everything in it, unasked. True when it is not there afterwards.
bool ShellDeleteFolder(HWND owner, const std::string& folder);
