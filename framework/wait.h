// The one way in which a thread that may own windows waits.
#pragma once

#include <windows.h>

/// WaitForSingleObject, except that messages which other threads send to this thread's windows are answered meanwhile:
/// whoever is being waited for may be stuck in just such a send. Posted messages and input stay in the queue.
DWORD WaitAnsweringSentMessages(HANDLE object, DWORD milliseconds);

/// Whether an event is set, without waiting.
inline bool IsSignalled(HANDLE object)
{
    return WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
}
