#include "foundation/folders.h"

#include "foundation/path.h"
#include "foundation/profile.h"

#include <shlobj.h>

namespace
{
/// For the calls that answer a length, which is 0 when they fail and the buffer's size or more when it is too small.
std::string_view WholePath(const char (&buffer)[MAX_PATH], DWORD length)
{
    return {buffer, length < MAX_PATH ? length : 0};
}
} // namespace

std::string GetWindowsFolder()
{
    char folder[MAX_PATH];
    return path::WithBackslash(WholePath(folder, GetWindowsDirectoryA(folder, MAX_PATH)));
}

std::string ModuleFolderOf(HMODULE module)
{
    char file[MAX_PATH];
    return path::FolderOf(WholePath(file, GetModuleFileNameA(module, file, MAX_PATH)));
}

std::string GetAppDataFolder()
{
    char common[MAX_PATH];
    if (!SHGetSpecialFolderPathA(nullptr, common, CSIDL_COMMON_APPDATA, TRUE))
        return {};
    std::string folder = path::Join(common, "Kellandor\\");
    if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
        SHCreateDirectoryExA(nullptr, folder.c_str(), nullptr);
    return folder;
}

std::string GetSettingFolder(std::string_view base, std::string_view start)
{
    for (std::string folder = path::WithoutBackslash(start); !folder.empty();
         folder = path::WithoutBackslash(path::FolderOf(folder)))
    {
        const std::string name = ProfileFile(path::Join(folder, "KelAppSetting.ini")).GetString("Setting", "PathName");
        if (!name.empty())
            return path::WithBackslash(path::Join(base, name));
    }
    return std::string(base);
}
