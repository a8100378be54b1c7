// The bases of the dialogs that commands open, which load the language file themselves.
#pragma once

#include "foundation/dialogs/xml_dialog.h"
#include "foundation/folders.h"
#include "foundation/language.h"

/// Adds a language of its own to a dialog base. It is loaded for each window and closed with it; when the file cannot
/// be loaded, the dialog goes on with the template's texts and the string table.
template <typename Base>
class WithOwnLanguage : public Base
{
public:
    WithOwnLanguage(UINT templateId, HWND parent, int languageIndex = kConfiguredLanguage, bool mirror = true)
        : Base(templateId, parent, &m_ownLanguage, mirror), m_languageIndex(languageIndex)
    {
    }

protected:
    void OnCreate() override { LoadLanguage(g_ModuleFolder + kLanguageFileName, m_languageIndex); }

    void OnDestroy() override
    {
        Base::OnDestroy();
        CloseLanguage();
    }

private:
    void LoadLanguage(const std::string& path, int index) { m_ownLanguage.Load(path, index); }
    void CloseLanguage() { m_ownLanguage.Close(); }

    CLanguage m_ownLanguage;
    int m_languageIndex;
};

using KL_LanguageDlg = WithOwnLanguage<KL_XMLDlg>;
using KL_ThreadLanguageDlg = WithOwnLanguage<KL_ThreadXMLDlg>;
