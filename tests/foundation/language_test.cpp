/*
 * Loads a small language file and checks which language CLanguage chooses, how its texts fall
 * back, and which direction, font and burning code come with the choice. The choice has three
 * sources in falling order: the brand's entry in an ini file in the Windows folder, the number
 * passed to Load, and the system's language, which is replaced here through an import patch. The
 * fixture writes the language file anew for each test, and a test sets the brand and the system's
 * language before it calls Load.
 */
#include "foundation/language.h"

#include "foundation/folders.h"
#include "foundation/profile.h"
#include "simulator/support/files.h"
#include "simulator/support/import_patch.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kFrench = 3;
constexpr int kHebrew = 11;
constexpr int kFarsi = 19;
// Its wording in each language is that language's tag in lower case, so the text returned names
// the language that was chosen.
constexpr TextId kWhich{"IDS_WHICH"};

// Entry 3 repeats entry 1's system, entry 6 follows a gap, and the burning code of entry 1 stands twice: the first
// counts, wherever the entry's other fields stand.
constexpr const char* kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<Texts>
  <IDS_WHICH><EN>en</EN><SC>sc</SC><TC>tc</TC><FRA>fra</FRA><HEB>heb</HEB><SRL>srl</SRL><PRS>prs</PRS>
    <URD>urd</URD><KAN>kan</KAN><DUP>dup</DUP><GAP>gap</GAP></IDS_WHICH>
  <IDS_OK><EN>Fine</EN><FRA></FRA></IDS_OK>
  <Section><IDS_OK><EN>Deep</EN></IDS_OK></Section>
  <IDS_NEW_LANGUAGE>
    <LAN_NAME_1>Urdu</LAN_NAME_1><LAN_XMLID_1>URD</LAN_XMLID_1><LAN_OS_PRIID_1> 32</LAN_OS_PRIID_1>
    <LAN_OS_SUBID_1>1</LAN_OS_SUBID_1><LAN_RIGHTLEFT_1>1</LAN_RIGHTLEFT_1><LAN_FONTCHARSET_1>178</LAN_FONTCHARSET_1>
    <LAN_FONT_1>A face with a name that is too long to fit</LAN_FONT_1><LAN_NEROLAN_1>ARA</LAN_NEROLAN_1>
    <LAN_NAME_2>Kannada</LAN_NAME_2><LAN_XMLID_2>KAN</LAN_XMLID_2><LAN_OS_PRIID_2>75</LAN_OS_PRIID_2>
    <LAN_OS_SUBID_2>1</LAN_OS_SUBID_2>
    <LAN_NAME_3>Again</LAN_NAME_3><LAN_XMLID_3>DUP</LAN_XMLID_3><LAN_OS_PRIID_3>32</LAN_OS_PRIID_3>
    <LAN_OS_SUBID_3>1</LAN_OS_SUBID_3>
    <LAN_NAME_4>Broken</LAN_NAME_4><LAN_XMLID_4>a[</LAN_XMLID_4>
    <LAN_NAME_6>Late</LAN_NAME_6><LAN_XMLID_6>GAP</LAN_XMLID_6><LAN_OS_PRIID_6>99</LAN_OS_PRIID_6>
    <!-- a later word --><LAN_NEROLAN_1>HEB</LAN_NEROLAN_1>
  </IDS_NEW_LANGUAGE>
</Texts>)";

// Must be set before Load, since the replacement below takes no argument through which a test
// could pass it.
LANGID g_systemLanguage = 0;

LANGID WINAPI SystemLanguage()
{
    return g_systemLanguage;
}

class Language : public testing::Test
{
protected:
    Language() { WriteWholeFile(m_path, kFile); }
    // The brand file lies outside the temporary folder. Left behind, its Lang entry would go on
    // deciding the language in later tests.
    ~Language() override { DeleteFileA(m_brand.Path().c_str()); }

    // Reads the attributes back from GDI, because the language hands out just a font handle.
    // Without a font the result stays all zero.
    LOGFONTA Font() const
    {
        LOGFONTA font{};
        GetObjectA(m_language.GetFont(), sizeof font, &font);
        return font;
    }

    TempFolder m_folder;
    std::string m_path = m_folder / kLanguageFileName;
    ProfileFile m_brand{g_WindowsFolder + "VARODORU.INI"};
    CLanguage m_language;
};

TEST_F(Language, ATextFallsBackToEnglishAndThenToTheStringTable)
{
    ASSERT_TRUE(m_language.Load(m_path, kFrench));
    EXPECT_EQ(GetLangText(&m_language, kWhich), "fra");
    // The French element exists but is empty, which counts as no translation, so the English text
    // is used.
    EXPECT_EQ(GetLangText(&m_language, IDS_OK), "Fine");
    EXPECT_EQ(m_language.GetTextEx("Section", IDS_OK), "Deep");
    // The file has no such entry, so the text comes from the string table, as it does below for a
    // null language.
    EXPECT_EQ(GetLangText(&m_language, IDS_ERROR), "Error");
    EXPECT_EQ(GetLangText(&m_language, {"IDS_NOWHERE"}), "");
    EXPECT_EQ(GetLangText(nullptr, IDS_ERROR), "Error");
}

TEST_F(Language, AMissingOrMalformedFileLeavesNothingOfThePreviousOne)
{
    // The first 300 characters hold IDS_WHICH and IDS_OK complete but leave Texts unclosed, so
    // usable entries do not save a file that is cut off.
    WriteWholeFile(m_folder / "cut.xml", std::string(kFile).substr(0, 300));
    WriteWholeFile(m_folder / "empty.xml", "");
    // The explicit length keeps the zero byte and what follows it; a plain literal would end after
    // two bytes.
    WriteWholeFile(m_folder / "binary.xml", {"\xFF\xFE\0\x01<", 5});
    for (const char* name : {"missing.xml", "cut.xml", "empty.xml", "binary.xml", ""})
    {
        // Loaded again in each round so that there is a state to lose; Hebrew makes a leftover
        // visible through its direction.
        ASSERT_TRUE(m_language.Load(m_path, kHebrew) && m_language.IsRightToLeft());
        EXPECT_FALSE(m_language.Load(m_folder / name, kHebrew)) << name;
        EXPECT_FALSE(m_language.IsLoaded() || m_language.IsRightToLeft() || m_language.GetFont());
        EXPECT_EQ(GetLangText(&m_language, IDS_ERROR), "Error");
    }
}

TEST_F(Language, TheBrandHoldsOverTheRequestAndThatOverTheSystem)
{
    // The brand matches a tag without regard to case. "a[" is accepted as a language although no
    // element can have that name, so its texts come out in English and not in the requested
    // French. DUP and GAP are not accepted as entries, so there the request counts. A number
    // outside the known range gives English without asking the system. The second listed entry is
    // reached here through the brand; by number or as the system's language it gives English.
    const struct
    {
        const char* brand;
        int requested;
        LANGID system;
        const char* chosen;
    } cases[] = {
        {"heb", kFrench, 0, "heb"},
        {"kan", kFrench, 0, "kan"},
        {"a[", kFrench, 0, "en"},
        {"DUP", kFrench, 0, "fra"},
        {"GAP", kFrench, 0, "fra"},
        {"", kListedLanguage, 0, "urd"},
        {"", kListedLanguage + 1, LANG_FRENCH, "en"},
        {"", -2, LANG_FRENCH, "en"},
        {"", kConfiguredLanguage, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_HONGKONG), "tc"},
        {"", kConfiguredLanguage, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE), "sc"},
        {"", kConfiguredLanguage, MAKELANGID(LANG_CROATIAN, 1), "srl"},
        {"", kConfiguredLanguage, MAKELANGID(LANG_URDU, 1), "urd"},
        {"", kConfiguredLanguage, MAKELANGID(LANG_URDU, 2), "en"},
        {"", kConfiguredLanguage, MAKELANGID(LANG_KANNADA, 1), "en"},
    };
    const ImportPatch patch(GetModuleHandleA(nullptr), "GetSystemDefaultLangID", SystemLanguage);
    for (const auto& one : cases)
    {
        // Written in every round, even when empty, since the previous case's brand would otherwise
        // still win.
        m_brand.WriteString("General", "Lang", one.brand);
        g_systemLanguage = one.system;
        ASSERT_TRUE(m_language.Load(m_path, one.requested));
        // The index comes from the element's address, so the loop has to bind by reference and not
        // by copy.
        EXPECT_EQ(m_language.GetText(kWhich), one.chosen) << "case " << &one - cases;
    }
}

TEST_F(Language, BringsItsDirectionFontAndBurningCode)
{
    ASSERT_TRUE(m_language.Load(m_path, kFarsi));
    EXPECT_TRUE(m_language.IsRightToLeft());
    EXPECT_EQ(m_language.NeroLanguageCode(), "ENG");
    EXPECT_EQ(Font().lfHeight, -12);
    EXPECT_STREQ(Font().lfFaceName, "Arial");

    ASSERT_TRUE(m_language.Load(m_path, kListedLanguage));
    EXPECT_TRUE(m_language.IsRightToLeft());
    // Entry 1 has two burning codes, ARA and further down HEB; the first one counts.
    EXPECT_EQ(m_language.NeroLanguageCode(), "ARA");
    EXPECT_EQ(m_language.LocaleName(), "english");
    EXPECT_EQ(Font().lfCharSet, ARABIC_CHARSET);
    // The face name field holds 32 characters with its terminator, so the name from the file is
    // cut to 31, the last being a space.
    EXPECT_STREQ(Font().lfFaceName, "A face with a name that is too ");
}
} // namespace
