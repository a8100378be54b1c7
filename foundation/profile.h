// The recording system's INI files, which callers name by a kind of folder and a file name.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <string_view>

/// One INI file. A file that is missing or malformed reads as the defaults.
class ProfileFile
{
public:
    explicit ProfileFile(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }

    int GetInt(const std::string& section, const std::string& key, int fallback = 0) const;
    /// An empty value gives the fallback too. `size` bounds the value, its terminator included.
    std::string GetString(const std::string& section, const std::string& key, std::string_view fallback = {},
                          DWORD size = MAX_PATH) const;

    bool WriteInt(const std::string& section, const std::string& key, int value) const;
    /// Each text stays on its line: a line break or another control character in it becomes a blank.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) const;

private:
    std::string m_path;
};

enum class ProfileFolder
{
    AsGiven,         ///< the name is the whole path
    WindowsOrModule, ///< the module's folder after SetPreferModule
    Windows,
    Module,
    AppData,
    Setting,
};

/// A selection is a value in its caller's hands, so a worker and a dialog cannot disturb each other's.
class KL_PrivateProfileMan
{
public:
    ProfileFile SelectProfile(ProfileFolder folder, std::string_view fileName) const;
    void SetPreferModule(bool prefer) { m_preferModule = prefer; }

private:
    std::string_view FolderOf(ProfileFolder folder) const;

    std::atomic<bool> m_preferModule = false;
};

inline constinit KL_PrivateProfileMan g_ProfileMan;
