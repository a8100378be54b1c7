// The route on which the module reads a remote file as it would a local one.
#include "backup/copy/download.h"

#include "host/remote/client.h"

#include <algorithm>
#include <array>

namespace
{
constexpr uint32_t kChunkSize = 5120;

class RemoteFile
{
public:
    explicit RemoteFile(const FileStart& file) : m_server(file.server)
    {
        NetFileBlock block(m_server);
        block.open = {file.source.c_str(), NetFileBlock::kReadMode, 0};
        QDSvrDll_NetFile_Command(NetFileCommand::Open, &block);
        m_id = block.fileId;

        // A library may tell only the low word; the record then knows the high one.
        constexpr uint64_t kHighWord = ~uint64_t{UINT32_MAX};
        m_size = block.open.size & kHighWord ? block.open.size : block.open.size | (file.size & kHighWord);
    }
    RemoteFile(const RemoteFile&) = delete;
    RemoteFile& operator=(const RemoteFile&) = delete;

    ~RemoteFile()
    {
        NetFileBlock block(m_server, m_id);
        if (IsOpen())
            QDSvrDll_NetFile_Command(NetFileCommand::Close, &block);
    }

    bool IsOpen() const { return m_id != 0; }
    uint64_t Size() const { return m_size; }

    bool Seek(uint64_t offset) const
    {
        NetFileBlock block(m_server, m_id);
        block.position.offset = offset;
        return QDSvrDll_NetFile_Command(NetFileCommand::Position, &block);
    }

    /// 0 when nothing could be read.
    uint32_t Read(void* buffer, uint32_t wanted) const
    {
        NetFileBlock block(m_server, m_id);
        block.read = {buffer, 0, wanted};
        const bool read = QDSvrDll_NetFile_Command(NetFileCommand::Read, &block);
        return read && block.read.bytesRead <= wanted ? block.read.bytesRead : 0;
    }

private:
    uint32_t m_server;
    uint32_t m_id;
    uint64_t m_size;
};

bool ReadToEnd(const Download& download, const RemoteFile& remote, DownloadFile& local)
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
    const uint64_t offset = download.StartOffset(remote->IsOpen() ? remote->Size() : download.file.size);

    // After a seek that is not confirmed, only a newly opened file is at a known position.
    const bool startsOver = remote->IsOpen() && offset > 0 && !remote->Seek(offset);
    if (startsOver)
        remote.emplace(download.file);
    if (!remote->IsOpen())
        return {false, offset};

    DownloadFile local(download.file.destination, startsOver ? 0 : offset, remote->Size(), download.created);
    return DownloadResult::Of(local, local.IsOpen() && ReadToEnd(download, *remote, local), download.control);
}
