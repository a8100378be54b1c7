#include "framework/wait.h"

#include <algorithm>

DWORD WaitAnsweringSentMessages(HANDLE object, DWORD milliseconds)
{
    // The common case costs one call and gives no thread a message queue.
    const DWORD atOnce = WaitForSingleObject(object, 0);
    if (atOnce != WAIT_TIMEOUT || milliseconds == 0)
        return atOnce;

    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);

        const DWORD left =
            milliseconds == INFINITE ? INFINITE : milliseconds - std::min(milliseconds, GetTickCount() - start);
        const DWORD result = MsgWaitForMultipleObjects(1, &object, FALSE, left, QS_SENDMESSAGE);
        if (result != WAIT_OBJECT_0 + 1)
            return result;
        if (left == 0)
            return WAIT_TIMEOUT;
    }
}
