// A dialog on a template of this module, modal or modeless.
#pragma once

#include "framework/window.h"

#include <optional>

/// An object can be run any number of times, one run after the other.
///
/// OnOK and OnCancel are not called while their button or the dialog is disabled, nor after EndDialog, so neither Enter
/// nor Escape can do what a click cannot.
class Dialog : public Window
{
public:
    /// What DoModal answers when the window cannot be created.
    static constexpr int kNotCreated = -1;

    /// Without a parent, the thread's active window owns the dialog.
    Dialog(UINT templateId, HWND parent);
    /// A derived class that can be deleted while its window exists calls DestroyWindow in its own destructor.
    ~Dialog() override { DestroyWindow(); }

    /// A dialog that ends during OnInitDialog is never shown.
    int DoModal();
    /// The window starts hidden, and EndDialog only hides it again.
    bool CreateModeless();

    /// The first result of a run stands. A modal dialog closes once the running handler has returned.
    void EndDialog(int result);
    bool HasEnded() const { return m_result.has_value(); }

    /// The window that owns the dialog; before the dialog's window exists, the parent as it was given.
    WindowRef Parent() const { return WindowRef(Exists() ? GetWindow(m_hWnd, GW_OWNER) : m_parent); }
    WindowRef Item(int control) const { return WindowRef(GetDlgItem(m_hWnd, control)); }

    /// Waits for one message of the thread and delivers it as the modal loop does. False when it was WM_QUIT, which is
    /// then posted again for the loops further out.
    static bool PumpMessage();

protected:
    /// Runs before each window is created, while what the window will be created with can still change.
    virtual void OnCreate() {}
    virtual DWORD ExtraExStyles() const { return 0; }
    /// Binds member controls and sets texts; runs just before OnInitDialog.
    virtual void DoDataExchange() {}
    /// The dialog is centred on its owner by now.
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnTimer(UINT_PTR) {}
    /// The controls still exist. An override ends by calling its base's.
    virtual void OnDestroy() {}
    /// Sees the queued messages of the dialog and its controls first; true consumes the message.
    virtual bool PreTranslateMessage(MSG&) { return false; }

    /// Shows a cursor while the mouse is over one of the visible controls. A null cursor changes nothing.
    void ShowCursorOver(HCURSOR cursor, std::vector<int> controls);

private:
    static INT_PTR CALLBACK InitProcedure(HWND window, UINT message, WPARAM first, LPARAM second);
    bool CreateHidden(HWND owner);
    bool Accepts(int button) const;
    LRESULT OnSetCursor(WPARAM first, LPARAM second);

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
    std::optional<int> m_result;
    HCURSOR m_cursor = nullptr;
    std::vector<int> m_cursorControls;
};
