// What a run has added to its target, so that a cancel takes away just that and nothing that was there before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CreatedItems
{
public:
    /// With all missing levels. True when the folder is there afterwards.
    bool CreateFolder(const std::string& folder);
    void AddFile(std::string file) { m_files.push_back(std::move(file)); }
    /// Takes on what a later run has created, which goes first.
    void Adopt(CreatedItems&& later);
    bool HasFile(std::string_view file) const;

    /// A folder into which someone else has put something stays.
    void RemoveAll();

private:
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders; ///< each after its parent
    std::string m_lastFolder;           ///< known to exist; files come folder by folder
};
