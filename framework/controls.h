// Wrappers for the simple controls: one call for each message that the dialogs send.
#pragma once

#include "framework/handles.h"
#include "framework/window.h"

#include <optional>

/// A push button, check box or radio button.
class Button : public Window
{
public:
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
    bool IsEnabledAndChecked() const { return IsEnabled() && IsChecked(); }
};

class Edit : public Window
{
public:
    void LimitText(int characters) const { Send(EM_LIMITTEXT, characters); }
};

/// A static that shows an icon.
class Picture : public Window
{
public:
    /// The icon is the system's shared copy of the resource, so there is none to destroy.
    void SetIcon(UINT iconId) const;
};

/// Positions are -1 for "none" and "refused".
class ComboBox : public Window
{
public:
    int Add(const std::string& text) const { return Send(CB_ADDSTRING, 0, text.c_str()); }
    void Clear() const { Send(CB_RESETCONTENT); }
    int Count() const { return Send(CB_GETCOUNT); }
    int Selection() const { return Send(CB_GETCURSEL); }
    void Select(int position) const { Send(CB_SETCURSEL, position); }
};

class ListBox : public Window
{
public:
    int Add(const std::string& text) const { return Send(LB_ADDSTRING, 0, text.c_str()); }
    void Clear() const { Send(LB_RESETCONTENT); }
    int Selection() const { return Send(LB_GETCURSEL); }
    void Select(int position) const { Send(LB_SETCURSEL, position); }
};

class DateTimePicker : public Window
{
public:
    /// Empty when the picker has no valid value.
    std::optional<SYSTEMTIME> Value() const;
    void SetValue(const SYSTEMTIME& time) const { Send(DTM_SETSYSTEMTIME, GDT_VALID, &time); }
    void SetFormat(const char* format) const { Send(DTM_SETFORMATA, 0, format); }
};

class Animation : public Window
{
public:
    /// Opens an AVI resource and plays it without end. A film is never mirrored.
    void Start(UINT aviId) const;
    void Play() const;
    void Stop() const { Send(ACM_STOP); }
};
