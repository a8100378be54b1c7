// A file on a remote recorder, read as one would read a local file. Both download routes use it: the one to fetch the
// file piece by piece, the other to see whether a partial download still matches the server's file.
#pragma once

#include "backup/copy/copy_observer.h"

#include <optional>
#include <span>

class RemoteFile
{
public:
    /// How much of a partial download is compared with the server's file before it is continued. Those bytes are
    /// fetched twice.
    static constexpr uint32_t kCheckedBytes = 4096;

    explicit RemoteFile(const FileStart& file);
    RemoteFile(const RemoteFile&) = delete;
    RemoteFile& operator=(const RemoteFile&) = delete;
    ~RemoteFile();

    bool IsOpen() const { return m_id != 0; }
    uint64_t Size() const { return m_size; }

    /// Nothing after a seek that was not confirmed.
    std::optional<uint64_t> Position() const { return m_position; }

    bool Seek(uint64_t offset);
    /// 0 when nothing could be read.
    uint32_t Read(void* buffer, uint32_t wanted);

    /// Whether the local file holds the server's bytes just before `offset`. The remote file is then at `offset`.
    bool MatchesBefore(uint64_t offset, const std::string& localPath);

private:
    /// All of `buffer` from the current position, in as many reads as it takes.
    bool ReadFully(std::span<char> buffer);

    uint32_t m_server;
    uint32_t m_id;
    uint64_t m_size;
    std::optional<uint64_t> m_position = 0;
};
