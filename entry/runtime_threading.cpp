// The little threading that the C++ run time needs for itself: for exceptions, and for statics inside functions.
//
// The toolchain's own library opens two handles for each thread that passes through it and takes a thread-local slot,
// and gives none of that back when a DLL is unloaded. With these definitions it is not linked at all, and a host can
// load and unload the module as often as it likes. Code that needs more of it (std::thread, say) does not link.
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <pthread.h>
#include <utility>

namespace
{
/// The run time holds its locks for a few instructions, so one recursive lock serves for them all. It is used before
/// any constructor has run and after the last destructor.
class RuntimeLock
{
public:
    void Enter()
    {
        if (m_owner != GetCurrentThreadId())
        {
            AcquireSRWLockExclusive(&m_lock);
            m_owner = GetCurrentThreadId();
        }
        ++m_depth;
    }

    void Leave()
    {
        if (--m_depth > 0)
            return;
        m_owner = 0;
        ReleaseSRWLockExclusive(&m_lock);
    }

    void Wait()
    {
        const int depth = std::exchange(m_depth, 0);
        m_owner = 0;
        SleepConditionVariableSRW(&m_changed, &m_lock, INFINITE, 0);
        m_owner = GetCurrentThreadId();
        m_depth = depth;
    }

    void WakeAll() { WakeAllConditionVariable(&m_changed); }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
    CONDITION_VARIABLE m_changed = CONDITION_VARIABLE_INIT;
    std::atomic<DWORD> m_owner = 0;
    int m_depth = 0;
};
constinit RuntimeLock g_lock;

// The run time keeps all its thread-local data under one key.
constinit DWORD g_slot = FLS_OUT_OF_INDEXES;
void (*g_freeThreadData)(void*) = nullptr;

void WINAPI FreeThreadData(void* data)
{
    if (data && g_freeThreadData)
        g_freeThreadData(data);
}

/// Built first, so it goes last. Freeing the slot frees the data of the threads that outlive the module.
struct SlotKeeper
{
    ~SlotKeeper()
    {
        if (g_slot != FLS_OUT_OF_INDEXES)
            FlsFree(std::exchange(g_slot, FLS_OUT_OF_INDEXES));
    }
};
__attribute__((init_priority(101))) const SlotKeeper g_slotKeeper;
} // namespace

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
    if (g_slot != FLS_OUT_OF_INDEXES)
        return EAGAIN;
    g_freeThreadData = freeData;
    *key = g_slot = FlsAlloc(FreeThreadData);
    return g_slot == FLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t key)
{
    const DWORD lastError = GetLastError();
    void* data = FlsGetValue(key);
    SetLastError(lastError);
    return data;
}

int pthread_setspecific(pthread_key_t key, const void* data)
{
    return FlsSetValue(key, const_cast<void*>(data)) ? 0 : EINVAL;
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
