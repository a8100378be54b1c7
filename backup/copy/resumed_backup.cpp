#include "backup/copy/resumed_backup.h"

#include "backup/copy/download_file.h"
#include "backup/medium/folder_layout.h"
#include "foundation/current_directory.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "host/record_from_path.h"

namespace
{
/// A log keeps a file's path but not its kind, and a bookmark can have any extension. The likeliest kind comes first.
std::vector<FileKind> PossibleKinds(const KL_FileRecord& record)
{
    if (record.kind == FileKind::Other)
        return {FileKind::Bookmark};
    if (path::Contains(path::ToLower(record.Path()), "\\bookmark\\"))
        return {FileKind::Bookmark, record.kind};
    return {record.kind, FileKind::Bookmark};
}

std::optional<KL_FileRecord> RebuildSource(const FailLogItem& item, uint32_t server, const std::string& targetFolder)
{
    auto found = MakeFileRecordFromPath(item.sourcePath, server);
    if (!found)
        return std::nullopt;
    // The folders on the medium follow the case of the path as the first run knew it.
    SafeStrCpy(found->path, item.sourcePath);
    found->camera = item.camera;

    std::optional<KL_FileRecord> likeliest;
    const std::vector<FileKind> kinds = PossibleKinds(*found);
    for (const FileKind kind : kinds)
    {
        KL_FileRecord source = *found;
        source.kind = kind;
        KL_FileRecord destination;
        if ((!source.Is_Clip() && !SafeStrCpy(source.name, FileNameOnServer(item.sourcePath))) ||
            BuildBackupDestRecord(targetFolder, {}, source, destination) != Placement::Placed)
            continue;
        // The partial file shows where the first run put it.
        if (UsableResumeOffset(destination.path, item.bytesReceived, source.size) > 0)
            return source;
        if (kind == kinds.front())
            likeliest = source;
    }
    return likeliest;
}
} // namespace

bool ResumedBackup::TargetFolderExists() const
{
    return bool(ChangeCurrentDirectory(TargetFolder()));
}

const KL_DeviceRecord* ResumedBackup::FindTargetDrive(const DeviceList& drives) const
{
    if (!path::IsAbsolute(TargetFolder()))
        return nullptr;
    const std::string_view letter = path::Left(TargetFolder(), 1);
    const auto drive = std::ranges::find_if(drives, [&](const KL_DeviceRecord& candidate) {
        return !letter.empty() && path::StartsWithNoCase(candidate.root, letter);
    });
    return drive == drives.end() || drive->Is_Optical() ? nullptr : &*drive;
}

const KL_FailLogEntry* ResumedBackup::Reconnect()
{
    Disconnect();
    for (const FailLogItem& item : m_log.Items())
    {
        const UniqueConnection& connection = m_connections.emplace_back(item.connection);
        if (!connection)
        {
            Disconnect();
            return &item.connection;
        }
        if (auto source = RebuildSource(item, connection.Get(), TargetFolder()))
        {
            m_sources.Add(std::move(*source));
            m_offsets.push_back(item.bytesReceived);
        }
    }
    return nullptr;
}

void ResumedBackup::Disconnect()
{
    m_sources.RemoveAll();
    m_offsets.clear();
    while (!m_connections.empty())
        m_connections.pop_back();
}
