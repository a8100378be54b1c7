// Which folders a folder picker lets the user confirm.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

enum class NetworkFolders
{
    Refused,
    MappedOnly, ///< on a drive letter, but not as a UNC path
    Allowed,
};

/// By default, every folder that a backup can be written to.
struct FolderRules
{
    bool roots = true;
    bool cdRoms = false;
    bool floppies = true;
    NetworkFolders network = NetworkFolders::Allowed;

    /// `driveType` is that of the folder's VolumeOf. No answer for a drive of unknown type.
    std::optional<bool> Accept(std::string_view folder, UINT driveType) const;
};

/// "C:\" or "\\server".
std::string VolumeOf(std::string_view folder);
