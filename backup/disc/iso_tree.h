// The folders and files of a disc, as the linked items that the burning SDK reads.
#pragma once

#include "foundation/records/file_record.h"
#include "foundation/records/nero_records.h"

#include <deque>
#include <map>
#include <string>

class IsoTree
{
public:
    IsoTree() = default;
    IsoTree(const IsoTree&) = delete;
    IsoTree& operator=(const IsoTree&) = delete;

    /// Each source is burnt at the path of the target with the same index. False when the disc would not hold every one
    /// of them: there is none, one lacks its partner or a path, or its own path does not fit an item.
    bool Build(const FileList& sources, const FileList& targets);

    /// The first item in the disc's root folder.
    NeroIsoItem* Root() const { return m_root.firstChild; }

private:
    bool AddFile(std::string_view sourcePath, std::string_view discPath);
    NeroIsoItem& FindOrAppend(NeroIsoItem& folder, std::string_view name, bool isDirectory);

    struct Children
    {
        std::map<std::string, NeroIsoItem*, std::less<>> byName;
        NeroIsoItem* last = nullptr;
    };

    NeroIsoItem m_root{};
    std::deque<NeroIsoItem> m_items; ///< they never move, so they can point to each other
    std::map<const NeroIsoItem*, Children> m_children;
};
