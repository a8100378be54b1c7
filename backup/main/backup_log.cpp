/*
 * Turns the time frames of a backup into log entries, one group of cameras per server, and passes
 * them on one at a time with the target folder.
 */
#include "backup/main/backup_log.h"

#include "host/shared_state.h"

std::vector<OperationLogEntry> BackupLogEntries(const KL_Schedule& frame, uint32_t mode)
{
    std::vector<OperationLogEntry> entries;
    // The reference it returns holds only until the next call, which may add an entry and move the
    // others.
    const auto entryFor = [&](uint32_t server) -> OperationLogEntry& {
        const auto found = std::ranges::find(entries, server, &OperationLogEntry::server);
        return found != entries.end() ? *found
                                      : entries.emplace_back(OperationLogEntry{mode, server, 0, {}, frame.span});
    };

    for (const FrameCamera& camera : frame.cameras)
    {
        if (!g_VideoDatabases.GetAt(camera.key))
            continue;
        // A known camera may still have no database object. It then goes under server 0 with its
        // key plus one, so key 4 is logged as camera 5.
        KL_DatabaseObject* database = g_VideoDatabases.GetValueAt(camera.key);
        OperationLogEntry& entry = entryFor(database ? database->Get_Net_Connection() : 0);
        entry.cameras.push_back(database ? database->Get_Camera_No() : camera.key + 1);
        entry.fileCount += camera.objectIndex.Count();
    }
    if (entries.empty())
        entryFor(0);
    return entries;
}

void WriteBackupLog(const TimeFrameList& frames, uint32_t mode, const std::string& targetFolder,
                    const KL_Callback& callback)
{
    // Each entry carries the whole frame's database count, so a frame with two servers reports the
    // same count twice.
    for (const KL_Schedule& frame : frames)
        for (const OperationLogEntry& entry : BackupLogEntries(frame, mode))
            WriteBackupLogEntry(callback, entry, frame.databaseFiles.Count(), targetFolder);
}
