#include "foundation/current_directory.h"

#include "foundation/wide_text.h"

#include <windows.h>

namespace
{
/// Whatever its length: the call answers the size that it needs when the buffer is too small, and it may have grown
/// meanwhile.
std::wstring WideCurrentDirectory()
{
    std::wstring folder(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetCurrentDirectoryW(folder.size(), folder.data());
        if (length < folder.size())
        {
            folder.resize(length);
            return folder;
        }
        folder.resize(length);
    }
}
} // namespace

std::string CurrentDirectory()
{
    return WideToAnsi(WideCurrentDirectory());
}

KeepCurrentDirectory::KeepCurrentDirectory() : m_kept(WideCurrentDirectory()) {}

KeepCurrentDirectory::~KeepCurrentDirectory()
{
    if (!m_kept.empty())
        SetCurrentDirectoryW(m_kept.c_str());
}

ChangeCurrentDirectory::ChangeCurrentDirectory(const std::string& folder)
    : m_entered(!folder.empty() && SetCurrentDirectoryA(folder.c_str()))
{
}
