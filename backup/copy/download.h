// Fetching one file from a remote recorder. Both routes run on the worker and return when the file has ended.
#pragma once

#include "backup/copy/copy_control.h"
#include "backup/copy/download_file.h"
#include "backup/copy/remote_file.h"

struct Download
{
    const FileStart& file;
    uint64_t resumeOffset; ///< as the fail log has it
    CopyControl& control;
    CopyObserver& observer;
    CreatedItems& created;

    /// The fail log's offset, when the local file is long enough for it.
    uint64_t StartOffset(uint64_t sourceSize) const
    {
        return UsableResumeOffset(file.destination, resumeOffset, sourceSize);
    }

    /// The start offset, when the local bytes before it are also still the server's; else 0, for a file that changed
    /// on the server since. Reads `remote` to see.
    uint64_t VerifiedOffset(RemoteFile& remote, uint64_t sourceSize) const
    {
        const uint64_t offset = StartOffset(sourceSize);
        return offset > 0 && remote.MatchesBefore(offset, file.destination) ? offset : 0;
    }
};

struct DownloadResult
{
    bool saved = false;
    uint64_t bytes = 0; ///< the size of a saved file; of a failed one, the offset at which it can be continued

    /// Closes the file. A stopped run writes no fail log, so it leaves no partial file behind either.
    static DownloadResult Of(DownloadFile& local, bool allArrived, const CopyControl& control)
    {
        if (allArrived && local.Complete())
            return {true, local.Position()};
        return {false, control.IsStopped() ? 0 : local.KeepPartial()};
    }
};

/// Asks for the file piece by piece, which every server understands.
DownloadResult DownloadInChunks(const Download& download);

/// Has the server send the file. Nothing when it cannot or will not; the file is then still to be downloaded.
std::optional<DownloadResult> DownloadPushed(const Download& download);
