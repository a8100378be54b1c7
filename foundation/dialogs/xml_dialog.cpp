#include "foundation/dialogs/xml_dialog.h"

#include "foundation/controls/explain_static.h"
#include "foundation/language.h"
#include "framework/application.h"

int LangMessageBox(const KL_Language* language, HWND owner, const std::string& text, const std::string& caption,
                   UINT type)
{
    if (language && language->IsRightToLeft())
        type |= MB_RTLREADING;
    if (!owner)
        return MessageBoxA(GetActiveWindow(), text.c_str(), kApplicationTitle, type);
    return MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

int LangMessageBoxIds(const KL_Language* language, HWND owner, const TextId& text, const TextId& caption, UINT type)
{
    return LangMessageBox(language, owner, GetLangText(language, text), GetLangText(language, caption), type);
}

std::string KL_XMLDlg::GetText(const TextId& text) const
{
    return GetLangText(m_language, text);
}

int KL_XMLDlg::LangMessageBox(const std::string& text, const std::string& caption, UINT type) const
{
    return ::LangMessageBox(m_language, m_hWnd, text, caption, type);
}

int KL_XMLDlg::MessageBoxIds(const TextId& text, const TextId& caption, UINT type) const
{
    return LangMessageBoxIds(m_language, m_hWnd, text, caption, type);
}

void KL_XMLDlg::ShowExplainText(const std::string& text) const
{
    CExplainStc vehicle;
    if (vehicle.CreateHidden(m_hWnd, "Explain", CursorPosition()) &&
        vehicle.SetLinkFont(text, m_language ? m_language->GetFont() : nullptr))
        vehicle.ShowExplain(IsRightToLeft(), IsRightToLeft() ? GetDesktopWindow() : nullptr);
    vehicle.DestroyWindow();
}

void KL_XMLDlg::DDX_Texts(std::initializer_list<KL_TextRecord> records) const
{
    ApplyTextRecords(m_language, *this, m_mirror, records);
}

void KL_XMLDlg::DDX_Option(std::initializer_list<KL_OptionRecord> records) const
{
    ApplyOptionRecords(m_language, *this, m_mirror, records);
}

void KL_XMLDlg::TranslateMenu(HMENU menu, std::initializer_list<KL_MenuRecord> records) const
{
    ApplyMenuTexts(m_language, menu, records);
}

DWORD KL_XMLDlg::ExtraExStyles() const
{
    return m_mirror && IsRightToLeft() ? kMirroredStyles : 0;
}

bool KL_XMLDlg::IsRightToLeft() const
{
    return m_language && m_language->IsRightToLeft();
}
