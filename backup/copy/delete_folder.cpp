#include "backup/copy/delete_folder.h"

#include "backup/copy/file_identity.h"
#include "foundation/file.h"
#include "foundation/path.h"

#include <shellapi.h>

#include <set>

namespace
{
/// As Windows resolves it, without a final backslash; empty when it cannot be resolved.
std::string ResolvedPath(const std::string& text)
{
    char resolved[MAX_PATH] = {};
    const DWORD length = GetFullPathNameA(text.c_str(), sizeof resolved, resolved, nullptr);
    return length < sizeof resolved ? path::WithoutBackslash(resolved) : std::string();
}

std::string ParentOf(const std::string& resolved)
{
    return path::WithoutBackslash(path::FolderOf(resolved));
}

bool IsRoot(const std::string& resolved)
{
    const std::string parent = ParentOf(resolved);
    return parent.empty() || (path::IsUnc(resolved) && ParentOf(parent).empty());
}

/// Every folder in or below which a local source lies, in lower case.
std::set<std::string> FoldersAbove(FileList& sources)
{
    std::set<std::string> folders;
    for (KL_FileRecord& source : sources)
    {
        if (source.Get_Connection() != 0 || !source.Get_Full_File_Name())
            continue;
        std::string folder = path::ToLower(ParentOf(ResolvedPath(std::string(source.Path()))));
        while (!folder.empty() && folders.insert(folder).second)
            folder = ParentOf(folder);
    }
    return folders;
}
} // namespace

bool MayDeleteFolder(const std::string& folder, FileList& sources)
{
    if (!path::IsAbsolute(folder) || path::Contains(folder, "*") || path::Contains(folder, "?"))
        return false;
    const std::string resolved = ResolvedPath(folder);
    return !IsRoot(resolved) && std::ranges::none_of(FoldersAbove(sources), [&](const std::string& above) {
        return path::EqualsNoCase(above, resolved) || IsSameFile(resolved, path::WithBackslash(above));
    });
}

bool ShellDeleteFolder(HWND owner, const std::string& folder)
{
    const std::string resolved = ResolvedPath(folder);
    const auto isThere = [&] {
        const auto status = KL_File::GetStatus(resolved);
        return status && status->IsFolder();
    };
    if (resolved.empty())
        return false;
    if (!isThere())
        return true;

    const std::string list = resolved + '\0';
    SHFILEOPSTRUCTA operation{};
    operation.hwnd = owner;
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_SIMPLEPROGRESS | FOF_NOERRORUI;
    operation.lpszProgressTitle = "Deleting";
    SHFileOperationA(&operation);
    if (IsWindowVisible(owner))
        SetFocus(owner);
    return !isThere();
}
