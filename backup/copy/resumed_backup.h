// From a fail log to the sources of a run that completes the backup. It shows nothing: its caller tells the user.
#pragma once

#include "backup/copy/fail_log.h"
#include "foundation/records/device_record.h"
#include "host/remote/connection.h"

/// The sources refer to connections that this object owns, so it outlives the run.
class ResumedBackup
{
public:
    ResumedBackup() = default;
    ResumedBackup(const ResumedBackup&) = delete;
    ResumedBackup& operator=(const ResumedBackup&) = delete;
    ~ResumedBackup() { Disconnect(); }

    bool Load(const std::string& logPath) { return m_log.Load(logPath); }

    const std::string& TargetFolder() const { return m_log.TargetFolder(); }
    bool TargetFolderExists() const;
    /// Null when the target's drive is not listed, or is an optical one, and when the folder is not a full path.
    const KL_DeviceRecord* FindTargetDrive(const DeviceList& drives) const;

    /// Connects to each file's server and rebuilds the sources. Answers the first server that cannot be reached, with
    /// all connections closed again and no sources; null when every one could.
    const KL_FailLogEntry* Reconnect();

    /// Each leads to the destination that the first run gave its file.
    const FileList& Sources() const { return m_sources; }
    const std::vector<uint64_t>& Offsets() const { return m_offsets; }
    uint64_t TotalBytes() const { return SumFileSizes(m_sources); }
    /// The files that are no longer on their server, or have no place in the target.
    int MissingCount() const { return static_cast<int>(m_log.Items().size()) - m_sources.GetCount(); }

private:
    void Disconnect();

    KL_FailLogReader m_log;
    std::vector<UniqueConnection> m_connections;
    FileList m_sources;
    std::vector<uint64_t> m_offsets;
};
