#include "foundation/language.h"

#include "foundation/path.h"
#include "foundation/profile.h"
#include "foundation/text.h"
#include "framework/application.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kDefaultFontHeight = -12;
constexpr int kPointsPerInch = 72;

using LanguageList = std::vector<KL_LanguageEntry>;

LanguageList::const_iterator FindBySystemIds(const LanguageList& list, int primaryId, int subId)
{
    return std::ranges::find_if(
        list, [=](const KL_LanguageEntry& entry) { return entry.primaryId == primaryId && entry.subId == subId; });
}

/// The further languages that the file lists, up to the first without a name. Of two for one system, the first counts.
LanguageList LoadLanguageList(const KL_MSXMLInterface& file)
{
    const XmlChildTexts fields = file.GetChildTexts({"IDS_NEW_LANGUAGE"});
    LanguageList list;
    for (int number = 1;; ++number)
    {
        const auto read = [&](const char* field, const std::string& fallback = {}) {
            const std::string text = fields.Get(Format("LAN_%s_%d", field, number));
            return text.empty() ? fallback : text;
        };
        if (read("NAME").empty())
            return list;

        KL_LanguageEntry entry;
        entry.code = read("XMLID");
        entry.neroCode = read("NEROLAN", entry.neroCode);
        entry.localeName = read("SYSLOCALE", entry.localeName);
        entry.primaryId = LeadingNumber(read("OS_PRIID"));
        entry.subId = LeadingNumber(read("OS_SUBID"));
        entry.rightToLeft = LeadingNumber(read("RIGHTLEFT")) != 0;
        entry.face = read("FONT");
        if (const int charset = LeadingNumber(read("FONTCHARSET")))
            entry.charset = static_cast<BYTE>(charset);
        if (FindBySystemIds(list, entry.primaryId, entry.subId) == list.end())
            list.push_back(std::move(entry));
    }
}

std::optional<KL_LanguageEntry> ReadBrandLanguage(const LanguageList& list)
{
    constexpr DWORD kCodeSize = 32;
    const std::string code =
        g_ProfileMan.SelectProfile(ProfileFolder::Windows, "VARODORU.INI").GetString("General", "Lang", {}, kCodeSize);
    if (code.empty())
        return std::nullopt;
    for (int index = 0; index < kListedLanguage; ++index)
        if (path::EqualsNoCase(BuiltInLanguage(index).code, code))
            return BuiltInLanguage(index);
    for (const KL_LanguageEntry& entry : list)
        if (path::EqualsNoCase(entry.code, code))
            return entry;
    return std::nullopt;
}

KL_LanguageEntry SelectSystemLanguage(const LanguageList& list)
{
    const LANGID system = GetSystemDefaultLangID();
    const int index = LanguageIndexOf(system);
    const auto listed = FindBySystemIds(list, PRIMARYLANGID(system), SUBLANGID(system));
    return index == kListedLanguage && listed != list.end() ? *listed : BuiltInLanguage(index);
}

KL_LanguageEntry SelectLanguage(int requested, const LanguageList& list)
{
    if (const auto brand = ReadBrandLanguage(list))
        return *brand;
    if (requested == kConfiguredLanguage)
        return SelectSystemLanguage(list);
    return requested == kListedLanguage && !list.empty() ? list.front() : BuiltInLanguage(requested);
}

std::string StringTableText(const TextId& text)
{
    return text.fallback ? LoadResourceString(text.fallback) : std::string();
}
} // namespace

bool KL_Language::Load(const std::string& path, int language, HDC dc)
{
    Close();
    if (!m_file.Load(path))
        return false;
    m_selected = SelectLanguage(language, LoadLanguageList(m_file));
    CreateLanguageFont(kDefaultFontHeight, dc);
    return true;
}

void KL_Language::Close()
{
    m_file.Close();
    m_selected = {};
    m_font.Reset();
}

void KL_Language::CreateLanguageFont(int height, HDC dc)
{
    LOGFONTA font{};
    font.lfHeight = dc && height > 0 ? -MulDiv(height, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch) : height;
    font.lfWeight = m_selected.weight;
    font.lfPitchAndFamily = FF_MODERN | VARIABLE_PITCH;
    const auto create = [&](BYTE charset, std::string_view face) {
        font.lfCharSet = charset;
        CopyCut(font.lfFaceName, face);
        m_font.Reset(CreateFontIndirectA(&font));
        return bool(m_font);
    };
    if (!create(m_selected.charset, m_selected.face) && !create(DEFAULT_CHARSET, m_selected.face))
        create(DEFAULT_CHARSET, "System");
}

std::string KL_Language::GetTextEx(std::string_view section, const TextId& text) const
{
    for (const std::string& code : {m_selected.code, BuiltInLanguage(kEnglish).code})
    {
        std::string found =
            section.empty() ? m_file.GetText({text.key, code}) : m_file.GetText({section, text.key, code});
        if (!found.empty())
            return found;
    }
    return StringTableText(text);
}

std::string GetLangText(const KL_Language* language, const TextId& text)
{
    return language ? language->GetText(text) : StringTableText(text);
}
