// The folder of the last backup to a hard disk, which both backup dialogs start from and remember.
#pragma once

#include "foundation/profile.h"

/// Empty when there has been none.
inline std::string LoadLastBackupPath()
{
    return g_ProfileMan.SelectProfile(ProfileFolder::Module, "KelLan.ini").GetString("KLBackupDll", "LastHDBackupPath");
}

inline void SaveLastBackupPath(const std::string& folder)
{
    g_ProfileMan.SelectProfile(ProfileFolder::Module, "KelLan.ini")
        .WriteString("KLBackupDll", "LastHDBackupPath", folder);
}
