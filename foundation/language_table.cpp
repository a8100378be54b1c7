#include "foundation/language_table.h"

KL_LanguageEntry BuiltInLanguage(int index)
{
    constexpr bool kLeftToRight = false;
    constexpr bool kRightToLeft = true;
    constexpr const char* kSimSun = "\xCB\xCE\xCC\xE5";                   // in GB2312
    constexpr const char* kPMingLiU = "\xB7\x73\xB2\xD3\xA9\xFA\xC5\xE9"; // in Big5
    static const KL_LanguageEntry kLanguages[kListedLanguage] = {
        {},
        {"SC", "CHS", "chs", LANG_CHINESE, 0, kLeftToRight, GB2312_CHARSET, kSimSun},
        {"TC", "CHT", "cht", LANG_CHINESE, 0, kLeftToRight, CHINESEBIG5_CHARSET, kPMingLiU},
        {"FRA", "FRA", "fra", LANG_FRENCH},
        {"GEM", "DEU", "deu", LANG_GERMAN},
        {"JPN", "JPN", "jpn", LANG_JAPANESE, 0, kLeftToRight, SHIFTJIS_CHARSET, "MS UI Gothic", FW_LIGHT},
        {"POL", "PLK", "plk", LANG_POLISH},
        {"PTU", "PTG", "ptg", LANG_PORTUGUESE},
        {"RUS", "RUS", "rus", LANG_RUSSIAN, 0, kLeftToRight, RUSSIAN_CHARSET},
        {"SPN", "ESP", "esp", LANG_SPANISH},
        {"ARB", "ARA", "arb", LANG_ARABIC, 0, kRightToLeft, ARABIC_CHARSET, "Simplified Arabic"},
        {"HEB", "HEB", "heb", LANG_HEBREW, 0, kRightToLeft, HEBREW_CHARSET},
        {"HUN", "HUN", "hun", LANG_HUNGARIAN},
        {"CZH", "CSY", "csy", LANG_CZECH},
        {"ITA", "ITA", "ita", LANG_ITALIAN},
        {"NLD", "NLD", "nld", LANG_DUTCH},
        {"DAN", "DAN", "dan", LANG_DANISH},
        {"TAI", "THA", "tai", LANG_THAI, 0, kLeftToRight, THAI_CHARSET, "Tahoma"},
        {"SRL", "SRL", "srl", LANG_SERBIAN},
        {"PRS", "ENG", "english", LANG_FARSI, 0, kRightToLeft},
    };
    return kLanguages[index >= 0 && index < kListedLanguage ? index : kEnglish];
}

int LanguageIndexOf(LANGID system)
{
    constexpr int kTraditionalChinese = 2;
    const int primaryId = PRIMARYLANGID(system);
    const int subId = SUBLANGID(system);
    if (primaryId == LANG_CHINESE && (subId == SUBLANG_CHINESE_TRADITIONAL || subId == SUBLANG_CHINESE_HONGKONG))
        return kTraditionalChinese;
    if (primaryId == LANG_KANNADA)
        return kEnglish;
    int index = 0;
    while (index < kListedLanguage && BuiltInLanguage(index).primaryId != primaryId)
        ++index;
    return index;
}
