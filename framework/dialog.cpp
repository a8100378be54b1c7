#include "framework/dialog.h"

#include "framework/application.h"
#include "framework/exception_guard.h"
#include "framework/handles.h"

#include <algorithm>

namespace
{
/// The start of an extended dialog template.
struct TemplateHead
{
    static constexpr WORD kSignature = 0xFFFF;

    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
};

/// A copy, because a mirrored layout must be there before the controls are created. Empty when there is no such
/// extended template.
std::vector<BYTE> HiddenCopyOfTemplate(UINT id, DWORD extraExStyles)
{
    const HRSRC resource = FindResourceA(ModuleInstance(), MAKEINTRESOURCEA(id), RT_DIALOG);
    if (!resource)
        return {};
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(ModuleInstance(), resource)));
    std::vector<BYTE> copy(bytes, bytes + SizeofResource(ModuleInstance(), resource));

    auto& head = *reinterpret_cast<TemplateHead*>(copy.data());
    if (head.signature != TemplateHead::kSignature)
        return {};
    head.exStyle |= extraExStyles;
    head.style &= ~WS_VISIBLE;
    return copy;
}

HWND OwnerFor(HWND parent)
{
    return IsWindow(parent) ? GetAncestor(parent, GA_ROOT) : GetActiveWindow();
}
} // namespace

Dialog::Dialog(UINT templateId, HWND parent) : m_templateId(templateId), m_parent(parent)
{
    MapClick(IDOK, [this] {
        if (Accepts(IDOK))
            OnOK();
    });
    MapClick(IDCANCEL, [this] {
        if (Accepts(IDCANCEL))
            OnCancel();
    });
    MapMessage(WM_TIMER, [this](WPARAM id, LPARAM) { OnTimer(id); });
    MapMessage(WM_DESTROY, [this] { OnDestroy(); });
    MapMessage(WM_SETCURSOR, [this](WPARAM first, LPARAM second) { return OnSetCursor(first, second); });
}

int Dialog::DoModal()
{
    if (Exists())
        return kNotCreated;

    const HWND owner = OwnerFor(m_parent);
    const bool ownerWasEnabled = owner && owner != GetDesktopWindow() && !EnableWindow(owner, FALSE);
    const ScopeExit close([&] {
        // Enabled first, or the activation would go to some other program's window.
        if (ownerWasEnabled)
            EnableWindow(owner, TRUE);
        if (owner && Exists() && GetActiveWindow() == m_hWnd)
            SetActiveWindow(owner);
        DestroyWindow();
    });

    m_modal = true;
    if (!CreateHidden(owner))
        return kNotCreated;
    if (!HasEnded())
    {
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        UpdateWindow(m_hWnd);
    }
    while (!HasEnded() && Exists() && PumpMessage())
    {
    }
    return m_result.value_or(IDCANCEL);
}

bool Dialog::CreateModeless()
{
    if (Exists())
        return false;
    m_modal = false;
    return CreateHidden(OwnerFor(m_parent));
}

bool Dialog::CreateHidden(HWND owner)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);

    m_result.reset();
    OnCreate();
    const std::vector<BYTE> layout = HiddenCopyOfTemplate(m_templateId, ExtraExStyles());
    return !layout.empty() &&
           CreateDialogIndirectParamA(ModuleInstance(), reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner,
                                      InitProcedure, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Dialog::InitProcedure(HWND window, UINT message, WPARAM, LPARAM second)
{
    if (message != WM_INITDIALOG)
        return FALSE;

    auto& self = *reinterpret_cast<Dialog*>(second);
    const bool ready = ContainExceptions("Dialog::OnInitDialog", [&] {
        self.Attach(window);
        self.CenterOn(self.Parent().Handle());
        self.DoDataExchange();
        self.OnInitDialog();
        return true;
    });
    if (!ready)
        self.EndDialog(IDCANCEL);
    // TRUE gives the first control the focus, which a dialog that is not going to be seen must not take.
    return self.m_modal && !self.HasEnded();
}

void Dialog::EndDialog(int result)
{
    if (HasEnded() || !Exists())
        return;
    m_result = result;
    if (m_modal)
        Post(Message<>{WM_NULL}); // the loop may be waiting, when a sent message has led here
    else
        Show(false);
}

bool Dialog::PumpMessage()
{
    MSG message{};
    if (GetMessageA(&message, nullptr, 0, 0) <= 0)
    {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }

    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (auto* dialog = dynamic_cast<Dialog*>(FromHandle(root)))
    {
        if (ContainExceptions("Dialog::PreTranslateMessage", [&] { return dialog->PreTranslateMessage(message); }) ||
            IsDialogMessageA(root, &message))
            return true;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
}

bool Dialog::Accepts(int button) const
{
    const WindowRef control = Item(button);
    return !HasEnded() && IsEnabled() && (!control.Exists() || control.IsEnabled());
}

void Dialog::ShowCursorOver(HCURSOR cursor, std::vector<int> controls)
{
    m_cursor = cursor;
    m_cursorControls = std::move(controls);
}

LRESULT Dialog::OnSetCursor(WPARAM first, LPARAM second)
{
    if (!m_cursor || std::ranges::none_of(m_cursorControls, [this](int id) { return Item(id).IsUnderCursor(); }))
        return Default(WM_SETCURSOR, first, second);
    if (GetCursor() != m_cursor)
        SetCursor(m_cursor);
    return TRUE;
}
