// The layout under a double-byte code page, whose second bytes can look like a separator, a bar or a capital.
#include "backup/medium/folder_layout.h"

#include "foundation/text.h"

#include <gtest/gtest.h>

TEST(FolderLayoutCp932, KeepsEveryCharacterWhole)
{
    ASSERT_EQ(GetACP(), 932u);
    // "\x95\x5C" ends in a backslash, "\x83\x7C" in a bar and "\x83\x41" in a capital A.
    const std::string target = "E:\\\x95\x5C\\";
    const struct
    {
        FileKind kind;
        const char* name;
        const char* path;
        std::string place;
    } cases[] = {
        {FileKind::Video, "20210409101500001", "C:\\\x95\x5C\\Cam01\\\x83\x41\x83\x7C\\x.avi",
         "cam01\\\x83\x41\x83\x7C\\Event20210409101500001.avi"},
        {FileKind::Video, "20210409101500001", "C:\\Rec\\Cam01\\\x83\x41\\x.avi",
         "Cam02\\\x83\x41\\Event20210409101500002.avi"},
        {FileKind::EventDatabase, "\x95\x5C\x83\x7C.mdb", "C:\\Db\\x.mdb", "\x95\x5C\x83\x7C.mdb"},
        {FileKind::Bookmark, "\x83\x41.jpg", "C:\\Rec\\bookmark\\\x95\x5C\\\x83\x41.jpg",
         "bookmark\\\x95\x5C\\\x83\x41.jpg"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.path);
        KL_FileRecord source;
        source.kind = test.kind;
        source.camera = test.place.starts_with("Cam02") ? 2 : 1;
        SafeStrCpy(source.name, test.name);
        SafeStrCpy(source.path, test.path);
        KL_FileRecord destination;
        ASSERT_EQ(BuildBackupDestRecord(target, {}, source, destination), Placement::Placed);
        EXPECT_EQ(destination.Path(), target + test.place);
    }
}
