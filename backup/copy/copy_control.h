// How a run is interrupted. Other threads only leave a request here and never wait; the worker acts on it at a point
// where nothing is half done.
#pragma once

#include "backup/copy/copy_observer.h"
#include "framework/handles.h"

#include <atomic>

class CopyControl
{
public:
    /// Any thread: the observer will be asked what to do.
    void RequestCancel() { Raise(m_cancelRequested); }
    /// Any thread: the run ends without a question. Finished files stay.
    void Abort() { Raise(m_aborted); }

    // The rest belongs to the worker.

    bool IsCancelRequested() const { return m_cancelRequested && !IsStopped(); }
    /// Puts the question when a cancel is requested.
    void Checkpoint(CopyObserver& observer, bool transferHalted = false)
    {
        if (!IsCancelRequested())
            return;
        if (const CancelChoice choice = observer.OnCancelRequest(transferHalted); choice != CancelChoice::GoOn)
            m_choice = choice;
        DropCancelRequest();
    }
    void DropCancelRequest() { m_cancelRequested = false; }

    bool IsDiscarded() const { return m_choice == CancelChoice::Discard; }
    bool IsStopped() const { return m_aborted || IsDiscarded(); }
    bool MayDownload() const { return !m_aborted && m_choice == CancelChoice::GoOn; }

    /// Auto-reset. Set with each request, and by whoever else has news for a waiting worker.
    HANDLE WakeEvent() const { return m_wake.Get(); }

private:
    void Raise(std::atomic<bool>& flag)
    {
        flag = true;
        SetEvent(m_wake.Get());
    }

    std::atomic<bool> m_cancelRequested = false;
    std::atomic<bool> m_aborted = false;
    CancelChoice m_choice = CancelChoice::GoOn;
    UniqueHandle m_wake{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
};
