// Where the data of a server-side transfer arrives, on the remote-server client's thread.
#pragma once

#include "backup/copy/download_file.h"
#include "host/remote/file_blocks.h"

/// Writes what the server sends into the local file. The library's thread never waits here for anything but a write,
/// and no call into the library is made with the lock held, so neither side can block the other for good.
///
/// The library may go on calling after a transfer was given up. Receiver is therefore an object apart, which outlives
/// this one and then drops what it is given.
class PushedData
{
public:
    enum class State
    {
        Running,
        Complete,
        EndedShort,
        WriteFailed, ///< the server is still sending
    };

    /// `news` is set when the state changes or progress is due.
    PushedData(std::string remotePath, uint64_t size, DownloadFile& file, HANDLE news);
    PushedData(const PushedData&) = delete;
    PushedData& operator=(const PushedData&) = delete;
    ~PushedData() { Detach(); }

    IVCallBack* Receiver() const;
    /// Changes only with AfterHalt.
    int RequestId() const { return m_requestId; }

    State CurrentState() const;
    /// The bytes of the source that are in the file.
    uint64_t Received() const;
    /// The bytes received, at most once a second and once at the end.
    std::optional<uint64_t> TakeProgress();

    /// Once the library has confirmed a halt, and no sooner: whatever still comes under the old id is dropped. Answers
    /// the offset for a restart; nothing when the transfer was over by then.
    std::optional<uint64_t> AfterHalt();

    /// Nothing reaches the file from here on.
    State Detach();

private:
    class Relay;

    void OnFileData(int requestId, const char* remotePath, const void* data, uint32_t length, bool last);

    std::string m_remotePath;
    uint64_t m_size;
    DownloadFile& m_file;
    HANDLE m_news;
    Relay* m_relay;
    int m_requestId = 0;
    State m_state = State::Running;
    std::optional<uint64_t> m_progress;
    std::optional<DWORD> m_progressTime;
};
