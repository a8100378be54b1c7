// Keeps the driver in step with a window's thread, whichever message loop that thread is in.
#pragma once

#include <windows.h>

#include <functional>

namespace driver
{
/// Has a thread run `action`, if there is one, behind the messages that are in its queue, and waits until it asks for
/// the next message or has ended. False when it has done neither in time.
bool PassThroughQueue(DWORD threadId, DWORD milliseconds, std::function<void()> action = {});
} // namespace driver
