#include "backup/copy/pushed_data.h"

#include "foundation/critical_section.h"
#include "foundation/path.h"
#include "framework/exception_guard.h"

#include <deque>

namespace
{
constexpr DWORD kProgressInterval = 1000;

/// Guards every relay and what it leads to. Taken for every piece of data, and held across its write: a library thread
/// that the system kills in the write, as the process ends, leaves it held.
CriticalSection g_pushLock;
using PushLock = CriticalSection::Guard;
} // namespace

/// Lives as long as the module. One is used again only when the library is surely done with it: request ids begin at 0
/// with every file, so late data for an abandoned transfer could pass for that of a new one.
class PushedData::Relay final : public IVCallBack
{
public:
    static Relay* Lease(PushedData* target)
    {
        const PushLock lock(g_pushLock);
        if (s_spare.empty())
            s_spare.push_back(&s_all.emplace_back());
        Relay* relay = s_spare.back();
        s_spare.pop_back();
        relay->m_target = target;
        return relay;
    }

    /// With the lock held.
    void Release(bool reusable)
    {
        m_target = nullptr;
        if (reusable)
            s_spare.push_back(this);
    }

    void OnFileData(int requestId, const char* remotePath, const void* data, uint32_t length, BOOL last) override
    {
        ContainExceptions("IVCallBack::OnFileData", [&] {
            if (const PushLock lock(g_pushLock); m_target)
                m_target->OnFileData(requestId, remotePath, data, length, last);
        });
    }

private:
    static std::deque<Relay> s_all;
    static inline std::vector<Relay*> s_spare;

    PushedData* m_target = nullptr;
};

std::deque<PushedData::Relay> PushedData::Relay::s_all;

PushedData::PushedData(std::string remotePath, uint64_t size, DownloadFile& file, HANDLE news)
    : m_remotePath(std::move(remotePath)), m_size(size), m_file(file), m_news(news), m_relay(Relay::Lease(this))
{
}

IVCallBack* PushedData::Receiver() const
{
    return m_relay;
}

PushedData::State PushedData::CurrentState() const
{
    const PushLock lock(g_pushLock);
    return m_state;
}

uint64_t PushedData::Received() const
{
    const PushLock lock(g_pushLock);
    return m_file.Position();
}

std::optional<uint64_t> PushedData::TakeProgress()
{
    const PushLock lock(g_pushLock);
    return std::exchange(m_progress, std::nullopt);
}

std::optional<uint64_t> PushedData::AfterHalt()
{
    const PushLock lock(g_pushLock);
    ++m_requestId;
    // A library may sign off a halted transfer with a last, empty call.
    if (m_state == State::EndedShort)
        m_state = State::Running;
    return m_state == State::Running ? std::optional(m_file.Position()) : std::nullopt;
}

PushedData::State PushedData::Detach()
{
    const PushLock lock(g_pushLock);
    if (Relay* relay = std::exchange(m_relay, nullptr))
        relay->Release(m_state == State::Complete && m_requestId == 0);
    return m_state;
}

void PushedData::OnFileData(int requestId, const char* remotePath, const void* data, uint32_t length, bool last)
{
    if (m_state != State::Running || requestId != m_requestId || !remotePath ||
        !path::EqualsNoCase(remotePath, m_remotePath))
        return;

    const bool hasData = data && length > 0;
    if (hasData && !m_file.Append(data, length))
    {
        m_state = State::WriteFailed;
    }
    else if (last)
    {
        // A file may have grown since it was listed; a last call without data is also how a server gives up.
        const bool whole = hasData ? m_file.Position() >= m_size : m_file.Position() == m_size;
        m_state = whole ? State::Complete : State::EndedShort;
        if (whole)
            m_progress = m_file.Position();
    }
    else
    {
        const DWORD now = GetTickCount();
        if (m_progressTime && now - *m_progressTime < kProgressInterval)
            return;
        m_progressTime = now;
        m_progress = m_file.Position();
    }
    SetEvent(m_news);
}
