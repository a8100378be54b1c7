/*
 * Checks MakeFileRecordFromPath, which turns a path and a server number into a file record. Name,
 * kind and daylight saving come from the text of the path, size and state from the server's
 * answer. The patched KelNetFile_Command answers from s_status, which the tests change to steer
 * the result.
 */
#include "host/record_from_path.h"
#include "host/remote/file_blocks.h"
#include "simulator/support/import_patch.h"

#include <gmock/gmock.h>

namespace
{
constexpr uint64_t kSixGiB = uint64_t{6} << 30;

class RecordFromPath : public testing::Test
{
protected:
    // s_status is static and outlives a test, so it is set anew here. The size must not be zero,
    // since an empty file is refused.
    RecordFromPath() { s_status = {.size = kSixGiB}; }

    static KL_FileRecord Make(std::string_view path)
    {
        return MakeFileRecordFromPath(path, 7).value_or(KL_FileRecord());
    }

    /// Server 7 has every file.
    static BOOL WINAPI AnswerStatus(NetFileCommand command, NetFileBlock* block)
    {
        *block->status.record = s_status;
        // Any server but 7 fails, which stands for a missing file.
        return command == NetFileCommand::Status && block->server == 7;
    }

    static inline NetFileStatus s_status;
    ImportPatch patch{GetModuleHandleA(nullptr), "KelNetFile_Command", AnswerStatus};
};

TEST_F(RecordFromPath, NameKindAndDaylightSavingComeFromThePath)
{
    // A time stamp before the extension becomes the name and drops the text in front of it, where
    // KLDST in either case marks daylight saving. A folder called KLDST does not count. Other
    // names are kept whole in small letters, and the last extension decides the kind. In a/b.dat
    // the slash stays part of the name, since the backslash ends the folder.
    const struct
    {
        const char* path;
        const char* name;
        FileKind kind;
        bool daylightSaving;
    } cases[] = {
        {R"(D:\Cam01\Event20210409100000001.AVI)", "20210409100000001", FileKind::Video, false},
        {R"(D:\Aud01\KLDST20210409100000001.wav)", "20210409100000001", FileKind::Audio, true},
        {"/rec/cam01/kldst20210409100000001.avi", "20210409100000001", FileKind::Video, true},
        {R"(D:\Event20210409000000000.mdb)", "20210409000000000", FileKind::EventDatabase, false},
        {R"(D:\KLDST\Events\Clip.m1v)", "clip.m1v", FileKind::M1v, false},
        {R"(D:\a/b.dat)", "a/b.dat", FileKind::ObjectIndex, false},
        {"x.ldb", "x.ldb", FileKind::EventDatabase, false},
        {"x.log", "x.log", FileKind::Log, false},
        {"x.avi.bak", "x.avi.bak", FileKind::Other, false},
        {R"(D:\avi)", "avi", FileKind::Other, false},
    };
    for (const auto& entry : cases)
    {
        const KL_FileRecord record = Make(entry.path);
        EXPECT_STREQ(record.name, entry.name) << entry.path;
        EXPECT_EQ(record.kind, entry.kind) << entry.path;
        EXPECT_EQ(record.Is_KLDST_File(), entry.daylightSaving) << entry.path;
    }
}

TEST_F(RecordFromPath, SizeAndStateComeFromTheServer)
{
    const KL_FileRecord record = Make(R"(D:\Clip.avi)");
    EXPECT_STREQ(record.path, R"(d:\clip.avi)");
    EXPECT_EQ(record.size, kSixGiB);
    EXPECT_EQ(record.Get_Connection(), 7u);
    EXPECT_EQ(record.state, FileState::Normal);

    // With no attributes set the state was Normal; with these the file is one that is never
    // recycled.
    s_status.attributes = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    EXPECT_TRUE(Make(R"(D:\Clip.avi)").Is_Never_Recycle());
}

TEST_F(RecordFromPath, RefusesWhatIsMissingEmptyOrTooLong)
{
    const auto path = [](size_t folder, size_t name) {
        return std::string(folder, 'f') + "\\" + std::string(name, 'n');
    };
    // 129 + 1 + 129 makes 259 characters, the longest path accepted here. One more in the folder
    // is refused, and so is a name of 130 even in a short path.
    EXPECT_TRUE(MakeFileRecordFromPath(path(129, 129), 7));
    EXPECT_FALSE(MakeFileRecordFromPath(path(130, 129), 7));
    EXPECT_FALSE(MakeFileRecordFromPath(path(1, 130), 7));
    EXPECT_FALSE(MakeFileRecordFromPath(path(1, 1), 8));
    s_status.size = 0;
    EXPECT_FALSE(MakeFileRecordFromPath(path(1, 1), 7));
}
} // namespace
