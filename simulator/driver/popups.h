// Message boxes and context menus.
#pragma once

#include "simulator/driver/window.h"

namespace driver
{
/// A message box. Its texts are read when it is found, so they outlast it.
struct Box
{
    Window window;
    std::string caption;
    std::string text;
    /// IDOK, IDYES and so on, ascending.
    std::vector<int> buttons;

    /// Clicks a button and waits until the box has gone.
    void Answer(int button = IDOK) const;
};

bool IsBox(const Window& window);
bool IsAnyBoxOpen();
Box WaitForBox();
/// Waits for a box, answers it, and returns what it said.
Box AnswerBox(int button = IDOK);

/// The context menu that a right click has opened.
class Menu
{
public:
    explicit Menu(const Window& window);

    std::string ItemText(UINT id) const;
    bool IsItemEnabled(UINT id) const;
    void Pick(UINT id) const;
    void Dismiss() const;

private:
    UINT ItemState(UINT id) const;
    void PostKey(UINT virtualKey) const;

    Window m_window;
    DWORD m_thread;
    HMENU m_menu;
};

bool IsMenu(const Window& window);
Menu WaitForMenu();
} // namespace driver
