#include "simulator/server_client/served_file.h"

namespace sim
{
std::string ResolvePath(const Recorder& recorder, uint32_t server, const std::string& reportedPath)
{
    if (!recorder.IsAlive(server))
        return {};
    return recorder.IsRemote() ? recorder.RealPath(reportedPath) : reportedPath;
}

ServedFile::ServedFile(Recorder& recorder, uint32_t server, std::string reportedPath)
    : m_recorder(recorder), m_server(server), m_path(std::move(reportedPath))
{
    if (recorder.FaultsFor(m_path).refuseOpen)
        return;
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const std::string file = ResolvePath(recorder, server, m_path);
    m_file.Reset(CreateFileA(file.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size{};
    GetFileSizeEx(m_file.Get(), &size);
    m_size = size.QuadPart;
}

void ServedFile::Seek(uint64_t offset)
{
    LARGE_INTEGER position;
    position.QuadPart = m_offset = offset;
    SetFilePointerEx(m_file.Get(), position, nullptr, FILE_BEGIN);
}

uint32_t ServedFile::AwaitTurn(uint32_t wanted) const
{
    const uint64_t end = std::min(m_size, m_recorder.FaultsFor(m_path).endFileAt.value_or(m_size));
    return m_recorder.transfers.Pass(std::min<uint64_t>(wanted, end - std::min(end, m_offset)));
}

uint32_t ServedFile::Read(void* buffer, uint32_t count)
{
    if (count == 0 || !IsConnected())
        return 0;
    {
        const auto faults = m_recorder.faults.Lock();
        if (std::optional<uint64_t>& left = faults->loseConnectionAfter)
        {
            count = std::min<uint64_t>(count, *left);
            *left -= count;
            if (count == 0)
            {
                left.reset();
                m_recorder.LoseConnections();
                return 0;
            }
        }
    }
    DWORD read = 0;
    ReadFile(m_file.Get(), buffer, count, &read, nullptr);
    m_offset += read;
    m_recorder.bytesServed += read;
    return read;
}
} // namespace sim
