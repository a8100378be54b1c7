// The host program's window, as the parent of the module's dialogs and the receiver of its notices.
#pragma once

#include "simulator/support/guarded.h"
#include "simulator/support/window_object.h"

#include <ostream>
#include <vector>

namespace driver
{
struct WindowMessage
{
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    bool operator==(const WindowMessage&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const WindowMessage& message)
    {
        return out << '{' << message.id << ", " << message.wParam << ", " << message.lParam << '}';
    }
};

/// Belongs to the thread that constructs it.
class HostWindow
{
public:
    static constexpr const char* kTitle = "Recorder";

    HostWindow();
    ~HostWindow();

    HWND Handle() const { return m_object.handle; }
    /// The window object that a command's header points to.
    void* Object() { return &m_object; }

    /// The private messages (WM_USER and above) that were sent or posted to it, in the order of their arrival.
    std::vector<WindowMessage> Messages() const { return m_messages.Copy(); }
    std::vector<UINT> MessageIds() const;
    void ForgetMessages() { m_messages->clear(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WindowObject m_object;
    Guarded<std::vector<WindowMessage>> m_messages;
};
} // namespace driver
