/*
 * Checks the text helpers that must cope with any input: formatting, filling of placeholders,
 * copying into fixed fields, size texts and the scrambler. Each is tried at its limits, such as a
 * full field, the largest number or malformed digits.
 */
#include "foundation/text.h"

#include "foundation/scrambler.h"
#include "foundation/size_text.h"

#include <gtest/gtest.h>

namespace
{
TEST(Text, FormatHasNoLengthLimit)
{
    // The lengths lie around 256 bytes, where a fixed buffer would cut the text, and far beyond.
    for (const size_t length : {254, 255, 256, 5000})
        EXPECT_EQ(Format("%s%d", std::string(length, 'x').c_str(), 7), std::string(length, 'x') + "7");
}

TEST(Text, PlaceholdersSurviveAWrongTranslation)
{
    // The arguments are inserted as text whatever the letter says, and an inserted "%s" is not
    // filled again. Placeholders without an argument stay as they are, and "%%" becomes a single
    // percent sign.
    const std::pair<const char*, const char*> cases[] = {
        {"%s of %d", "a%s of 5"},    {"%2, %1, %2", "5, a%s, 5"},
        {"%s %s %s", "a%s 5 %s"},    {"%3 %9 %0 %n %x", "%3 %9 %0 %n %x"},
        {"%d%% %%s %", "a%s% %s %"}, {"none", "none"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillPlaceholders(text, {"a%s", "5"}), filled);
}

TEST(Text, AFieldIsNeverOverrun)
{
    char field[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(FieldText(field), "wxyz");
    // Four characters and the terminator need five bytes. On failure the whole field is zeroed, so
    // nothing of the old content remains.
    EXPECT_FALSE(SafeStrCpy(field, "abcd"));
    EXPECT_EQ(std::string(field, sizeof field), std::string(sizeof field, '\0'));

    EXPECT_TRUE(SafeStrCpy(field, "ab"));
    // Appends all or nothing: "cd" does not fit and leaves "ab", while "c" alone fits below.
    SafeStrCat(field, "cd");
    EXPECT_STREQ(field, "ab");
    SafeStrCat(field, "c");
    EXPECT_STREQ(field, "abc");

    CopyCut(field, "12345");
    EXPECT_STREQ(field, "123");
}

TEST(SizeText, ChoosesTheUnit)
{
    // KB figures drop the fraction, so 1536 bytes give 1.00, while 1.5 MB keeps it. TB is the
    // largest unit here, and negative sizes are shown in KB.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 Bytes"},         {1023, "1023 Bytes"},      {1536, "1.00 KB"},   {1'572'864, "1.50 MB"},
        {5LL << 30, "5.00 GB"}, {1LL << 50, "1024.00 TB"}, {-2048, "-2.00 KB"}, {-(1 << 21), "-2048.00 KB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatSizeTextSigned(bytes), text);
    // Whole sizes round down: one byte short of 2 MB is 1 MB, and the largest 64-bit number, just
    // under 16 EB, is 15.
    EXPECT_EQ(FormatWholeSizeText((2 << 20) - 1), "1 MB");
    EXPECT_EQ(FormatWholeSizeText(UINT64_MAX), "15 EB");
}

TEST(Scrambler, GivesEveryByteBack)
{
    std::string text;
    // The counter is an int because an 8-bit one would wrap at 255 and never end the loop.
    for (int byte = 0; byte <= UINT8_MAX; ++byte)
    {
        const std::string digits = ScrambleText(text += static_cast<char>(byte));
        ASSERT_EQ(digits.size(), 2 * text.size());
        ASSERT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos);
        ASSERT_EQ(UnscrambleText(digits), text);
    }
}

TEST(Scrambler, ReadsWhatWasStoredAndSurvivesTheRest)
{
    // Fixed digits pin the format: a change in both directions at once would pass the round trip
    // above but make stored texts unreadable.
    EXPECT_EQ(UnscrambleText("b5daff"), "aaa");
    // Five characters, some of them no digits, still give two bytes; the odd one at the end adds
    // none.
    EXPECT_EQ(UnscrambleText("zz-1f").size(), 2U);
}
} // namespace
