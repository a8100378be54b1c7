/*
 * Builds a disc's folder tree from two parallel lists, sources and targets, and compares it as an
 * outline in text. A target loses its drive or server, and the rest becomes folders and a file.
 * Lists that cannot be turned into such a tree have to be refused as a whole.
 */
#include "backup/disc/iso_tree.h"

#include "foundation/text.h"

#include <gtest/gtest.h>

namespace
{
FileList Files(std::initializer_list<std::string> paths)
{
    FileList files;
    for (const std::string& path : paths)
    {
        files.AddNew()->kind = FileKind::Other;
        SafeStrCpy(files.GetLast()->path, path);
    }
    return files;
}

/// A folder as "name(...)", a file as "name=source".
std::string Outline(const NeroIsoItem* item)
{
    std::string text;
    for (; item; item = item->next)
    {
        text += item->name;
        text += item->isDirectory ? "(" + Outline(item->firstChild) + ")" : std::string("=") + item->sourcePath;
        text += item->next ? " " : "";
    }
    return text;
}

TEST(IsoTree, SharesFoldersAndKeepsTheOrder)
{
    // One character in the Japanese code page, whose second byte is a backslash. Split there, the
    // name would become a folder.
    const std::string endsLikeBackslash = "\x95\x5C";
    // The first and fifth entries have the same source and target, and give one item.
    const FileList sources = Files({"1", "2", "3", "4", "1", "5"});
    const FileList targets = Files({R"(R:\cam\day\b)", R"(R:\top)", R"(R:\cam\day\a)", R"(\\server\cam\c)",
                                    R"(R:\cam\day\b)", "R:\\" + endsLikeBackslash + ".txt"});
    IsoTree tree;

    ASSERT_TRUE(tree.Build(sources, targets));

    // c joins the cam folder of drive R, since a share counts as a folder. Items keep the order in
    // which they first appear, b before a.
    EXPECT_EQ(Outline(tree.Root()), "cam(day(b=1 a=3) c=4) top=2 " + endsLikeBackslash + ".txt=5");
}

TEST(IsoTree, RefusesWhatWouldNotReachTheDisc)
{
    // The longest source path that is taken; one byte more is refused.
    const std::string longest(251, 'x');
    // The last two cases need a to be both a file and a folder, which is refused in either order.
    const struct
    {
        FileList sources;
        FileList targets;
        bool built;
    } cases[] = {
        {Files({longest}), Files({"R:\\a"}), true},
        {Files({longest + "x"}), Files({"R:\\a"}), false},
        {Files({}), Files({}), false},
        {Files({"1", "2"}), Files({"R:\\a"}), false},
        {Files({""}), Files({"R:\\a"}), false},
        {Files({"1"}), Files({"\\\\server"}), false},
        {Files({"1", "2"}), Files({"R:\\a", "R:\\a\\b"}), false},
        {Files({"1", "2"}), Files({"R:\\a\\b", "R:\\a"}), false},
    };
    IsoTree tree;
    for (const auto& expected : cases)
        EXPECT_EQ(tree.Build(expected.sources, expected.targets), expected.built) << &expected - cases;
}
} // namespace
