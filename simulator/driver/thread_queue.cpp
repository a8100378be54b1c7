#include "simulator/driver/thread_queue.h"

#include "framework/handles.h"

#include <iterator>
#include <memory>

namespace driver
{
namespace
{
using Action = std::function<void()>;

UINT ActionMessage()
{
    static const UINT message = RegisterWindowMessageA("KLBackup.Driver.Action");
    return message;
}

LRESULT CALLBACK RunPostedAction(int code, WPARAM removal, LPARAM parameter)
{
    auto& message = *reinterpret_cast<MSG*>(parameter);
    if (code == HC_ACTION && (removal & PM_REMOVE) && message.message == ActionMessage())
    {
        const std::unique_ptr<Action> action(reinterpret_cast<Action*>(message.lParam));
        message.message = WM_NULL;
        (*action)();
    }
    return CallNextHookEx(nullptr, code, removal, parameter);
}

void Post(DWORD threadId, Action action)
{
    auto* posted = new Action(std::move(action));
    if (!PostThreadMessageA(threadId, ActionMessage(), 0, reinterpret_cast<LPARAM>(posted)))
        delete posted;
}
} // namespace

bool PassThroughQueue(DWORD threadId, DWORD milliseconds, Action action)
{
    const UniqueHandle thread(OpenThread(SYNCHRONIZE, FALSE, threadId));
    if (!thread)
        return true;

    const UniqueHook hook(SetWindowsHookExA(WH_GETMESSAGE, RunPostedAction, nullptr, threadId));
    const auto reached = std::make_shared<UniqueHandle>(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (action)
        Post(threadId, std::move(action));
    Post(threadId, [reached] { SetEvent(reached->Get()); });

    const HANDLE either[] = {reached->Get(), thread.Get()};
    return WaitForMultipleObjects(std::size(either), either, FALSE, milliseconds) != WAIT_TIMEOUT;
}
} // namespace driver
