#include "simulator/driver/popups.h"

#include "foundation/text.h"
#include "simulator/driver/thread_queue.h"

#include <algorithm>

namespace driver
{
namespace
{
constexpr std::string_view kDialogClass = "#32770";
constexpr std::string_view kMenuClass = "#32768";
} // namespace

void Box::Answer(int button) const
{
    // Clicking without waiting also serves an answer after which the thread blocks.
    window[button].ClickWithoutWaiting();
    window.WaitUntilClosed();
}

bool IsBox(const Window& window)
{
    if (window.ClassName() != kDialogClass)
        return false;
    // Unlike any other dialog, it has its procedure in the system's own library.
    MEMORY_BASIC_INFORMATION procedure{};
    VirtualQuery(reinterpret_cast<void*>(GetWindowLongW(window.Handle(), DWL_DLGPROC)), &procedure, sizeof procedure);
    return procedure.AllocationBase == GetModuleHandleA("user32.dll");
}

bool IsAnyBoxOpen()
{
    return std::ranges::any_of(OpenWindows(), IsBox);
}

Box WaitForBox()
{
    Box box;
    box.window =
        WaitForWindow("a message box", [](const Window& window) { return IsBox(window) && window.IsEnabled(); });
    box.caption = box.window.Text();
    for (const Window& control : box.window.Controls())
    {
        if (!control.IsVisible())
            continue;
        if (control.ClassName() == "Button")
            box.buttons.push_back(GetDlgCtrlID(control.Handle()));
        else if ((GetWindowLongA(control.Handle(), GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            box.text = control.Text();
    }
    std::ranges::sort(box.buttons);
    return box;
}

Box AnswerBox(int button)
{
    Box box = WaitForBox();
    box.Answer(button);
    return box;
}

Menu::Menu(const Window& window)
    : m_window(window), m_thread(GetWindowThreadProcessId(window.Handle(), nullptr)),
      m_menu(reinterpret_cast<HMENU>(window.Send(MN_GETHMENU)))
{
}

std::string Menu::ItemText(UINT id) const
{
    char text[MAX_PATH] = "";
    GetMenuStringA(m_menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

bool Menu::IsItemEnabled(UINT id) const
{
    return !(ItemState(id) & (MF_GRAYED | MF_DISABLED));
}

void Menu::Pick(UINT id) const
{
    if (!IsItemEnabled(id))
        throw Failure(Format("Menu item %u is disabled", id));
    // A late mouse move can take the highlight away, so the menu's own thread looks and presses in one step.
    const auto step = [window = m_window.Handle(), menu = m_menu, id] {
        PostMessageA(window, WM_KEYDOWN, GetMenuState(menu, id, MF_BYCOMMAND) & MF_HILITE ? VK_RETURN : VK_DOWN, 0);
    };
    Await("the menu to close", [&] {
        PassThroughQueue(m_thread, kDeadline, step);
        PassThroughQueue(m_thread, kDeadline);
        return !m_window.IsVisible();
    });
    // The menu may have posted its command.
    PassThroughQueue(m_thread, kDeadline);
}

void Menu::Dismiss() const
{
    PostKey(VK_ESCAPE);
}

UINT Menu::ItemState(UINT id) const
{
    const UINT state = GetMenuState(m_menu, id, MF_BYCOMMAND);
    if (state == static_cast<UINT>(-1))
        throw Failure(Format("The menu has no item %u", id));
    return state;
}

void Menu::PostKey(UINT virtualKey) const
{
    PostMessageA(m_window.Handle(), WM_KEYDOWN, virtualKey, 0);
    if (!PassThroughQueue(m_thread, kDeadline))
        throw Failure("The menu does not take keys");
}

bool IsMenu(const Window& window)
{
    return window.ClassName() == kMenuClass;
}

Menu WaitForMenu()
{
    return Menu(WaitForWindow("a context menu", IsMenu));
}
} // namespace driver
