/*
 * Checks where a backup to a folder puts each kind of file, which kinds it passes over and which
 * sources it refuses. Each case is a short description that is turned into a full record, given to
 * the builder and compared with the expected place below the target folder. The refusals use names
 * and paths that would lead out of the target, name a device or stream, or grow too long.
 */
#include "backup/medium/folder_layout.h"

#include "foundation/folders.h"
#include "foundation/text.h"

#include <gtest/gtest.h>

namespace
{
using enum FileKind;

const std::string kTarget = R"(E:\Backup\)";
// The folder against which relative files are placed; it matters to no other kind in the tables.
const std::string kOpener = R"(D:\Export\)";
constexpr uint32_t kServer = 7;

// Describes a record with ordinary strings and defaults, so a table row states only what matters
// to its case.
struct Source
{
    FileKind kind;
    std::string name;
    std::string path;
    uint32_t camera = 1;
    // Zero means a local file, for which no connection is set.
    uint32_t server = 0;
    bool daylightSaving = false;

    KL_FileRecord Record() const
    {
        KL_FileRecord record;
        record.kind = kind;
        record.camera = camera;
        // Too large for 32 bits, so a size cut short on its way to the destination would be
        // noticed.
        record.size = 5ULL << 30;
        record.flags.daylightSaving = daylightSaving;
        CopyCut(record.name, name);
        CopyCut(record.path, path);
        if (server)
            record.Set_Connection(server);
        return record;
    }
};

TEST(FolderLayout, PutsEachKindAtItsPlace)
{
    // The last three digits are the camera number, here 1. A record of another camera gets its
    // own: camera 100 turns the ending 001 into 100, in the file name as well as in the record's.
    const std::string clip = "20210409101500001";
    // What precedes the camera folder is dropped, and the folder itself is renamed when the
    // record's camera differs: Cam01 becomes Cam02 for camera 2. A clip in daylight saving time
    // begins with KLDST instead of Event. An object index goes below ObjectIndexAvi, and a flat
    // name such as cam12%0409%I.dat is split into folders again.
    const struct
    {
        Source source;
        const char* place;
        const char* name;
        // The kind expected of the destination. Clips keep theirs, and so does a server's object
        // index, while the local one and the remaining files become Other.
        FileKind kind = Other;
    } cases[] = {
        {{Video, clip, R"(C:\Rec\CAM01\0409\x.avi)"},
         R"(cam01\0409\Event20210409101500001.avi)",
         "20210409101500001",
         Video},
        {{Video, clip, R"(D:\Loose\x.avi)"}, "Event20210409101500001.avi", "20210409101500001", Video},
        {{Video, clip, R"(C:\Rec\Cam01\Day\x.avi)", 100},
         R"(Cam100\day\Event20210409101500100.avi)",
         "20210409101500100",
         Video},
        {{Video, clip, R"(C:\Rec\Cam01\0409\x.avi)", 1, kServer, true},
         R"(Cam01\0409\KLDST20210409101500001.avi)",
         "20210409101500001",
         Video},
        {{Video, clip, "/rec/cam01/Y21/0409/x.avi", 2, kServer},
         R"(Cam02\Y21\0409\Event20210409101500002.avi)",
         "20210409101500002",
         Video},
        {{Video, clip, R"(C:\Loose\x.avi)", 2}, R"(Cam02\Event20210409101500002.avi)", "20210409101500002", Video},
        {{Audio, clip, R"(C:\Data\Aud01\0409\x.wav)"},
         R"(aud01\0409\Event20210409101500001.wav)",
         "20210409101500001",
         Audio},
        {{Audio, clip, R"(C:\Data\Aud01\0409\x.wav)", 3},
         R"(Aud03\0409\Event20210409101500003.wav)",
         "20210409101500003",
         Audio},
        {{ObjectIndex, "I.dat", R"(C:\100%\Cam01\0409\I.dat)", 4}, R"(ObjectIndexAvi\Cam04\0409\I.dat)", "I.dat"},
        {{ObjectIndex, "I.dat", "/idx/cam01/0409/I.dat", 4, kServer},
         R"(ObjectIndexAvi\Cam04\0409\I.dat)",
         "I.dat",
         ObjectIndex},
        {{ObjectIndex, "cam12%0409%I.dat", R"(C:\Temp\cam12%0409%I.dat)"},
         R"(ObjectIndexAvi\Cam12\0409\I.dat)",
         "I.dat"},
        {{EventDatabase, "Log20210409.mdb", R"(C:\Db\x.mdb)"}, "Log20210409.mdb", "Log20210409.mdb"},
        {{Log, "a.log", R"(C:\Db\a.log)"}, "a.log", "a.log"},
        {{Plain, "Console.txt", R"(C:\Any\b.txt)"}, "Console.txt", "Console.txt"},
        {{Relative, R"(Sub\Play.exe)", R"(C:\Any\Sub\Play.exe)"}, "Play.exe", "Play.exe"},
        {{Relative, "", R"(d:\export\Cam01\A.avi)"}, R"(Cam01\A.avi)", "A.avi"},
        {{Player, "S.bmp", g_ModuleFolder + R"(Skin\Dark\S.bmp)"}, R"(Skin\Dark\S.bmp)", "S.bmp"},
        {{Player, "P.ini", g_ModuleFolder + R"(JxLogTemp\Set\P.ini)"}, R"(Set\P.ini)", "P.ini"},
        {{Bookmark, "B.jpg", R"(C:\Rec\BookMark\Cam01\B.jpg)"}, R"(BookMark\Cam01\B.jpg)", "B.jpg"},
        {{Bookmark, "B.jpg", R"(C:\Rec\Marks\B.jpg)"}, "B.jpg", "B.jpg"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.source.path);
        KL_FileRecord source = test.source.Record();
        KL_FileRecord destination;
        // Ends the whole test at the first case that is not placed, since its destination would
        // have nothing to compare.
        ASSERT_EQ(BuildBackupDestRecord(kTarget, kOpener, source, destination), Placement::Placed);
        EXPECT_EQ(destination.Path(), kTarget + test.place);
        EXPECT_EQ(destination.Name(), test.name);
        EXPECT_EQ(destination.kind, test.kind);
        EXPECT_EQ(destination.size, source.size);
        // One relative case starts with an empty name, which the builder has to fill in on the
        // source as well.
        EXPECT_FALSE(source.Is_Name_Empty());
    }
}

TEST(FolderLayout, PassesOverKindsThatNoBackupTakes)
{
    // Given as numbers and cast. They must be passed over, which is a different result from a
    // refusal.
    for (const int kind : {2, 3, 4, 14})
    {
        KL_FileRecord source = Source{static_cast<FileKind>(kind), "a", R"(C:\a)"}.Record();
        KL_FileRecord destination;
        EXPECT_EQ(BuildBackupDestRecord(kTarget, kOpener, source, destination), Placement::PassedOver) << kind;
    }
}

TEST(FolderLayout, RefusesWhatHasNoSafePlace)
{
    // The path with 230 letters fits in the source, but its destination would come to 10 + 6 + 230
    // + 27 = 273 characters, more than MAX_PATH's 260. The percent signs of an object index turn
    // into separators, so its dots would climb out of the target. D:\Exported merely begins like
    // the export folder and does not lie below it.
    const Source cases[] = {
        {NamedVideo, "20210409101500001", R"(C:\Cam01\x.avi)"},
        {NamedAudio, "20210409101500001", R"(C:\Aud01\x.wav)"},
        {Video, "20210409101500001", ""},
        {Video, "20210409101500001", R"(C:\Cam01\..\..\x.avi)"},
        {Video, R"(\..\..\x001)", R"(D:\x.avi)"},
        {Video, "20210409101500001", "/cam01/../../x.avi", 1, kServer},
        {Video, "20210409101500001", R"(C:\Cam01\)" + std::string(230, 'd') + R"(\x.avi)"},
        {ObjectIndex, "x", R"(C:\Temp\cam01%..%..%..%x)"},
        {EventDatabase, R"(..\x.mdb)", R"(C:\x.mdb)"},
        {EventDatabase, ".. /x.mdb", R"(C:\x.mdb)"},
        {EventDatabase, R"(C:\x.mdb)", R"(C:\x.mdb)"},
        {EventDatabase, "x.mdb:stream", R"(C:\x.mdb)"},
        {EventDatabase, "Nul.mdb", R"(C:\x.mdb)"},
        {EventDatabase, "com1", R"(C:\x.mdb)"},
        {EventDatabase, "*.mdb", R"(C:\x.mdb)"},
        {EventDatabase, "", R"(C:\x.mdb)"},
        {Relative, "", R"(D:\Exported\a.txt)"},
        {Player, "a.dll", R"(Q:\Elsewhere\a.dll)"},
        {Bookmark, "b", R"(C:\bookmark\..\..\b)"},
    };
    for (const Source& test : cases)
    {
        SCOPED_TRACE(test.name + " " + test.path);
        KL_FileRecord source = test.Record();
        KL_FileRecord destination;
        EXPECT_EQ(BuildBackupDestRecord(kTarget, kOpener, source, destination), Placement::Refused);
        // A refusal must leave no half-built path that a caller could go on to use.
        EXPECT_TRUE(destination.Is_Path_Empty());
    }

    // The same log file is placed in the first test, so here the empty target alone causes the
    // refusal.
    KL_FileRecord source = Source{Log, "a.log", R"(C:\a.log)"}.Record();
    KL_FileRecord destination;
    EXPECT_EQ(BuildBackupDestRecord("", "", source, destination), Placement::Refused);
}
} // namespace
