// The little threading that the C++ run time needs for itself: for exceptions, and for statics inside functions.
//
// The toolchain's own library opens two handles for each thread that passes through it and takes a thread-local slot,
// and gives none of that back when a DLL is unloaded. With these definitions it is not linked at all, and a host can
// load and unload the module as often as it likes. Code that needs more of it (std::thread, say) does not link.
//
// Only what Windows 2000 has is used: interlocked operations, events and a TLS slot. A DLL that a host loads at run
// time gets no static thread-local storage there, nor a callback when a thread ends other than DllMain's.
//
// The module's own code takes the foundation's locks, never std::mutex and its kin, which would come here: the one
// lock below must never be held across a wait, I/O or a call out of the module. The unloading takes it, and a thread
// that the system kills as the process ends would otherwise leave it held.
#include "entry/runtime_threading.h"

#include <windows.h>

#include <atomic>
#include <cerrno>
#include <pthread.h>
#include <utility>

namespace
{
/// Set as the process ends.
constinit std::atomic<bool> g_abandoned = false;

/// The run time holds its locks for a few instructions, so one recursive lock serves for them all. It holds no
/// resource of its own, and so works before any constructor has run and after the last destructor.
class RuntimeLock
{
public:
    void Enter()
    {
        const DWORD self = GetCurrentThreadId();
        if (m_owner.load(std::memory_order_relaxed) != self)
            Acquire(self);
        ++m_depth;
    }

    void Leave()
    {
        if (--m_depth > 0)
            return;
        m_owner.store(0, std::memory_order_release);
    }

    /// Gives the lock up until WakeAll, or for a moment: the run time asks again whether what it waits for is done.
    void Wait()
    {
        Waiter self{CreateEventA(nullptr, TRUE, FALSE, nullptr), m_waiters};
        if (self.woken)
            m_waiters = &self;
        const int depth = std::exchange(m_depth, 0);
        m_owner.store(0, std::memory_order_release);
        if (self.woken)
            WaitForSingleObject(self.woken, INFINITE);
        else
            Sleep(1);
        Acquire(GetCurrentThreadId());
        m_depth = depth;
        if (self.woken)
            CloseHandle(self.woken);
    }

    void WakeAll()
    {
        Enter();
        for (Waiter* waiter = std::exchange(m_waiters, nullptr); waiter;)
            SetEvent(std::exchange(waiter, waiter->next)->woken);
        Leave();
    }

private:
    /// On the stack of a thread in Wait, which cannot leave it before the lock is given up after WakeAll.
    struct Waiter
    {
        HANDLE woken;
        Waiter* next;
    };

    void Acquire(DWORD self)
    {
        // A holder that was put aside is let run: soon by any thread of its priority, after a while by every one.
        constexpr int kYieldsBeforeSleeping = 16;
        for (int attempt = 0;; ++attempt)
        {
            DWORD free = 0;
            if (m_owner.compare_exchange_weak(free, self, std::memory_order_acquire, std::memory_order_relaxed))
                return;
            if (attempt >= kYieldsBeforeSleeping && g_abandoned.load(std::memory_order_relaxed))
            {
                // The holder has been killed. Where the system kills threads a little later, that one has had its
                // moment to give the lock back.
                m_owner.store(self, std::memory_order_relaxed);
                m_depth = 0;
                return;
            }
            Sleep(attempt < kYieldsBeforeSleeping ? 0 : 1);
        }
    }

    std::atomic<DWORD> m_owner = 0;
    int m_depth = 0;
    Waiter* m_waiters = nullptr;
};
constinit RuntimeLock g_lock;

/// What one thread keeps under the run time's key, in a list of all of them, so that the module's unloading can free
/// the data of threads that outlive it.
struct ThreadData
{
    void* data;
    ThreadData* previous;
    ThreadData* next;
};

// The run time keeps all its thread-local data under one key.
constinit DWORD g_slot = TLS_OUT_OF_INDEXES;
void (*g_freeThreadData)(void*) = nullptr;
constinit ThreadData* g_threads = nullptr;

ThreadData* OwnData()
{
    if (g_slot == TLS_OUT_OF_INDEXES)
        return nullptr;
    const DWORD lastError = GetLastError();
    auto* own = static_cast<ThreadData*>(TlsGetValue(g_slot));
    SetLastError(lastError);
    return own;
}

void Unlink(ThreadData* own)
{
    (own->previous ? own->previous->next : g_threads) = own->next;
    if (own->next)
        own->next->previous = own->previous;
}

/// Outside the lock: the run time's own function may take it.
void Free(ThreadData* own)
{
    if (own->data && g_freeThreadData)
        g_freeThreadData(own->data);
    HeapFree(GetProcessHeap(), 0, own);
}

/// Built first, so it goes last. It frees the data of the threads that outlive the module, and the slot.
struct SlotKeeper
{
    ~SlotKeeper()
    {
        if (g_slot == TLS_OUT_OF_INDEXES || g_abandoned)
            return;
        g_lock.Enter();
        ThreadData* threads = std::exchange(g_threads, nullptr);
        TlsFree(std::exchange(g_slot, TLS_OUT_OF_INDEXES));
        g_lock.Leave();
        while (threads)
            Free(std::exchange(threads, threads->next));
    }
};
__attribute__((init_priority(101))) const SlotKeeper g_slotKeeper;
} // namespace

void AbandonRuntimeThreads()
{
    g_abandoned = true;
}

void ReleaseRuntimeThreadData()
{
    ThreadData* own = OwnData();
    if (!own)
        return;
    g_lock.Enter();
    Unlink(own);
    TlsSetValue(g_slot, nullptr);
    g_lock.Leave();
    Free(own);
}

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
// clang-format off
int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*) { return 0; }
int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }
int pthread_mutex_lock(pthread_mutex_t*) { return g_lock.Enter(), 0; }
int pthread_mutex_unlock(pthread_mutex_t*) { return g_lock.Leave(), 0; }
int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*) { return g_lock.Wait(), 0; }
int pthread_cond_broadcast(pthread_cond_t*) { return g_lock.WakeAll(), 0; }
// clang-format on

int pthread_once(pthread_once_t* done, void (*initialise)())
{
    g_lock.Enter();
    if (!std::exchange(*done, 1))
        initialise();
    g_lock.Leave();
    return 0;
}

int pthread_key_create(pthread_key_t* key, void (*freeData)(void*))
{
    if (g_slot != TLS_OUT_OF_INDEXES)
        return EAGAIN;
    g_freeThreadData = freeData;
    *key = g_slot = TlsAlloc();
    return g_slot == TLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t)
{
    const ThreadData* own = OwnData();
    return own ? own->data : nullptr;
}

int pthread_setspecific(pthread_key_t, const void* data)
{
    ThreadData* own = OwnData();
    if (!own)
    {
        if (!data)
            return 0;
        own = static_cast<ThreadData*>(HeapAlloc(GetProcessHeap(), 0, sizeof(ThreadData)));
        if (!own)
            return ENOMEM;
        g_lock.Enter();
        *own = {nullptr, nullptr, g_threads};
        if (g_threads)
            g_threads->previous = own;
        g_threads = own;
        const bool kept = g_slot != TLS_OUT_OF_INDEXES && TlsSetValue(g_slot, own);
        if (!kept)
            Unlink(own);
        g_lock.Leave();
        if (!kept)
        {
            HeapFree(GetProcessHeap(), 0, own);
            return EINVAL;
        }
    }
    own->data = const_cast<void*>(data);
    return 0;
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
