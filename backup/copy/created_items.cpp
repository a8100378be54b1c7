#include "backup/copy/created_items.h"

#include "foundation/file.h"
#include "foundation/path.h"

#include <algorithm>

bool CreatedItems::CreateFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    if (folder == m_lastFolder)
        return true;

    const auto exists = [&] { return KL_File::GetStatus(folder).has_value(); };
    if (!exists())
    {
        const std::string level = path::WithoutBackslash(path::ReplaceAll(folder, "/", "\\"));
        CreateFolder(path::FolderOf(level));
        if (CreateDirectoryA(level.c_str(), nullptr))
            m_folders.push_back(level);
        else if (!exists())
            return false;
    }
    m_lastFolder = folder;
    return true;
}

void CreatedItems::Adopt(CreatedItems&& later)
{
    m_files.insert(m_files.end(), later.m_files.begin(), later.m_files.end());
    m_folders.insert(m_folders.end(), later.m_folders.begin(), later.m_folders.end());
    later = {};
}

bool CreatedItems::HasFile(std::string_view file) const
{
    return std::ranges::any_of(m_files, [&](const std::string& own) { return path::EqualsNoCase(own, file); });
}

void CreatedItems::RemoveAll()
{
    for (const std::string& file : m_files)
        DeleteOwnFile(file);
    for (; !m_folders.empty(); m_folders.pop_back())
        RemoveDirectoryA(m_folders.back().c_str());
    *this = {};
}
