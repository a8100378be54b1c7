/*
 * Checks that the path and text helpers step by whole characters in code page 932, where the
 * second byte of a character can have the value of a backslash or a letter.
 */
#include "foundation/path.h"

#include "foundation/text.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace
{
const std::string kEndsInBackslash = "\x95\x5C"; // the character for "table"
const std::string kEndsInCapitalA = "\x83\x41";  // katakana "a"

TEST(PathInCodePage932, ASecondByteIsNoSeparator)
{
    // Under another code page the same bytes would be separate characters and the expectations
    // below would not hold.
    ASSERT_EQ(GetACP(), 932U);
    const std::string folder = "C:\\" + kEndsInBackslash;
    EXPECT_EQ(path::WithBackslash(folder), folder + "\\");
    EXPECT_EQ(path::WithoutBackslash(folder + "\\\\"), folder);
    EXPECT_EQ(path::Join(folder, "a.avi"), folder + "\\a.avi");
    EXPECT_EQ(path::FolderOf(folder + "1.avi"), "C:\\");
    EXPECT_EQ(path::NameOf(folder + "1.avi"), kEndsInBackslash + "1.avi");
    // The character takes up bytes 3 and 4, so the search starts on its second byte, itself a
    // backslash value, and must still go on to the real one at 5.
    EXPECT_EQ(path::Find(folder + "\\", "\\", 4), 5U);
    EXPECT_EQ(path::ReplaceAll(folder + "\\x", "\\", "%"), "C:%" + kEndsInBackslash + "%x");
}

TEST(PathInCodePage932, ASecondByteIsNoLetter)
{
    EXPECT_EQ(path::ToLower("CAM" + kEndsInCapitalA + "A"), "cam" + kEndsInCapitalA + "a");
    // The second bytes 0x41 and 0x61 differ like "A" and "a" but belong to two different
    // characters.
    EXPECT_FALSE(path::EqualsNoCase(kEndsInCapitalA, "\x83\x61"));
    EXPECT_TRUE(path::EqualsNoCase("X" + kEndsInCapitalA + "Y", "x" + kEndsInCapitalA + "y"));
    EXPECT_FALSE(path::Contains(kEndsInCapitalA, "A"));
}

TEST(PathInCodePage932, ACutFallsBetweenCharacters)
{
    char field[4];
    // Three bytes fit before the terminator, but the second character would lose its second byte,
    // so the cut comes after two.
    CopyCut(field, kEndsInBackslash + kEndsInCapitalA);
    EXPECT_EQ(field, kEndsInBackslash);
}
} // namespace
