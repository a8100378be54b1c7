// What a folder holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FolderEntry
{
    std::string name;
    std::string path;
    uint64_t size = 0;
    bool isFolder = false;
};

/// The entries that match a pattern, without "." and "..". Empty when the folder cannot be searched or has no name.
std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view pattern = "*.*");

/// The files of a folder and of all its subfolders, depth first.
std::vector<FolderEntry> ListFilesBelow(std::string_view folder);
