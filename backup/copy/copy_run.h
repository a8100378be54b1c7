// One backup's copying: what is asked for, and what came of it. While the engine runs, it is the engine's alone.
#pragma once

#include "backup/copy/created_items.h"
#include "foundation/records/file_record.h"

#include <optional>
#include <string>
#include <vector>

/// A download that a later run can take up.
struct KL_FailedFile
{
    uint64_t bytesReceived;
    const KL_FileRecord* source; ///< in the run's list
};

struct CopyRun
{
    FileList sources;
    std::string targetFolder; ///< ends with a backslash
    std::string openerFolder; ///< the target as it was given, once a staging or download folder has taken its place
    std::vector<uint64_t> resumeOffsets; ///< one for each source, or none
    /// For a disc: only the remote sources are fetched, and each is replaced by a local copy of the same kind.
    bool downloadOnly = false;
    /// A download fails rather than replace what was at its place before the run, which may be one of this computer's
    /// recordings at the same path as the server's.
    bool keepsEarlierFiles = false;
    /// What the opener's earlier attempts downloaded, which this run may replace all the same; null for none.
    const CreatedItems* earlierDownloads = nullptr;
    /// Log databases are written into the target folder after the files, and their places are kept for them.
    bool makesLogDatabases = false;

    FileList copied; ///< the destinations that are whole
    int failedCount = 0;
    std::vector<KL_FailedFile> failedDownloads; ///< those of the failed files that belong in a fail log
    bool stopped = false;                       ///< ended before its last file, or discarded
    CreatedItems created;

    bool IsResuming() const { return !resumeOffsets.empty(); }
    bool Succeeded() const { return !stopped && failedCount == 0; }
};

uint64_t SumFileSizes(const FileList& sources);
/// Nothing when no source is remote.
std::optional<uint64_t> SumRemoteFileSizes(const FileList& sources);
