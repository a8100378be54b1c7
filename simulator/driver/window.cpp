#include "simulator/driver/window.h"

#include "foundation/text.h"
#include "simulator/driver/popups.h"
#include "simulator/driver/thread_queue.h"

#include <algorithm>

namespace driver
{
namespace
{
DWORD ThreadOf(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr);
}

BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<Window>*>(list)->emplace_back(window);
    return TRUE;
}

HWND FindControl(const Window& parent, int id)
{
    if (const HWND child = GetDlgItem(parent.Handle(), id))
        return child;
    for (const Window& control : parent.Controls())
    {
        if (GetDlgCtrlID(control.Handle()) == id)
            return control.Handle();
    }
    return nullptr;
}

/// Sends no message, so it also answers for a thread that hangs.
std::string StoredText(HWND window)
{
    constexpr int kLongest = 300;
    wchar_t text[kLongest] = L"";
    InternalGetWindowText(window, text, kLongest);
    char narrow[2 * kLongest] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

std::string ListOpenWindows()
{
    std::string list;
    for (const Window& window : OpenWindows())
    {
        list += Format("\n  \"%s\"", StoredText(window.Handle()).c_str());
        if (!IsBox(window))
            continue;
        list += ", a message box:";
        for (const Window& control : window.Controls())
        {
            if (control.IsVisible())
                list += " " + StoredText(control.Handle());
        }
    }
    return list.empty() ? " none" : list;
}

void SettleThread(DWORD threadId, std::function<void()> action = {})
{
    if (!PassThroughQueue(threadId, kDeadline, std::move(action)))
        throw Failure("The window's thread does not come back to its messages");
}

/// The cursor really goes there, because dialogs ask where it is.
void PointAt(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    SetCursorPos(client.x, client.y);
}

void TakeInDisplayEvents()
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

/// The buttons are posted, so that a window which happens to lie on top does not take the click.
void PostClick(HWND window, POINT client, Mouse action)
{
    const auto post = [&](UINT down, WPARAM held, UINT up) {
        PostMessageA(window, down, held, MAKELPARAM(client.x, client.y));
        PostMessageA(window, up, 0, MAKELPARAM(client.x, client.y));
    };
    if (action == Mouse::RightClick)
        post(WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP);
    else
        post(WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP);
    if (action == Mouse::DoubleClick)
        post(WM_LBUTTONDBLCLK, MK_LBUTTON, WM_LBUTTONUP);
}
} // namespace

Failure::Failure(const std::string& what) : std::runtime_error(what + ". Open windows:" + ListOpenWindows()) {}

void Await(const std::string& what, const std::function<bool()>& condition)
{
    if (!WaitUntil(condition))
        throw Failure("Timed out waiting for " + what);
}

Window Window::operator[](int id) const
{
    const HWND control = FindControl(*this, id);
    if (!control)
        throw Failure(Format("%s has no control %d", Describe().c_str(), id));
    return Window(control);
}

bool Window::Has(int id) const
{
    return FindControl(*this, id) != nullptr;
}

std::vector<Window> Window::Controls() const
{
    std::vector<Window> controls;
    if (m_handle)
        EnumChildWindows(m_handle, Collect, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

std::string Window::Text() const
{
    // Twice the length leaves room for a text that grows between the two messages.
    std::string text(2 * Send(WM_GETTEXTLENGTH) + MAX_PATH, '\0');
    Send(WM_GETTEXT, text.size(), text.data());
    return std::string(FieldText(text));
}

std::string Window::ClassName() const
{
    char name[MAX_PATH] = "";
    GetClassNameA(m_handle, name, sizeof name);
    return name;
}

RECT Window::Bounds() const
{
    RECT bounds{};
    GetWindowRect(m_handle, &bounds);
    return bounds;
}

void Window::WaitForText(const std::string& text) const
{
    if (!WaitUntil([&] { return Text() == text; }))
        throw Failure(Format("%s never read \"%s\"", Describe().c_str(), text.c_str()));
}

void Window::WaitUntilUsable() const
{
    const auto usable = [this] {
        return IsVisible() && IsEnabled() && IsWindowEnabled(GetAncestor(m_handle, GA_ROOT));
    };
    if (!WaitUntil([&] { return !IsOpen() || usable(); }) || !IsOpen())
        throw Failure(Describe() + " is hidden, disabled or closed");
}

void Window::WaitUntilClosed() const
{
    Await(Describe() + " to close", [this] { return !IsOpen(); });
}

void Window::Click() const
{
    ClickAt(Centre());
}

void Window::ClickWithoutWaiting() const
{
    WaitUntilUsable();
    PointAt(m_handle, Centre());
    PostClick(m_handle, Centre(), Mouse::Click);
}

void Window::ClickAt(POINT client, Mouse action) const
{
    const DWORD thread = ThreadOf(m_handle);
    WaitUntilUsable();
    // All on the window's thread, so that no news of the cursor comes between the steps: the display's late report of
    // where it was before would put it back there, and a list takes a move after the press for the end of the click.
    SettleThread(thread, [window = m_handle, client, action] {
        PointAt(window, client);
        TakeInDisplayEvents();
        PointAt(window, client);
        PostClick(window, client, action);
    });
    SettleThread(thread);
}

void Window::SetChecked(bool checked) const
{
    if (IsChecked() != checked)
        Click();
}

void Window::Type(const std::string& text) const
{
    WaitUntilUsable();
    RunOnItsThread([edit = m_handle, text] {
        SetFocus(edit);
        SendMessageA(edit, EM_SETSEL, 0, -1);
        SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    });
}

void Window::Press(UINT virtualKey) const
{
    constexpr LPARAM kPressedOnce = 1;
    constexpr LPARAM kReleased = MAKELPARAM(1, KF_UP | KF_REPEAT);

    WaitUntilUsable();
    const DWORD thread = ThreadOf(m_handle);
    RunOnItsThread([window = m_handle, virtualKey] {
        if (GetAncestor(window, GA_ROOT) != window)
            SetFocus(window);
        const HWND target = IsChild(window, GetFocus()) ? GetFocus() : window;
        PostMessageA(target, WM_KEYDOWN, virtualKey, kPressedOnce);
        PostMessageA(target, WM_KEYUP, virtualKey, kReleased);
    });
    // Once for the key, and once for the character that it is translated to.
    SettleThread(thread);
    SettleThread(thread);
}

void Window::Close() const
{
    WaitUntilUsable();
    const DWORD thread = ThreadOf(m_handle);
    PostMessageA(m_handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    // A dialog answers by posting itself a click on Cancel.
    SettleThread(thread);
    SettleThread(thread);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    if (!IsOpen() || !SendMessageTimeoutA(m_handle, message, wParam, lParam, SMTO_NORMAL, kDeadline, &result))
        throw Failure(Format("%s does not answer message %#x", Describe().c_str(), message));
    return result;
}

LRESULT Window::Send(UINT message, WPARAM wParam, const void* data) const
{
    return Send(message, wParam, reinterpret_cast<LPARAM>(data));
}

void Window::RunOnItsThread(std::function<void()> action) const
{
    if (!IsOpen())
        throw Failure("The window is closed");
    SettleThread(ThreadOf(m_handle), std::move(action));
}

void Window::Settle() const
{
    SettleThread(ThreadOf(m_handle));
}

std::string Window::Describe() const
{
    if (!IsOpen())
        return "A closed window";
    const HWND root = GetAncestor(m_handle, GA_ROOT);
    std::string title = Format("\"%s\"", StoredText(root).c_str());
    if (root == m_handle)
        return title;
    return Format("Control %d (\"%s\") of %s", GetDlgCtrlID(m_handle), StoredText(m_handle).c_str(), title.c_str());
}

POINT Window::Centre() const
{
    RECT client{};
    GetClientRect(m_handle, &client);
    return {client.right / 2, client.bottom / 2};
}

std::vector<Window> OpenWindows()
{
    std::vector<Window> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](const Window& window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window.Handle(), &process);
        return process != GetCurrentProcessId() || !window.IsVisible();
    });
    return windows;
}

Window WaitForWindow(const std::string& what, const std::function<bool(const Window&)>& matches)
{
    Window found;
    Await(what, [&] {
        const std::vector<Window> windows = OpenWindows();
        const auto match = std::ranges::find_if(windows, matches);
        found = match == windows.end() ? Window() : *match;
        return found.Handle() != nullptr;
    });
    // A progress box may be shown by a thread that reads no messages meanwhile, so this is not insisted on.
    constexpr DWORD kSetUpTime = 5'000;
    PassThroughQueue(ThreadOf(found.Handle()), kSetUpTime);
    return found;
}

Window WaitForWindow(const std::string& title)
{
    return WaitForWindow(Format("the window \"%s\"", title.c_str()),
                         [&](const Window& window) { return StoredText(window.Handle()) == title && !IsBox(window); });
}

Window WaitForWindowWith(int controlId)
{
    return WaitForWindow(Format("a window with control %d", controlId),
                         [&](const Window& window) { return window.Has(controlId) && !IsBox(window); });
}
} // namespace driver
