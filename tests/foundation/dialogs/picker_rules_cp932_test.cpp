#include "foundation/dialogs/file_types.h"
#include "foundation/dialogs/folder_rules.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{
const std::string kEndsInBackslash = "\x95\x5C"; // the character for "table"
const std::string kEndsInBar = "\x83\x7C";       // katakana "po"

TEST(FileTypes, TheFilterIsCutAtWholeBarsAndEndsWithItsLastWholePair)
{
    EXPECT_EQ(FileTypes(kEndsInBar + "|*.lq|Rest|*.x").Filter(), kEndsInBar + "\0*.lq\0"s);
    EXPECT_EQ(FileTypes("no pattern").Complete("a.txt"), "a.txt");
}

TEST(FileTypes, ANameGetsTheSelectedExtension)
{
    FileTypes types("Log|*.LQ|All|*.*|Programs|*.exe;*.com|");
    const std::pair<std::string, std::string> cases[] = {
        {"a", "a.lq"},
        {"a.", "a.lq"},
        {"a.b.txt", "a.b.lq"},
        {"a.LQ", "a.LQ"},
        {"C:\\v1.2\\a", "C:\\v1.2\\a.lq"},
        {"C:\\v1.2\\", "C:\\v1.2\\"},
        {"a." + kEndsInBackslash, "a.lq"},
        {kEndsInBackslash, kEndsInBackslash + ".lq"},
    };
    for (const auto& [name, completed] : cases)
        EXPECT_EQ(types.Complete(name), completed);
    EXPECT_EQ(types.ReplaceExtension("a"), "a");

    for (const int several : {1, 2})
    {
        types.Select(several);
        EXPECT_EQ(types.Complete("a.txt"), "a.txt");
    }
}

TEST(FileTypes, TheTypeFollowsAKnownExtensionAndAnUnknownOneFollowsTheType)
{
    const struct
    {
        const char* typed;
        const char* listed;
        const char* name;
        int selected;
    } cases[] = {
        {"*", "*.lq", "*.lq", 0}, {"A.EXE", "*.exe", "A.exe", 1}, {"a.txt", "", "a.lq", 0},
        {"a.lq", "", "kept", 0},  {"a", "", "kept", 0},
    };
    for (const auto& one : cases)
    {
        FileTypes types("Log|*.lq|Program|*.exe|");
        const NameChange change = types.Follow(one.typed).value_or(NameChange{"", "kept"});
        EXPECT_EQ(change.listPattern, one.listed) << one.typed;
        EXPECT_EQ(change.name, one.name) << one.typed;
        EXPECT_EQ(types.Selected(), one.selected) << one.typed;
    }
}

TEST(FolderRules, RefuseWhatIsNotAllowed)
{
    const FolderRules strict{.roots = false, .floppies = false, .network = NetworkFolders::Refused};
    const FolderRules mapped{.cdRoms = true, .network = NetworkFolders::MappedOnly};
    const struct
    {
        const char* folder;
        UINT driveType;
        std::optional<bool> strict, mapped, usual;
    } cases[] = {
        {"C:\\", DRIVE_FIXED, false, true, true},      {"C:\\a", DRIVE_FIXED, true, true, true},
        {"B:\\a", DRIVE_REMOVABLE, false, true, true}, {"E:\\a", DRIVE_CDROM, false, true, false},
        {"N:\\a", DRIVE_REMOTE, false, true, true},    {"\\\\nas\\a", DRIVE_NO_ROOT_DIR, false, false, true},
        {"U:\\a", DRIVE_UNKNOWN, {}, {}, {}},
    };
    for (const auto& one : cases)
    {
        EXPECT_EQ(strict.Accept(one.folder, one.driveType), one.strict) << one.folder;
        EXPECT_EQ(mapped.Accept(one.folder, one.driveType), one.mapped) << one.folder;
        EXPECT_EQ(FolderRules().Accept(one.folder, one.driveType), one.usual) << one.folder;
    }
    EXPECT_EQ(VolumeOf("\\\\" + kEndsInBackslash + "1\\share"), "\\\\" + kEndsInBackslash + "1");
}
} // namespace
