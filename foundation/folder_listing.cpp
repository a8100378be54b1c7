#include "foundation/folder_listing.h"

#include "foundation/path.h"
#include "framework/handles.h"

#include <algorithm>
#include <iterator>

std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view pattern)
{
    std::vector<FolderEntry> entries;
    if (folder.empty())
        return entries;
    WIN32_FIND_DATAA found;
    const UniqueSearch search(FindFirstFileA(path::Join(folder, pattern).c_str(), &found));
    for (bool more = bool(search); more; more = FindNextFileA(search.Get(), &found))
    {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            entries.push_back({name, path::Join(folder, name), uint64_t{found.nFileSizeHigh} << 32 | found.nFileSizeLow,
                               (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    }
    return entries;
}

std::vector<FolderEntry> ListFilesBelow(std::string_view folder)
{
    std::vector<FolderEntry> files;
    for (FolderEntry& entry : ListFolder(folder))
    {
        if (entry.isFolder)
            std::ranges::move(ListFilesBelow(entry.path), std::back_inserter(files));
        else
            files.push_back(std::move(entry));
    }
    return files;
}
