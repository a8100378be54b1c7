#include "backup/copy/remote_file.h"

#include "foundation/file.h"
#include "host/remote/client.h"

#include <algorithm>
#include <string>

RemoteFile::RemoteFile(const FileStart& file) : m_server(file.server)
{
    NetFileBlock block(m_server);
    block.open = {file.source.c_str(), NetFileBlock::kReadMode, 0};
    QDSvrDll_NetFile_Command(NetFileCommand::Open, &block);
    m_id = block.fileId;

    // A library may tell only the low word; the record then knows the high one.
    constexpr uint64_t kHighWord = ~uint64_t{UINT32_MAX};
    m_size = block.open.size & kHighWord ? block.open.size : block.open.size | (file.size & kHighWord);
}

RemoteFile::~RemoteFile()
{
    NetFileBlock block(m_server, m_id);
    if (IsOpen())
        QDSvrDll_NetFile_Command(NetFileCommand::Close, &block);
}

bool RemoteFile::Seek(uint64_t offset)
{
    NetFileBlock block(m_server, m_id);
    block.position.offset = offset;
    const bool moved = QDSvrDll_NetFile_Command(NetFileCommand::Position, &block);
    m_position = moved ? std::optional(offset) : std::nullopt;
    return moved;
}

uint32_t RemoteFile::Read(void* buffer, uint32_t wanted)
{
    NetFileBlock block(m_server, m_id);
    block.read = {buffer, 0, wanted};
    const bool read = QDSvrDll_NetFile_Command(NetFileCommand::Read, &block);
    const uint32_t length = read && block.read.bytesRead <= wanted ? block.read.bytesRead : 0;
    if (m_position)
        *m_position += length;
    return length;
}

bool RemoteFile::ReadFully(std::span<char> buffer)
{
    while (!buffer.empty())
    {
        const uint32_t length = Read(buffer.data(), static_cast<uint32_t>(buffer.size()));
        if (length == 0)
            return false;
        buffer = buffer.subspan(length);
    }
    return true;
}

bool RemoteFile::MatchesBefore(uint64_t offset, const std::string& localPath)
{
    // The end of what arrived is where a changed file is found: a file that only grew keeps its start.
    const uint32_t length = static_cast<uint32_t>(std::min<uint64_t>(offset, kCheckedBytes));
    const uint64_t start = offset - length;
    std::string local(length, '\0');
    std::string remote(length, '\0');
    KL_File file;
    return IsOpen() && file.Open(localPath, FileMode::Read) && file.Seek(static_cast<int64_t>(start)) == start &&
           file.Read(local.data(), length) == length && Seek(start) && ReadFully(remote) && local == remote;
}
