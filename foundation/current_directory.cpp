#include "foundation/current_directory.h"

#include <windows.h>

std::string CurrentDirectory()
{
    char folder[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
    return {folder, length < MAX_PATH ? length : 0};
}

ChangeCurrentDirectory::ChangeCurrentDirectory(const std::string& folder)
    : m_previous(CurrentDirectory()), m_entered(!folder.empty() && SetCurrentDirectoryA(folder.c_str()))
{
}

ChangeCurrentDirectory::~ChangeCurrentDirectory()
{
    if (m_entered && !m_previous.empty())
        SetCurrentDirectoryA(m_previous.c_str());
}
