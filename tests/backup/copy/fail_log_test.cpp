/*
 * Compares a written fail log byte for byte with its layout, and loads logs put together by hand.
 * In version 1 a header of 4 + 260 bytes comes before entries of 1324 bytes: four numbers, four
 * texts of 260 bytes, then the bytes received, the camera and the source path. The hand-made logs
 * go through the fixture's Load, which writes them to the path that the reader then opens.
 */
#include "backup/copy/fail_log.h"

#include "foundation/scrambler.h"
#include "simulator/recorder/simulation.h"

#include <gmock/gmock.h>

namespace
{
std::string Word(uint32_t value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Field(std::string text, size_t size)
{
    text.resize(size);
    return text;
}

class FailLog : public testing::Test
{
protected:
    bool Load(const std::string& bytes)
    {
        WriteWholeFile(logPath, bytes);
        return reader.Load(logPath);
    }

    TempFolder folder;
    std::string logPath = folder / "rest.lq";
    KL_FailLogReader reader;
};
} // namespace

TEST_F(FailLog, IsWrittenInItsFormatWithAScrambledPasswordAndNoStrayBytes)
{
    sim::Simulation system;
    sim::Recorder& remote = system.AddRecorder();
    const sim::Recording clip = remote.Add({.camera = 7, .start = sim::At("2021-04-09 10:00")});
    KL_FileRecord source = remote.Record(clip);
    // Lies behind the end of the path's text. The log must hold zeros there, so the writer may not
    // copy the whole buffer.
    source.path[sizeof source.path - 1] = 'x';
    // The second offset does not fit the log's 32 bits. Cut off, it would read 1234 and resume at
    // the wrong place, so 0 is expected, the start of the file.
    const KL_FailedFile failed[] = {{1234, &source}, {(1ULL << 32) + 1234, &source}};

    ASSERT_TRUE(WriteFailLogFile(logPath, "D:\\Backup\\", failed));
    const std::string bytes = ReadWholeFile(logPath);
    ASSERT_EQ(bytes.size(), 264u + 2 * 1324);
    EXPECT_EQ(bytes.substr(0, 264), Word(1) + Field("D:\\Backup\\", 260));
    EXPECT_EQ(bytes.substr(264 + 16, 780),
              Field("192.0.2.10", 260) + Field("operator", 260) + Field(ScrambleText("open sesame"), 260));
    EXPECT_EQ(bytes.substr(264 + 1056, 268), Word(1234) + Word(7) + Field(clip.path, 260));
    EXPECT_EQ(bytes.substr(264 + 1324 + 1056, 4), Word(0));
}

TEST_F(FailLog, LoadsVersion0)
{
    // An entry of version 0 takes 400 bytes and has a single number in front, which the reader
    // puts third of the four.
    const std::string entry = Word(5550) + Field("192.0.2.10", 32) + Field("operator", 32) +
                              Field(ScrambleText("open sesame"), 64) + Word(1234) + Word(7) + Field("V:\\a.avi", 260);
    ASSERT_TRUE(Load(Word(0) + Field("D:\\Backup\\", 260) + entry + entry));

    EXPECT_EQ(reader.TargetFolder(), "D:\\Backup\\");
    ASSERT_EQ(reader.Items().size(), 2u);
    const FailLogItem& item = reader.Items().back();
    EXPECT_THAT(item.connection.values, testing::ElementsAre(0, 0, 5550, 0));
    EXPECT_STREQ(item.connection.address, "192.0.2.10");
    EXPECT_STREQ(item.connection.user, "operator");
    EXPECT_STREQ(item.connection.password, "open sesame");
    EXPECT_EQ(item.bytesReceived, 1234u);
    EXPECT_EQ(item.camera, 7u);
    EXPECT_STREQ(item.sourcePath, "V:\\a.avi");
}

TEST_F(FailLog, SurvivesUnterminatedTextsAndALastEntryThatIsCutShort)
{
    // Nothing has been written yet, so there is no log to open.
    EXPECT_FALSE(reader.Load(logPath));
    // Fills the target folder and the first entry without a single zero, and leaves 20 bytes for
    // the second: 16 go to its four numbers and 4 to its address, hence "7777".
    ASSERT_TRUE(Load(Word(1) + std::string(260 + 1324 + 20, '7')));

    EXPECT_EQ(reader.TargetFolder().size(), 259u);
    ASSERT_EQ(reader.Items().size(), 2u);
    const FailLogItem& item = reader.Items().front();
    const KL_FailLogEntry& server = item.connection;
    for (const char* text : {server.address, server.user, server.password, server.fourthText, item.sourcePath})
        EXPECT_LT(strlen(text), 260u);
    EXPECT_STREQ(reader.Items().back().connection.address, "7777");
    EXPECT_STREQ(reader.Items().back().sourcePath, "");
}
