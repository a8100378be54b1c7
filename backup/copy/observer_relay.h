// Carries the engine's reports from the worker to a window's thread, every one and in order.
#pragma once

#include "backup/copy/copy_observer.h"
#include "foundation/mutex.h"

#include <functional>
#include <vector>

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

    void Queue(Report report, bool await);

    CopyObserver& m_receiver;
    std::function<void()> m_wake;
    KL_Mutex m_lock;
    std::vector<Report> m_queue;
    bool m_awaited = false; ///< the worker waits for the end of the queue
    UniqueHandle m_delivered{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<bool> m_closed = false;
    std::atomic<CancelChoice> m_choice = CancelChoice::GoOn;
};
