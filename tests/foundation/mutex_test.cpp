/*
 * Checks how KL_Mutex counts its locks and who may release them. A Windows mutex lets its owner
 * lock again at once, so whether it is held can only be seen from a second thread, which the
 * helpers start and wait for.
 */
#include "foundation/mutex.h"

#include "tests/support/trace_capture.h"

#include <gmock/gmock.h>

#include <functional>

namespace
{
// Waits for the thread to end, so the caller's references stay valid in the action. A mutex that
// the action still holds is abandoned at that point.
void RunOnAnotherThread(std::function<void()> action)
{
    const auto body = [](void* call) WINAPI -> DWORD {
        (*static_cast<std::function<void()>*>(call))();
        return 0;
    };
    const UniqueHandle thread(CreateThread(nullptr, 0, body, &action, 0, nullptr));
    WaitForSingleObject(thread.Get(), INFINITE);
}

// The guard is a temporary that ends with its statement, so the probe does not keep the mutex.
bool IsFreeForOthers(KL_Mutex& mutex)
{
    bool free = false;
    RunOnAnotherThread([&] { free = bool(LockGuard(mutex, 1)); });
    return free;
}

TEST(Mutex, IsHeldUntilItsOwnerHasUnlockedAsOftenAsItLocked)
{
    KL_Mutex mutex;
    ASSERT_TRUE(mutex.Lock() && mutex.Lock());
    // The refused unlock must leave the count at 2; otherwise the owner's first unlock would
    // already free the mutex.
    RunOnAnotherThread([&] { EXPECT_FALSE(mutex.Unlock()); });
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_FALSE(IsFreeForOthers(mutex));
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(IsFreeForOthers(mutex));

    TraceCapture trace;
    EXPECT_FALSE(mutex.Unlock());
    EXPECT_THAT(trace.Take(), testing::ElementsAre("$$$ [ 235-KL_Mutex ] Unlock - Fail. ( Lock count has be 0 )\n"));
}

TEST(Mutex, AnAbandonedOneIsAcquiredOnce)
{
    KL_Mutex mutex;
    RunOnAnotherThread([&] { EXPECT_TRUE(mutex.Lock() && mutex.Lock()); });
    ASSERT_TRUE(mutex.Lock());
    // The two locks of the ended thread are not carried over: the count starts again at 1, so one
    // Unlock frees the mutex.
    EXPECT_EQ(mutex.Holds(), 1);
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(IsFreeForOthers(mutex));
}

TEST(Mutex, AnInitialOwnerCanUnlock)
{
    KL_Mutex mutex(true);
    EXPECT_FALSE(IsFreeForOthers(mutex));
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(IsFreeForOthers(mutex));
}

TEST(Mutex, ANamedOneIsShared)
{
    KL_Mutex created(false, "Foo", true);
    // The short name gets the Global prefix, so both objects stand for one system mutex and a lock
    // through the first blocks the second.
    KL_Mutex opened(false, "Global\\Foo", true);
    EXPECT_EQ(created.Name(), "Global\\Foo");
    const LockGuard lock(created);
    EXPECT_FALSE(IsFreeForOthers(opened));
}
} // namespace
