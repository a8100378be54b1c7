/*
 * Turns pairs of source and target paths into a tree of linked items. Build empties the tree and
 * hands each pair to AddFile, which walks the target folder by folder. FindOrAppend reuses or
 * creates each step, with m_children as its index.
 */
#include "backup/disc/iso_tree.h"

#include "foundation/path.h"
#include "foundation/text.h"

namespace
{
/// Without the drive or the server; empty when nothing follows that.
std::string_view PathOnDisc(std::string_view target)
{
    if (!path::IsUnc(target))
        return target.substr(path::DriveRootOf(target).size());
    // The share stays as the top folder: "\\server\share\a.txt" has this backslash at 8 and gives
    // "share\a.txt".
    const size_t serverEnd = path::Find(target, "\\", 2);
    return serverEnd == path::npos ? std::string_view() : target.substr(serverEnd + 1);
}
} // namespace

bool IsoTree::Build(const FileList& sources, const FileList& targets)
{
    m_root = {};
    m_items.clear();
    // The index is keyed by address, and m_root keeps its own, so old entries would lead to items
    // that are gone.
    m_children.clear();
    if (sources.IsEmpty() || sources.GetCount() != targets.GetCount())
        return false;

    for (int i = 0; i < sources.GetCount(); ++i)
    {
        if (!AddFile(sources.GetAt(i)->Path(), PathOnDisc(targets.GetAt(i)->Path())))
            return false;
    }
    return true;
}

bool IsoTree::AddFile(std::string_view sourcePath, std::string_view discPath)
{
    NeroIsoItem* folder = &m_root;
    for (size_t end; (end = path::Find(discPath, "\\")) != path::npos; discPath.remove_prefix(end + 1))
    {
        folder = &FindOrAppend(*folder, discPath.substr(0, end), true);
        if (!folder->isDirectory)
            return false;
    }
    if (sourcePath.empty() || discPath.empty())
        return false;

    // A file that is listed twice is burnt once.
    NeroIsoItem& file = FindOrAppend(*folder, discPath, false);
    // A new item has no source yet. For a repeated target the first source stays, and the later
    // one is ignored without failing.
    return !file.isDirectory && (file.sourcePath[0] != '\0' || SafeStrCpy(file.sourcePath, sourcePath));
}

NeroIsoItem& IsoTree::FindOrAppend(NeroIsoItem& folder, std::string_view name, bool isDirectory)
{
    Children& children = m_children[&folder];
    if (const auto found = children.byName.find(name); found != children.byName.end())
        return *found->second;

    NeroIsoItem& item = m_items.emplace_back();
    item.itemSize = sizeof item;
    item.isDirectory = isDirectory;
    CopyCut(item.name, name);

    (children.last ? children.last->next : folder.firstChild) = &item;
    children.last = &item;
    children.byName.emplace(name, &item);
    return item;
}
