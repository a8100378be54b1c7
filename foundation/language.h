// The language of the dialogs: which one it is, its font, and its texts out of the language file.
#pragma once

#include "foundation/language_table.h"
#include "foundation/xml_document.h"
#include "resources/texts.h"

inline constexpr const char* kLanguageFileName = "KLBackup.xml";

/// Loaded, read and closed on its dialog's thread. While no file is loaded it is English, without a font.
class KL_Language
{
public:
    /// The brand file's language, when it names one, holds over the requested one; kConfiguredLanguage asks for the
    /// system's. False when the file is missing or malformed.
    bool Load(const std::string& path, int language, HDC dc = nullptr);
    void Close();
    bool IsLoaded() const { return m_file.IsLoaded(); }

    bool IsRightToLeft() const { return m_selected.rightToLeft; }
    const std::string& NeroLanguageCode() const { return m_selected.neroCode; }
    const std::string& LocaleName() const { return m_selected.localeName; }

    /// Null when there is none.
    HFONT GetFont() const { return m_font.Get(); }
    /// Replaces the font. A positive height is in points when `dc` is given.
    void CreateLanguageFont(int height, HDC dc);

    /// The text in this language, else the file's English one, else the string table's, else nothing.
    std::string GetText(const TextId& text) const { return GetTextEx({}, text); }
    /// For a key that stands in a section of the file.
    std::string GetTextEx(std::string_view section, const TextId& text) const;

private:
    KL_MSXMLInterface m_file;
    KL_LanguageEntry m_selected;
    UniqueFont m_font;
};

/// The language object that a dialog owns.
class CLanguage : public KL_Language
{
};

/// Without a language the text is the string table's.
std::string GetLangText(const KL_Language* language, const TextId& text);
