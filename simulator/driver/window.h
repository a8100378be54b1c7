// Finding a window or control, reading it, and giving it mouse and keyboard input.
#pragma once

#include "simulator/support/wait_until.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace driver
{
/// Its text ends with the windows that were open.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const std::string& what);
};

/// WaitUntil that throws. `what` completes "Timed out waiting for ".
void Await(const std::string& what, const std::function<bool()>& condition);

enum class Mouse
{
    Click,
    DoubleClick,
    RightClick,
};

/// Names a window without owning it.
class Window
{
public:
    Window() = default;
    explicit Window(HWND handle) : m_handle(handle) {}

    HWND Handle() const { return m_handle; }
    bool operator==(const Window&) const = default;

    /// The control with this id, at any depth.
    Window operator[](int id) const;
    bool Has(int id) const;
    std::vector<Window> Controls() const;

    std::string Text() const;
    std::string ClassName() const;
    /// In screen coordinates.
    RECT Bounds() const;
    bool IsOpen() const { return IsWindow(m_handle); }
    bool IsVisible() const { return IsWindowVisible(m_handle); }
    bool IsEnabled() const { return IsWindowEnabled(m_handle); }
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

    void WaitForText(const std::string& text) const;
    /// Until a user could click it: it is visible and enabled, and no box stands before its dialog.
    void WaitUntilUsable() const;
    void WaitUntilClosed() const;

    // Input first waits until the window is usable.
    void Click() const;
    /// For a click whose handler does not come back to the message loop until the caller has done something more.
    void ClickWithoutWaiting() const;
    void ClickAt(POINT client, Mouse action = Mouse::Click) const;
    /// Clicks a check box or radio button unless it already has that state.
    void SetChecked(bool checked = true) const;
    /// Replaces an edit control's text, within its length limit.
    void Type(const std::string& text) const;
    /// A dialog passes the key to the control that has its focus.
    void Press(UINT virtualKey) const;
    /// The close button of the title bar.
    void Close() const;

    void SaveScreenshot(const std::string& bmpPath) const;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Send(UINT message, WPARAM wParam, const void* data) const;
    /// Runs an action on the window's thread. It may outlast the call by opening a box, so it captures by value.
    void RunOnItsThread(std::function<void()> action) const;
    /// Waits until the window's thread has taken up everything that was posted to it so far.
    void Settle() const;

protected:
    std::string Describe() const;

private:
    POINT Centre() const;

    HWND m_handle = nullptr;
};

/// The visible top-level windows of this process, the foremost first.
std::vector<Window> OpenWindows();

/// The foremost open window that matches, once it has finished setting itself up.
Window WaitForWindow(const std::string& what, const std::function<bool(const Window&)>& matches);
/// A message box with this title does not count.
Window WaitForWindow(const std::string& title);
Window WaitForWindowWith(int controlId);
} // namespace driver
