// The system's open and save picker, in which the name always carries the extension of the selected file type.
#pragma once

#include "foundation/dialogs/file_types.h"
#include "foundation/dialogs/kiosk_lock.h"

#include <commdlg.h>

enum class FilePurpose
{
    Open,
    Save, ///< asks before an existing file is chosen
};

class KL_FileDlg
{
public:
    /// The filter has the form "description|pattern|".
    KL_FileDlg(FilePurpose purpose, std::string_view filter, HWND parent);

    /// IDOK or IDCANCEL. The current directory stays as it is.
    int DoModal();
    /// After IDOK.
    const std::string& GetPathName() const { return m_path; }

private:
    static UINT_PTR CALLBACK Procedure(HWND hook, UINT message, WPARAM first, LPARAM second);
    bool OnNotify(HWND hook, const OFNOTIFYA& notice);
    void OnInitDone(HWND picker);
    void OnFileNameChange();
    bool OnFileNameOK(const char* chosen);

    std::string TypedName() const;
    void SetTypedName(const std::string& name) const;
    void SetFileNameAndOK(const std::string& name) const;

    FilePurpose m_purpose;
    FileTypes m_types;
    HWND m_parent;
    HWND m_picker = nullptr;
    HWND m_nameBox = nullptr;
    std::optional<KioskLock> m_kioskLock;
    std::string m_path;
};
