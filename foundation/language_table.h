// The languages that the module knows without being told by the language file.
#pragma once

#include <windows.h>

#include <string>

/// Hosts name a language by its index: 0 to 19 are built in.
inline constexpr int kConfiguredLanguage = -1;
inline constexpr int kEnglish = 0;
/// One of those that the language file lists itself.
inline constexpr int kListedLanguage = 20;

/// The defaults are English.
struct KL_LanguageEntry
{
    std::string code = "EN"; ///< the name of the elements that hold its texts
    std::string neroCode = "ENG";
    std::string localeName = "english";
    int primaryId = LANG_ENGLISH;
    int subId = 0;
    bool rightToLeft = false;
    BYTE charset = DEFAULT_CHARSET;
    std::string face = "Arial";
    int weight = FW_MEDIUM;
};

/// English for an index that is not built in.
KL_LanguageEntry BuiltInLanguage(int index);

/// kListedLanguage when no built-in language fits.
int LanguageIndexOf(LANGID system);
