// A recorder's file on its way out, on either route. The recorder's faults and holds strike here.
#pragma once

#include "simulator/recorder/recorder.h"

namespace sim
{
/// Where a reported path really leads; empty when the connection is lost. This computer serves all of its files.
std::string ResolvePath(const Recorder& recorder, uint32_t server, const std::string& reportedPath);

class ServedFile
{
public:
    ServedFile(Recorder& recorder, uint32_t server, std::string reportedPath);

    explicit operator bool() const { return static_cast<bool>(m_file); }
    const std::string& Path() const { return m_path; }
    Recorder& Source() const { return m_recorder; }
    uint64_t Size() const { return m_size; }
    bool IsAtEnd() const { return m_offset >= m_size; }
    bool IsConnected() const { return m_recorder.IsAlive(m_server); }

    void Seek(uint64_t offset);
    /// Waits while the recorder's transfers are held; then says how much to read next, at most `wanted`.
    uint32_t AwaitTurn(uint32_t wanted) const;
    /// 0 at the end, and when the connection is lost or gets lost now.
    uint32_t Read(void* buffer, uint32_t count);

private:
    Recorder& m_recorder;
    uint32_t m_server;
    std::string m_path;
    UniqueHandle m_file;
    uint64_t m_size = 0;
    uint64_t m_offset = 0;
};
} // namespace sim
