// A message that a thread of its own sends to a window, as a library's thread or a host's callback may.
#pragma once

#include "framework/handles.h"

/// Sends once it is made. The window's thread answers the message whenever it next reads its sent messages.
class ForeignSender
{
public:
    ForeignSender(HWND window, UINT message, WPARAM first = 0)
        : m_window(window), m_message(message), m_first(first),
          m_thread(CreateThread(nullptr, 0, Send, this, 0, nullptr))
    {
    }
    ForeignSender(const ForeignSender&) = delete;
    ForeignSender& operator=(const ForeignSender&) = delete;

    /// On the window's thread: answers the message if nothing has, so that its sender can end even after a failure.
    ~ForeignSender()
    {
        while (WaitForSingleObject(m_thread.Get(), 1) == WAIT_TIMEOUT)
        {
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        }
    }

private:
    static DWORD WINAPI Send(void* self)
    {
        const auto& sender = *static_cast<const ForeignSender*>(self);
        SendMessageA(sender.m_window, sender.m_message, sender.m_first, 0);
        return 0;
    }

    HWND m_window;
    UINT m_message;
    WPARAM m_first;
    UniqueHandle m_thread;
};
