#include "foundation/dialogs/file_dialog.h"

#include "foundation/current_directory.h"
#include "foundation/file.h"
#include "framework/com.h"
#include "framework/exception_guard.h"
#include "framework/window_ref.h"

#include <dlgs.h>

KL_FileDlg::KL_FileDlg(FilePurpose purpose, std::string_view filter, HWND parent)
    : m_purpose(purpose), m_types(filter), m_parent(parent)
{
}

int KL_FileDlg::DoModal()
{
    const ComApartment apartment;
    const KeepCurrentDirectory kept;
    char chosen[MAX_PATH] = {};
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = m_parent;
    request.lpstrFilter = m_types.Filter().empty() ? nullptr : m_types.Filter().c_str();
    request.nFilterIndex = m_types.Selected() + 1;
    request.lpstrFile = chosen;
    request.nMaxFile = sizeof chosen;
    request.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    request.lCustData = reinterpret_cast<LPARAM>(this);
    request.lpfnHook = Procedure;

    const bool confirmed = m_purpose == FilePurpose::Open ? GetOpenFileNameA(&request) : GetSaveFileNameA(&request);
    m_kioskLock.reset();
    m_path = confirmed ? m_types.Complete(chosen) : std::string();
    return confirmed ? IDOK : IDCANCEL;
}

/// The procedure of an invisible child of the picker.
UINT_PTR CALLBACK KL_FileDlg::Procedure(HWND hook, UINT message, WPARAM, LPARAM second)
{
    if (message == WM_CLOSE)
        return PostMessageA(GetParent(hook), WM_CLOSE, 0, 0);
    const auto* notice = reinterpret_cast<const OFNOTIFYA*>(second);
    if (message != WM_NOTIFY || notice->hdr.code > CDN_FIRST || notice->hdr.code < CDN_LAST)
        return FALSE;
    auto* dialog = reinterpret_cast<KL_FileDlg*>(notice->lpOFN->lCustData);
    return ContainExceptions("KL_FileDlg::OnNotify", [=] { return dialog->OnNotify(hook, *notice); });
}

bool KL_FileDlg::OnNotify(HWND hook, const OFNOTIFYA& notice)
{
    switch (notice.hdr.code)
    {
    case CDN_INITDONE:
        OnInitDone(GetParent(hook));
        return true;
    case CDN_TYPECHANGE:
        m_types.Select(static_cast<int>(notice.lpOFN->nFilterIndex) - 1);
        SetTypedName(m_types.ReplaceExtension(TypedName()));
        return true;
    case CDN_SELCHANGE:
        OnFileNameChange();
        return true;
    case CDN_FILEOK: {
        const bool refused = !OnFileNameOK(notice.lpOFN->lpstrFile);
        SetWindowLongPtrA(hook, DWLP_MSGRESULT, refused);
        return refused;
    }
    default:
        return false;
    }
}

void KL_FileDlg::OnInitDone(HWND picker)
{
    m_picker = picker;
    // The name box is a combo box or an edit control, depending on the system.
    const HWND combo = GetDlgItem(picker, cmb13);
    m_nameBox = combo ? combo : GetDlgItem(picker, edt1);
    WindowRef(picker).CenterOn(m_parent);
    if (IsKioskShell())
        m_kioskLock.emplace(picker, m_nameBox, [this] { SetTypedName(m_types.Complete(TypedName())); });
}

void KL_FileDlg::OnFileNameChange()
{
    const std::optional<NameChange> change = m_types.Follow(TypedName());
    if (!change)
        return;
    if (!change->listPattern.empty())
        SetFileNameAndOK(change->listPattern);
    SendDlgItemMessageA(m_picker, cmb1, CB_SETCURSEL, m_types.Selected(), 0);
    SetTypedName(change->name);
}

/// The picker has asked about overwriting only for the name as it was typed. When the completed name is that of an
/// existing file, it is confirmed anew, so that the question is put for that one.
bool KL_FileDlg::OnFileNameOK(const char* chosen)
{
    const std::string completed = m_types.Complete(chosen);
    if (m_purpose == FilePurpose::Open || completed == chosen || !KL_File::GetStatus(completed))
        return true;
    SetTypedName(completed);
    PostMessageA(m_picker, WM_COMMAND, IDOK, 0);
    return false;
}

std::string KL_FileDlg::TypedName() const
{
    return WindowRef(m_nameBox).Text();
}

void KL_FileDlg::SetTypedName(const std::string& name) const
{
    if (name != TypedName())
        SetWindowTextA(m_nameBox, name.c_str());
}

void KL_FileDlg::SetFileNameAndOK(const std::string& name) const
{
    SetTypedName(name);
    SendDlgItemMessageA(m_picker, IDOK, WM_LBUTTONDOWN, 0, 0);
    SendDlgItemMessageA(m_picker, IDOK, WM_LBUTTONUP, 0, 0);
}
