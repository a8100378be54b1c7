// The controls that hold more than a text. Each wraps a Window: List(dialog[IDC_CAMERAS]).
#pragma once

#include "simulator/driver/window.h"

#include <commctrl.h>

namespace driver
{
class List : public Window
{
public:
    explicit List(const Window& window) : Window(window) {}

    int RowCount() const { return Send(LVM_GETITEMCOUNT); }
    std::string Cell(int row, int column = 0) const;
    std::vector<std::string> Row(int row) const;
    std::vector<std::string> Column(int column) const;
    std::vector<std::string> Headings() const;
    /// Counted from 1; 0 is none.
    int StateImage(int row) const;
    bool IsRowChecked(int row) const { return StateImage(row) == kCheckedImage; }

    /// Scrolls to the row and clicks its label.
    void ClickRow(int row, Mouse action = Mouse::Click) const;

private:
    static constexpr int kCheckedImage = 2;
};

class Tree : public Window
{
public:
    /// Positions from the top level down: {1, 0} is the first child of the second root item.
    using Path = std::vector<int>;

    explicit Tree(const Window& window) : Window(window) {}

    /// Every item's text from top to bottom, indented by two blanks a level.
    std::vector<std::string> Items() const;
    void ClickItem(const Path& path, Mouse action = Mouse::Click) const;

private:
    HTREEITEM Next(UINT relation, HTREEITEM item) const;
    void AppendItems(HTREEITEM parent, const std::string& indent, std::vector<std::string>& items) const;
};

class Combo : public Window
{
public:
    explicit Combo(const Window& window) : Window(window) {}

    std::vector<std::string> Items() const;
    int Selection() const { return Send(CB_GETCURSEL); }
    void Select(int index) const;
    /// The first entry that contains the text.
    void Select(const std::string& text) const;

private:
    bool HasPictures() const { return ClassName() == WC_COMBOBOXEXA; }
};

class DateTimePicker : public Window
{
public:
    explicit DateTimePicker(const Window& window) : Window(window) {}

    SYSTEMTIME Time() const;
    void SetTime(const SYSTEMTIME& time) const;
};
} // namespace driver
