#include "backup/copy/observer_relay.h"

namespace
{
constexpr size_t kQueueLimit = 512;
} // namespace

void ObserverRelay::Deliver()
{
    LockGuard lock(m_lock);
    const std::vector<Report> reports = std::exchange(m_queue, {});
    const ScopeExit releaseWorker([this, awaited = std::exchange(m_awaited, false)] {
        if (awaited)
            SetEvent(m_delivered.Get());
    });
    lock.Unlock();

    for (const Report& report : reports)
        if (!m_closed)
            report();
}

void ObserverRelay::Close()
{
    m_closed = true;
    SetEvent(m_delivered.Get());
}

void ObserverRelay::OnFileStart(const FileStart& file)
{
    Queue([this, file] { m_receiver.OnFileStart(file); }, true);
}

void ObserverRelay::OnFileProgress(uint64_t bytesDone, uint64_t size)
{
    Queue([this, bytesDone, size] { m_receiver.OnFileProgress(bytesDone, size); }, false);
}

void ObserverRelay::OnFileDone(bool saved)
{
    Queue([this, saved] { m_receiver.OnFileDone(saved); }, false);
}

CancelChoice ObserverRelay::OnCancelRequest(bool transferHalted)
{
    m_choice = CancelChoice::GoOn;
    Queue([this, transferHalted] { m_choice = m_receiver.OnCancelRequest(transferHalted); }, true);
    return m_choice;
}

void ObserverRelay::OnRunEnd()
{
    Queue([this] { m_receiver.OnRunEnd(); }, true);
}

void ObserverRelay::Queue(Report report, bool await)
{
    if (m_closed)
        return;

    LockGuard lock(m_lock);
    m_queue.push_back(std::move(report));
    m_awaited = await || m_queue.size() >= kQueueLimit;
    if (!m_awaited)
        return;
    lock.Unlock();

    m_wake();
    WaitForSingleObject(m_delivered.Get(), INFINITE);
}
