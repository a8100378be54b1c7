/*
 * Reads and writes single INI values through the Windows private-profile calls, which get the
 * file's path each time. SelectProfile turns a kind of folder and a file name into a ProfileFile,
 * which holds nothing but that path. The only state that selections share is the prefer-module
 * switch.
 */
#include "foundation/profile.h"

#include "foundation/folders.h"
#include "foundation/path.h"

#include <algorithm>

int ProfileFile::GetInt(const std::string& section, const std::string& key, int fallback) const
{
    // The call returns an unsigned number, so a fallback of -1 comes back as 4294967295 until the
    // cast restores it.
    return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), fallback, m_path.c_str()));
}

std::string ProfileFile::GetString(const std::string& section, const std::string& key, std::string_view fallback,
                                   DWORD size) const
{
    std::string value(size, '\0');
    // The returned length leaves out the terminator, so the resize cuts the buffer down to the
    // text: with a size of 260, at most 259 characters.
    value.resize(GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value.data(), size, m_path.c_str()));
    return value.empty() ? std::string(fallback) : value;
}

bool ProfileFile::WriteInt(const std::string& section, const std::string& key, int value) const
{
    return WriteString(section, key, std::to_string(value));
}

namespace
{
/// The file is read line by line, so a text that breaks a line would start a key or a section of its own. No byte of
/// a control character is ever the second byte of a character.
std::string OnOneLine(std::string text)
{
    // Where char is signed, a byte such as 0x81 would be negative without the cast and would be
    // blanked as a control character.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\t'; };
    std::ranges::replace_if(text, isControl, ' ');
    return text;
}
} // namespace

bool ProfileFile::WriteString(const std::string& section, const std::string& key, const std::string& value) const
{
    return WritePrivateProfileStringA(OnOneLine(section).c_str(), OnOneLine(key).c_str(), OnOneLine(value).c_str(),
                                      m_path.c_str());
}

ProfileFile KL_PrivateProfileMan::SelectProfile(ProfileFolder folder, std::string_view fileName) const
{
    return ProfileFile(path::Join(FolderOf(folder), fileName));
}

std::string_view KL_PrivateProfileMan::FolderOf(ProfileFolder folder) const
{
    switch (folder)
    {
    case ProfileFolder::WindowsOrModule:
        // Read at each selection, so a later SetPreferModule leaves existing ProfileFiles as they
        // are.
        return m_preferModule ? g_ModuleFolder : g_WindowsFolder;
    case ProfileFolder::Windows:
        return g_WindowsFolder;
    case ProfileFolder::Module:
        return g_ModuleFolder;
    case ProfileFolder::AppData:
        return g_AppDataFolder;
    case ProfileFolder::Setting:
        return g_SettingFolder;
    case ProfileFolder::AsGiven:
        break;
    }
    return {};
}
