// Whole files and folders at a time, for making recordings and checking what became of them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Creates the missing folders too. Throws std::runtime_error when the file cannot be written.
void WriteWholeFile(const std::string& path, std::string_view bytes);
/// Empty when the file cannot be read.
std::string ReadWholeFile(const std::string& path);
bool PathExists(const std::string& path);
void CreateFolders(const std::string& folder);
/// The files in and below a folder, relative to it and sorted.
std::vector<std::string> FilesBelow(const std::string& folder);
void RemoveTree(const std::string& folder);

/// What each file holds, by its full path.
using FileContents = std::map<std::string, std::string>;
/// The files in and below a folder, with what they hold.
FileContents ContentsBelow(const std::string& folder);
/// Puts back what a folder held when `before` was read from it: removes the files that are new and writes again those
/// that were deleted or changed.
void RestoreContents(const std::string& folder, const FileContents& before);
/// Where the running program lies, with the last backslash.
std::string ProgramFolder();

/// A new, empty folder that goes with its contents at the end of the scope.
class TempFolder
{
public:
    /// Below the user's temporary folder unless a parent is given.
    explicit TempFolder(const std::string& parent = {});
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { RemoveTree(m_path); }

    /// Ends with a backslash.
    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const { return m_path + std::string(name); }

private:
    std::string m_path;
};
