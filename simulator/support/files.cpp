#include "simulator/support/files.h"

#include "foundation/folder_listing.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/handles.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

void WriteWholeFile(const std::string& path, std::string_view bytes)
{
    CreateFolders(path::FolderOf(path));
    const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr) || written != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

std::string ReadWholeFile(const std::string& path)
{
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file)
        return {};
    std::string bytes(GetFileSize(file.Get(), nullptr), '\0');
    DWORD read = 0;
    ReadFile(file.Get(), bytes.data(), bytes.size(), &read, nullptr);
    bytes.resize(read);
    return bytes;
}

bool PathExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void CreateFolders(const std::string& folder)
{
    const std::string bare = path::WithoutBackslash(folder);
    if (bare.empty() || PathExists(bare))
        return;
    CreateFolders(path::FolderOf(bare));
    CreateDirectoryA(bare.c_str(), nullptr);
}

std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    for (const FolderEntry& file : ListFilesBelow(folder))
        files.push_back(file.path.substr(path::WithBackslash(folder).size()));
    std::ranges::sort(files);
    return files;
}

void RemoveTree(const std::string& folder)
{
    for (const FolderEntry& entry : ListFolder(folder))
    {
        SetFileAttributesA(entry.path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.isFolder)
            RemoveTree(entry.path);
        else
            DeleteFileA(entry.path.c_str());
    }
    RemoveDirectoryA(folder.c_str());
}

FileContents ContentsBelow(const std::string& folder)
{
    FileContents contents;
    for (const std::string& file : FilesBelow(folder))
        contents[folder + file] = ReadWholeFile(folder + file);
    return contents;
}

void RestoreContents(const std::string& folder, const FileContents& before)
{
    const FileContents now = ContentsBelow(folder);
    for (const auto& [file, contents] : now)
    {
        if (!before.contains(file))
            DeleteFileA(file.c_str());
    }
    for (const auto& [file, contents] : before)
    {
        if (const auto found = now.find(file); found == now.end() || found->second != contents)
            WriteWholeFile(file, contents);
    }
}

std::string ProgramFolder()
{
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, sizeof program);
    return path::FolderOf(program);
}

TempFolder::TempFolder(const std::string& parent)
{
    static std::atomic<int> made;
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    m_path = path::Join(parent.empty() ? temp : parent, Format("t%lu-%d\\", GetCurrentProcessId(), ++made));
    RemoveTree(m_path);
    CreateFolders(m_path);
}
