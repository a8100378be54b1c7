#include "foundation/mutex.h"

#include "foundation/path.h"
#include "foundation/trace.h"
#include "framework/exception_guard.h"
#include "framework/wait.h"

KL_Mutex::KL_Mutex(bool initialOwner, std::string name, bool global) : m_name(std::move(name))
{
    if (global && !m_name.empty() && !path::Contains(path::ToLower(m_name), "global\\"))
        m_name.insert(0, "Global\\");
    m_handle = Create_Or_Open_Mutex(m_name);
    if (initialOwner)
        Lock(0);
}

UniqueHandle KL_Mutex::Create_Or_Open_Mutex(const std::string& name)
{
    if (name.empty())
        return UniqueHandle(CreateMutexA(nullptr, FALSE, nullptr));
    if (UniqueHandle opened{OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name.c_str())})
        return opened;

    // A null DACL: the recording system's other programs run as other users and must be able to open it.
    SECURITY_DESCRIPTOR descriptor;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    const bool described = InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                           SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE);
    return UniqueHandle(CreateMutexA(described ? &attributes : nullptr, FALSE, name.c_str()));
}

bool KL_Mutex::Lock(DWORD milliseconds)
{
    if (!m_handle)
        return false;
    DWORD result = WAIT_FAILED;
    if (!RunGuarded([&] { result = WaitForSingleObject(m_handle.Get(), 0); }))
        DebugTrace("$$$ [ 235-KL_Mutex ] Lock - Error.\n");
    // Outside the guard: this wait runs message handlers, whose faults are not the lock's to swallow.
    if (result == WAIT_TIMEOUT)
        result = WaitAnsweringSentMessages(m_handle.Get(), milliseconds);

    if (result == WAIT_ABANDONED)
        m_count = 0;
    else if (result != WAIT_OBJECT_0)
        return false;
    m_owner = GetCurrentThreadId();
    ++m_count;
    return true;
}

bool KL_Mutex::Unlock()
{
    if (m_count <= 0)
        DebugTrace("$$$ [ 235-KL_Mutex ] Unlock - Fail. ( Lock count has be 0 )\n");
    if (Holds() <= 0)
        return false;

    if (--m_count == 0)
        m_owner = 0;
    bool released = false;
    if (!RunGuarded([&] { released = ReleaseMutex(m_handle.Get()); }))
        DebugTrace("$$$ [ 235-KL_Mutex ] Unlock - Error.\n");
    if (!released)
    {
        m_owner = GetCurrentThreadId();
        ++m_count;
    }
    return released;
}

int KL_Mutex::Unlock_All()
{
    const int holds = Holds();
    for (int i = 0; i < holds; ++i)
        Unlock();
    return holds;
}

void KL_Mutex::Relock(int holds)
{
    for (int i = 0; i < holds; ++i)
        Lock();
}

void KL_Mutex::Close()
{
    m_count = 0;
    m_owner = 0;
    m_name.clear();
    m_handle.Reset();
}
