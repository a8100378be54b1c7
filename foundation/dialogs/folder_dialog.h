// The system's folder picker, for folders of the file system.
#pragma once

#include "foundation/dialogs/folder_rules.h"

class CDirDialog
{
public:
    /// Without an initial folder, the picker opens at the current directory.
    explicit CDirDialog(std::string_view initialFolder = {}, FolderRules rules = {});

    /// True when the user chose a folder.
    bool DoBrowse(HWND parent);
    const std::string& SelectedFolder() const { return m_selectedFolder; }

    /// Tells a picker that was cancelled from one that never appeared, which may be tried again with another root.
    bool WasShown() const { return m_shown; }
    /// Nothing outside this folder is offered.
    void SetRootFolder(std::string folder) { m_rootFolder = std::move(folder); }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }
    const std::string& InitialFolder() const { return m_initialFolder; }

private:
    static int CALLBACK Callback(HWND picker, UINT message, LPARAM selection, LPARAM self);
    void OnInitialized(HWND picker) const;
    void OnSelChanged(HWND picker, const std::string& folder) const;

    FolderRules m_rules;
    std::string m_initialFolder;
    std::string m_rootFolder;
    std::string m_caption; ///< empty: the system's
    std::string m_selectedFolder;
    bool m_shown = false;
};
