// The route on which the module reads a remote file as it would a local one.
#include "backup/copy/download.h"

#include "backup/copy/remote_file.h"

#include <algorithm>
#include <array>

namespace
{
constexpr uint32_t kChunkSize = 5120;

bool ReadToEnd(const Download& download, RemoteFile& remote, DownloadFile& local)
{
    std::array<char, kChunkSize> chunk{};
    while (local.Position() < remote.Size())
    {
        download.control.Checkpoint(download.observer);
        if (!download.control.MayDownload())
            return false;
        const uint32_t length =
            remote.Read(chunk.data(), std::min<uint64_t>(kChunkSize, remote.Size() - local.Position()));
        if (length == 0 || !local.Append(chunk.data(), length))
            return false;
        download.observer.OnFileProgress(local.Position(), remote.Size());
    }
    return true;
}
} // namespace

DownloadResult DownloadInChunks(const Download& download)
{
    std::optional<RemoteFile> remote(std::in_place, download.file);
    if (!remote->IsOpen())
        return {false, download.StartOffset(download.file.size)};

    // Reading back leaves the remote file at the offset. After a mismatch only a newly opened file is at a known
    // position.
    const uint64_t offset = download.VerifiedOffset(*remote, remote->Size());
    if (remote->Position() != offset)
        remote.emplace(download.file);
    if (!remote->IsOpen())
        return {false, 0};

    DownloadFile local(download.file.destination, offset, remote->Size(), download.created);
    return DownloadResult::Of(local, local.IsOpen() && ReadToEnd(download, *remote, local), download.control);
}
