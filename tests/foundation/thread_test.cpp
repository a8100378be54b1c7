/*
 * Runs KL_Thread through a small subclass whose body is a function supplied by the test. The
 * worker thread executes that function while the test thread starts it, signals it and waits for
 * its end. Two of the tests add a window owned by the test thread, because a message sent to it
 * from another thread is answered only when its owner lets it through. They show that waiting for
 * the worker's lock or for its end does not keep such a sender blocked.
 */
#include "foundation/thread.h"

#include "framework/window.h"
#include "simulator/support/wait_until.h"
#include "tests/support/foreign_sender.h"

#include <gtest/gtest.h>

namespace
{
constexpr Message<int> kReport{WM_APP};

class Worker : public KL_Thread
{
public:
    explicit Worker(std::function<void(Worker&)> body) : m_body(std::move(body)) {}
    // The thread runs Thread_Body, which uses m_body, so it has to end here, while the override
    // and the member still exist.
    ~Worker() override { Stop_Thread(kWaitForEnd, true); }

    using KL_Thread::Wait;

private:
    void Thread_Body() override { m_body(*this); }

    std::function<void(Worker&)> m_body;
};

class Listener : public Window
{
public:
    explicit Listener(const std::function<void()>& onReport)
    {
        MapMessage(kReport, onReport);
        Attach(CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    }
    ~Listener() override { DestroyWindow(); }
};

bool AnswerUntilEnded(const Worker& worker)
{
    // PM_NOREMOVE leaves posted messages in the queue, yet the peek lets Windows deliver what
    // other threads have sent to this thread's windows.
    return WaitUntil([&] {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        return !worker.Is_Running();
    });
}

TEST(Thread, EventsOutOfRangeAreRefused)
{
    // With no events listed and no timer started, the body stays in Wait until the destructor asks
    // it to stop, so the events exist during the checks.
    Worker worker([](Worker& self) { self.Wait({}); });
    EXPECT_FALSE(worker.Set_Event(0));
    // Two events give the indexes 0 and 1, so -1 and 2 are the nearest ones outside. Before the
    // start even index 0 is refused.
    worker.Start_Thread(2, false);
    EXPECT_TRUE(worker.Set_Event(1));
    for (const int index : {-1, 2})
    {
        EXPECT_FALSE(worker.Set_Event(index));
        EXPECT_FALSE(worker.Reset_Event(index));
    }
}

TEST(Thread, WaitPrefersQuitThenTheListedOrderThenTheTimer)
{
    std::vector<int> answers;
    Worker worker([&](Worker& self) {
        answers.push_back(self.Wait({0, 1}, 0));
        self.Start_Timer(1);
        self.Set_Event(0);
        self.Set_Event(1);
        // Both events are set and 1 is listed first. The answer is the event's index, 1, not its
        // position in the list, which would be 0.
        answers.push_back(self.Wait({1, 0}));
        answers.push_back(self.Wait({}));
        // The worker asks for its own end and so must not wait for it. Event 0 is still set from
        // above, yet the next wait answers kQuit.
        self.Stop_Thread(KL_Thread::kDoNotWait, false);
        answers.push_back(self.Wait({0}));
    });
    // The second run shows that a stopped worker starts afresh.
    for (int run = 0; run < 2; ++run)
    {
        worker.Start_Thread(2, true);
        ASSERT_TRUE(AnswerUntilEnded(worker));
        EXPECT_EQ(std::exchange(answers, {}),
                  (std::vector<int>{KL_Thread::kTimedOut, 1, KL_Thread::kTimer, KL_Thread::kQuit}));
    }
}

TEST(Thread, TheLockCanBeHadWhileItsHolderIsSettingAWindowsText)
{
    const Listener window([] {});
    std::atomic<bool> holding = false;
    // Declared after the window and the flag it uses, so it is destroyed first and its thread has
    // ended before they go.
    Worker worker([&](Worker& self) {
        const LockGuard lock(self.Thread_Lock());
        holding = true;
        window.SetText("from the worker");
    });
    worker.Start_Thread(0, false);
    ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));

    // The holder may still be inside SetText, which needs this thread to answer. A wait that let
    // no sent messages through would leave both threads stuck until kDeadline.
    const LockGuard lock(worker.Thread_Lock(), kDeadline);
    EXPECT_TRUE(lock);
    // The lock becomes free only after SetText has returned, so the text is in place by now.
    EXPECT_EQ(window.Text(), "from the worker");
}

/// What the owner of a window waits for while another thread sends to that window.
enum class OwnerWait
{
    ForTheLock,
    ForTheEnd,
};

class WaitingOwner : public testing::TestWithParam<OwnerWait>
{
};

TEST_P(WaitingOwner, AnswersWhatAnotherThreadSendsMeanwhile)
{
    std::atomic<bool> answered = false;
    const Listener window([&] { answered = true; });
    std::atomic<bool> holding = false;
    Worker worker([&](Worker& self) {
        // For the end, the worker first waits for the stop request, so the answer is needed while
        // Stop_Thread is waiting. For the lock, it takes the lock at once and keeps it until the
        // answer.
        if (GetParam() == OwnerWait::ForTheEnd)
            self.Wait({});
        const LockGuard lock(self.Thread_Lock());
        holding = true;
        // The step cannot end before the owner has answered.
        (void)WaitUntil([&] { return answered.load(); }, INFINITE);
    });
    worker.Start_Thread(0, false);
    const ForeignSender sender(window.Handle(), kReport.id);

    if (GetParam() == OwnerWait::ForTheLock)
    {
        ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));
        EXPECT_TRUE(LockGuard(worker.Thread_Lock(), kDeadline));
    }
    else
    {
        worker.Stop_Thread(kDeadline, false);
        EXPECT_FALSE(worker.Is_Running());
    }
    EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(, WaitingOwner, testing::Values(OwnerWait::ForTheLock, OwnerWait::ForTheEnd),
                         [](const auto& wait) {
                             return wait.param == OwnerWait::ForTheLock ? "ForTheLock" : "ForTheEnd";
                         });
} // namespace
