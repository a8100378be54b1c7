// Language files that were damaged or written to mislead. Whatever the file holds, the dialogs open and close, a copy
// saves its file and answers its truth, and nothing from outside the file finds its way into a text.
#include "foundation/path.h"
#include "tests/end_to_end/backup_dialog.h"
#include "tests/support/seeded_runs.h"

namespace
{
constexpr int kTriesPerBatch = 10;
/// The system's language, the twenty built in, and the first that the file adds.
constexpr int kLanguageIndexes = 22;
constexpr const char* kSecret = "kept out of every dialog";

/// Texts that have broken programs: formats, placeholders beyond any value, texts longer than any buffer, a file
/// filter without its bars, marks that turn the reading order, characters whose second byte is a backslash.
std::vector<std::string> HostileTexts()
{
    return {"",
            "%s%s%s%s%s%n%n%n",
            "%1%2%3%4%9%%%",
            "%",
            "%d %I64d %.99999f %*s",
            std::string(70'000, 'W'),
            "\xE2\x80\xAE%s\xE2\x80\xAC|*.lq",
            "||||",
            "*.lq",
            "\xE8\xA1\xA8\\\xE3\x82\xBD\\..\\",
            "\r\n\t ",
            "<![CDATA[%s]]>",
            "&amp;&lt;&gt;&quot;"};
}

/// The starts and ends of the texts in a file, last first, so that replacing one leaves the places of those before.
std::vector<std::pair<size_t, size_t>> TextsOf(const std::string& xml)
{
    std::vector<std::pair<size_t, size_t>> texts;
    for (size_t end = 0; (end = xml.find('>', end)) != std::string::npos;)
    {
        const size_t start = ++end;
        end = xml.find('<', start);
        if (end == std::string::npos)
            break;
        if (xml.find_first_not_of(" \r\n\t", start) < end)
            texts.emplace_back(start, end);
    }
    std::ranges::reverse(texts);
    return texts;
}

/// A language that the file adds, with a font and figures of any kind.
std::string AddedLanguage(Chance& chance)
{
    const std::string font = chance.OneIn(2) ? std::string(chance.Between(0, 100), 'F') : "MS Gothic";
    return "<IDS_NEW_LANGUAGE><LAN_NAME_1>x</LAN_NAME_1><LAN_XMLID_1>" + std::string(chance.Between(0, 40), 'X') +
           "</LAN_XMLID_1><LAN_OS_PRIID_1>" + std::to_string(chance.Between(0, 0x3FF)) +
           "</LAN_OS_PRIID_1><LAN_OS_SUBID_1>" + std::to_string(chance.Between(0, 0x3F)) +
           "</LAN_OS_SUBID_1><LAN_RIGHTLEFT_1>" + std::to_string(chance.Between(0, 2)) +
           "</LAN_RIGHTLEFT_1><LAN_FONT_1>" + font + "</LAN_FONT_1><LAN_FONTCHARSET_1>" +
           std::to_string(chance.Between(0, 300)) + "</LAN_FONTCHARSET_1></IDS_NEW_LANGUAGE>";
}

std::string Damaged(std::string xml, const std::string& secretFile, Chance& chance)
{
    const std::vector<std::string> hostile = HostileTexts();
    const std::string root = "<KLBackup>";
    switch (chance.Between(0, 6))
    {
    case 0:
    case 1: {
        const uint64_t rarity = chance.Between(1, 20);
        for (const auto& [start, end] : TextsOf(xml))
            if (chance.OneIn(rarity))
                xml.replace(start, end - start, chance.PickFrom(hostile));
        break;
    }
    case 2:
        chance.FlipBytes(xml, chance.Between(1, 50));
        break;
    case 3:
        xml.resize(chance.Between(0, xml.size()));
        break;
    case 4:
        xml.insert(xml.find(root) + root.size(), AddedLanguage(chance));
        break;
    case 5: {
        // An entity that would bring another file's contents into every text of the success message.
        const std::string declaration =
            "<!DOCTYPE KLBackup [<!ENTITY secret SYSTEM \"file:///" + path::ReplaceAll(secretFile, "\\", "/") + "\">]>";
        xml.insert(xml.find(root), declaration);
        const size_t key = xml.find("<IDS_BACKUP_SUCCESS>");
        for (const auto& [start, end] : TextsOf(xml.substr(0, xml.find("</IDS_BACKUP_SUCCESS>"))))
            if (start > key)
                xml.replace(start, end - start, "&secret;");
        break;
    }
    case 6: {
        const uint64_t depth = chance.Between(100, 5'000);
        std::string nested;
        for (uint64_t level = 0; level < depth; ++level)
            nested += "<a>";
        for (uint64_t level = 0; level < depth; ++level)
            nested += "</a>";
        xml.insert(xml.find(root) + root.size(), nested);
        break;
    }
    }
    return xml;
}

class DamagedLanguageFiles : public Backup, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        WriteWholeFile(secretFile, kSecret);
        Prepare(local);
        ASSERT_EQ(Give(BackupCommand::Release), 1);
    }

    void Try(uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Chance chance(seed);
        WriteWholeFile(installation / kLanguageFile, Damaged(m_pristine, secretFile, chance));
        const int language = kHostConfiguredLanguage + static_cast<int>(chance.Between(0, kLanguageIndexes - 1));
        ASSERT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE, .language = language}), 1);

        const auto copy = Start(BackupCommand::CopyDialog,
                                BackupCopyData{.count = 1, .targetFolder = folder.c_str(), .records = &m_record});
        const driver::Box told = driver::WaitForBox();
        EXPECT_THAT(told.text + told.caption, testing::Not(testing::HasSubstr(kSecret)));
        told.Answer(told.buttons.front());
        EXPECT_EQ(copy.Result(), 1);
        EXPECT_TRUE(SameContents(m_clip.file, folder + m_clip.relativePath));
        RemoveTree(folder);

        const auto dialog = OpenEmpty();
        backup[IDCANCEL].Click();
        EXPECT_EQ(dialog.Result(), 0);
        EXPECT_EQ(Give(BackupCommand::Release), 1);
    }

    static constexpr const char* kLanguageFile = "KLBackup.xml";
    TempFolder outside;
    const std::string secretFile = outside / "secret.txt";

private:
    const std::string m_pristine = ReadWholeFile(installation / kLanguageFile);
    const sim::Recording m_clip = local.Add({.start = At("10:05")});
    const KL_FileRecord m_record = local.Record(m_clip);
};
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedLanguageFiles, testing::Range(0, BatchCount(1, 100)));
} // namespace

TEST_P(DamagedLanguageFiles, NeitherBreakTheDialogsNorBringInAnything)
{
    for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
        Try(seed);
}
