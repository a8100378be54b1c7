#include "foundation/dialogs/folder_dialog.h"

#include "foundation/current_directory.h"
#include "foundation/path.h"
#include "foundation/wide_text.h"
#include "framework/com.h"
#include "framework/exception_guard.h"

#include <shlobj.h>

namespace
{
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kWhiteSpace));
}

/// The shell's desktop folder parses names on every Windows that the module runs on.
bool ParseFolder(const std::string& folder, TaskMemory<ITEMIDLIST>& item)
{
    ComPtr<IShellFolder> desktop;
    if (FAILED(SHGetDesktopFolder(desktop.Put())))
        return false;
    std::wstring name = AnsiToWide(folder);
    return SUCCEEDED(desktop->ParseDisplayName(nullptr, nullptr, name.data(), nullptr, item.Put(), nullptr));
}

/// Empty for an item outside the file system.
std::string PathOf(const ITEMIDLIST* item)
{
    char folder[MAX_PATH];
    return item && SHGetPathFromIDListA(item, folder) ? folder : "";
}
} // namespace

CDirDialog::CDirDialog(std::string_view initialFolder, FolderRules rules)
    : m_rules(rules), m_initialFolder(initialFolder.empty() ? CurrentDirectory() : Trimmed(initialFolder))
{
    // A drive's root keeps its backslash; without it, it would name that drive's current directory.
    if (m_initialFolder != path::DriveRootOf(m_initialFolder))
        m_initialFolder = path::WithoutBackslash(m_initialFolder);
}

bool CDirDialog::DoBrowse(HWND parent)
{
    m_shown = false;
    const ComApartment apartment;
    TaskMemory<ITEMIDLIST> root;
    if (!m_rootFolder.empty() && !ParseFolder(m_rootFolder, root))
        return false;

    char displayName[MAX_PATH] = {};
    BROWSEINFOA request{};
    request.hwndOwner = parent;
    request.pidlRoot = root.Get();
    request.pszDisplayName = displayName;
    request.lpszTitle = "";
    request.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    request.lpfn = Callback;
    request.lParam = reinterpret_cast<LPARAM>(this);
    const TaskMemory<ITEMIDLIST> chosen(SHBrowseForFolderA(&request));
    m_selectedFolder = PathOf(chosen.Get());
    return !m_selectedFolder.empty();
}

int CALLBACK CDirDialog::Callback(HWND picker, UINT message, LPARAM selection, LPARAM self)
{
    auto* dialog = reinterpret_cast<CDirDialog*>(self);
    dialog->m_shown = true;
    const auto handle = [=] {
        if (message == BFFM_INITIALIZED)
            dialog->OnInitialized(picker);
        else if (message == BFFM_SELCHANGED)
            dialog->OnSelChanged(picker, PathOf(reinterpret_cast<const ITEMIDLIST*>(selection)));
    };
    ContainExceptions("CDirDialog::Callback", handle);
    return 0;
}

void CDirDialog::OnInitialized(HWND picker) const
{
    if (!m_initialFolder.empty())
        SendMessageA(picker, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(m_initialFolder.c_str()));
    if (!m_caption.empty())
        SetWindowTextA(picker, m_caption.c_str());
}

void CDirDialog::OnSelChanged(HWND picker, const std::string& folder) const
{
    if (folder.empty())
        return;
    // Posted, because the picker may set the button by its own rules after this call.
    if (const std::optional<bool> accepted = m_rules.Accept(folder, GetDriveTypeA(VolumeOf(folder).c_str())))
        PostMessageA(picker, BFFM_ENABLEOK, 0, *accepted);
}
