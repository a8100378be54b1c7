// Carries the engine's reports from the worker to a window's thread, every one and in order.
#pragma once

#include "backup/copy/copy_observer.h"
#include "framework/handles.h"

#include <array>
#include <atomic>
#include <functional>

/// Nothing is ever sent to the window, so its thread may end the worker at any time, even from within a report.
///
/// The worker waits until a file's start, a question or the run's end has been dealt with. Progress and a file's end
/// are queued, but only so many: a slow receiver slows the run down and does not make the queue grow.
class ObserverRelay final : public CopyObserver
{
public:
    /// `wake` is called on the worker, and is to bring about a call of Deliver.
    ObserverRelay(CopyObserver& receiver, std::function<void()> wake) : m_receiver(receiver), m_wake(std::move(wake)) {}

    /// On the window's thread, when woken and also at intervals. Not from within a report.
    void Deliver();
    /// Drops what is queued and all that follows, and lets a waiting worker go.
    void Close();

    void OnFileStart(const FileStart& file) override;
    void OnFileProgress(uint64_t bytesDone, uint64_t size) override;
    void OnFileDone(bool saved) override;
    CancelChoice OnCancelRequest(bool transferHalted) override;
    void OnRunEnd() override;

private:
    /// Holds copies only: Close lets the worker go on while a report is still being dealt with.
    using Report = std::function<void()>;

    /// A power of two, so that the counts may wrap around.
    static constexpr size_t kQueueLimit = 512;

    void Queue(Report report, bool await);

    CopyObserver& m_receiver;
    std::function<void()> m_wake;
    // A ring with one writer and one reader needs no lock, which would cost more than reading a chunk does.
    std::array<Report, kQueueLimit> m_ring;
    std::atomic<size_t> m_queuedCount = 0;
    std::atomic<size_t> m_deliveredCount = 0;
    UniqueHandle m_delivered{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<bool> m_closed = false;
    std::atomic<CancelChoice> m_choice = CancelChoice::GoOn;
};
