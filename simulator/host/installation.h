// A folder with the module and its sibling libraries. The module keeps settings beside itself, so each run has its own.
#pragma once

#include "simulator/support/files.h"

#include <windows.h>

namespace sim
{
class Installation : public TempFolder
{
public:
    static constexpr const char* kModule = "KLBackup.dll";

    /// Copies the libraries and the language file from the running program's folder into a new folder, below the
    /// user's temporary folder unless a parent is given.
    explicit Installation(const std::string& parent = {});

    /// Takes a file out again, before the module is loaded: LeaveOut("KlDBMan.dll").
    void LeaveOut(std::string_view name) const { DeleteFileA((*this / name).c_str()); }

    /// Makes the language file list `count` further languages, coded "L1" to "L<count>" and written last first. The
    /// last one has captions of its own: "Backup <count>" for the hard-disk dialog and "Copying <count>" for the copy
    /// dialog.
    void ListLanguages(int count) const;

    /// Puts two small players with their lists in place, and returns where the full player's files go on a medium.
    std::vector<std::string> AddSamplePlayers() const;
};
} // namespace sim
