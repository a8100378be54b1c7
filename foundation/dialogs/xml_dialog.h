// The base of every dialog: texts, boxes and pop-ups in the dialog's language.
#pragma once

#include "foundation/dialogs/text_records.h"
#include "foundation/thread.h"
#include "framework/dialog.h"

/// Reads from right to left when the language does. Without an owner the caption is the module's name.
int LangMessageBox(const KL_Language* language, HWND owner, const std::string& text, const std::string& caption,
                   UINT type = MB_OK);
int LangMessageBoxIds(const KL_Language* language, HWND owner, const TextId& text, const TextId& caption,
                      UINT type = MB_OK);

class KL_XMLDlg : public Dialog
{
public:
    /// The language is the opener's and may be null: controls then keep the template's texts, and all other texts come
    /// from the string table.
    KL_XMLDlg(UINT templateId, HWND parent, const KL_Language* language, bool mirror = true)
        : Dialog(templateId, parent), m_language(language), m_mirror(mirror)
    {
    }

    /// For the dialogs that this one opens.
    const KL_Language* GetLanguage() const { return m_language; }

    // All of these belong to the dialog's thread.
    std::string GetText(const TextId& text) const;
    int LangMessageBox(const std::string& text, const std::string& caption, UINT type = MB_OK) const;
    int MessageBoxIds(const TextId& text, const TextId& caption, UINT type = MB_OK) const;
    /// A pop-up at the mouse, which stays until the user clicks or presses a key.
    void ShowExplain(const TextId& text) const { ShowExplainText(GetText(text)); }
    void ShowExplainText(const std::string& text) const;

protected:
    void DDX_Texts(std::initializer_list<KL_TextRecord> records) const;
    /// One call is one row of controls.
    void DDX_Option(std::initializer_list<KL_OptionRecord> records) const;
    void TranslateMenu(HMENU menu, std::initializer_list<KL_MenuRecord> records) const;

    DWORD ExtraExStyles() const override;

private:
    bool IsRightToLeft() const;

    const KL_Language* m_language;
    bool m_mirror;
};

/// A dialog with a worker, which never outlives the window.
class KL_ThreadXMLDlg : public KL_XMLDlg, public KL_Thread
{
public:
    using KL_XMLDlg::KL_XMLDlg;

protected:
    void StartThread(int workEvents, bool withTimer) { Start_Thread(workEvents, withTimer); }

    void OnDestroy() override
    {
        Stop_Thread(kWaitForEnd, true);
        KL_XMLDlg::OnDestroy();
    }
};
