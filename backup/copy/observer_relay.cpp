#include "backup/copy/observer_relay.h"

void ObserverRelay::Deliver()
{
    // What is queued meanwhile waits for the next call, so that the window gets to see its input in between.
    const size_t end = m_queuedCount;
    const ScopeExit releaseWorker([this] { SetEvent(m_delivered.Get()); });
    while (m_deliveredCount != end && !m_closed)
    {
        const ScopeExit next([this] { ++m_deliveredCount; });
        m_ring[m_deliveredCount % kQueueLimit]();
    }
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

    m_ring[m_queuedCount % kQueueLimit] = std::move(report);
    if (++m_queuedCount - m_deliveredCount < kQueueLimit && !await)
        return;

    m_wake();
    while (m_deliveredCount != m_queuedCount && !m_closed)
        WaitForSingleObject(m_delivered.Get(), INFINITE);
}
