/*
 * Checks where a file goes when it is burnt to a disc and which file is handed over when it is
 * pasted from the clipboard. Small helpers turn both builders' results into plain strings, so a
 * table can hold a path or a kind of failure in the same column. The later tests cover sources
 * that have to be completed or copied first: clips without a path, object indexes and event
 * databases. The database tests share the global cache folder and a setting in a profile file, so
 * they set these up themselves and clear the folder at the end.
 */
#include "backup/medium/disc_layouts.h"

#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/profile.h"
#include "foundation/text.h"
#include "host/shared_state.h"
#include "simulator/recorder/simulation.h"
#include "simulator/support/files.h"

#include <gtest/gtest.h>

namespace
{
using enum FileKind;

KL_FileRecord Source(FileKind kind, const std::string& name, const std::string& path)
{
    KL_FileRecord record;
    record.kind = kind;
    record.camera = 1;
    SafeStrCpy(record.name, name);
    SafeStrCpy(record.path, path);
    return record;
}

// The destination's path counts only after a placement; the other two outcomes give words that no
// path here equals.
std::string Outcome(Placement placement, const KL_FileRecord& destination)
{
    return placement == Placement::Placed    ? destination.path
           : placement == Placement::Refused ? "failed"
                                             : "passed over";
}

// Takes the record by reference because the builder may change its path, for instance to that of a
// cache copy, and callers look at it afterwards.
std::string OnDisc(KL_FileRecord& source)
{
    KL_FileRecord destination;
    return Outcome(BuildNeroDiscRecord("R:\\", "D:\\Export\\", source, destination), destination);
}

// Takes a copy, so whatever the builder completes or redirects does not reach the caller's record.
std::string OnClipboard(KL_FileRecord source)
{
    KL_FileRecord destination;
    return Outcome(BuildPasteDiscRecord(source, destination), destination);
}

// On a disc a clip keeps its folders from the camera level on, and a 14-digit name gains the
// camera number: 20210409101500 of camera 1 becomes 20210409101500001. A relative file keeps what
// lies below the export folder, or just its name if it lies elsewhere. A player's file loses the
// JxLogTemp level.
TEST(DiscLayouts, PlaceEachKind)
{
    const std::string clip = "20210409101500001";
    // Null in the clipboard column means that the source's own path is expected.
    const char* const kItself = nullptr;
    KL_FileRecord remoteClip = Source(Video, clip, "/rec/cam01/0409/x.avi");
    // The connection makes this a server's file, whose path is written with forward slashes.
    remoteClip.Set_Connection(7);
    struct
    {
        KL_FileRecord source;
        const char* onDisc;
        const char* onClipboard;
    } cases[] = {
        {remoteClip, R"(R:\cam01\0409\Event20210409101500001.avi)", kItself},
        {Source(Audio, "20210409101500", R"(C:\Aud01\0409\x.wav)"), R"(R:\Aud01\0409\Event20210409101500001.wav)",
         kItself},
        {Source(ObjectIndex, "i.dat", R"(C:\Cam01\i.dat)"), R"(R:\ObjectIndexAvi\Cam01\i.dat)", "passed over"},
        {Source(ObjectIndex, "i.dat", R"(C:\Cam01\Gone\i.dat)"), R"(R:\ObjectIndexAvi\Cam01\gone\i.dat)", "failed"},
        {Source(EventDatabase, "log20210409.mdb", R"(C:\Db\log20210409.mdb)"), R"(R:\log20210409.mdb)", kItself},
        {Source(Relative, "", R"(D:\Export\Sub\Backup1.db)"), R"(R:\Sub\Backup1.db)", kItself},
        {Source(Relative, "Sub\\Backup1.db", R"(C:\Backup1.db)"), R"(R:\Backup1.db)", kItself},
        {Source(Player, "p.ini", g_ModuleFolder + R"(JxLogTemp\skin\p.ini)"), R"(R:\skin\p.ini)", kItself},
        {Source(Bookmark, "b", g_ModuleFolder + R"(own\bookmark\b)"), R"(R:\own\bookmark\b)", kItself},
        {Source(Bookmark, "b", R"(C:\x\bookmark\day\b)"), R"(R:\bookmark\day\b)", kItself},
        {Source(Plain, "p.txt", R"(C:\x\p.txt)"), R"(R:\p.txt)", "passed over"},
        {Source(Plain, R"(..\p.txt)", R"(C:\x\p.txt)"), "failed", "passed over"},
        {Source(Log, "a.log", R"(C:\a.log)"), "passed over", "passed over"},
        {Source(NamedVideo, "a", R"(C:\a.avi)"), "failed", "failed"},
        {Source(Video, clip, ""), "failed", "failed"},
    };
    for (auto& expected : cases)
    {
        // Comes before the disc check, which may alter the record that this line compares with.
        EXPECT_EQ(OnClipboard(expected.source), expected.onClipboard ? expected.onClipboard : expected.source.path);
        EXPECT_EQ(OnDisc(expected.source), expected.onDisc);
    }
}

TEST(DiscLayouts, AClipWhosePathOnlyItsDatabaseKnowsIsCompletedBeforeItIsPlaced)
{
    sim::Simulation system;
    const sim::Recording clip = system.Local().Add({.camera = 2, .start = sim::At("2021-04-09 10:15")});
    KL_FileRecord source = system.Local().Record(clip);
    // Leaves the name and the camera as the only way to find the clip.
    source.path[0] = '\0';

    // The helper worked on a copy, so the record still lacks its path when the disc builder gets
    // it and has to be completed again.
    EXPECT_EQ(OnClipboard(source), clip.path);
    // The layout may change the case of the folder names, so only the letters are compared.
    EXPECT_TRUE(path::EqualsNoCase(OnDisc(source), "R:\\" + clip.relativePath)) << clip.relativePath;
}

TEST(DiscLayouts, AnObjectIndexIsPastedAsACopyThatNamesItsPlace)
{
    const TempFolder folder;
    WriteWholeFile(folder / R"(cam01\0409\i.dat)", "index");

    const std::string pasted = OnClipboard(Source(ObjectIndex, "i.dat", folder / R"(cam01\0409\i.dat)"));

    // The separators become percent signs, which puts the camera and the day into one flat file
    // name: cam01\0409\i.dat turns into cam01%0409%i.dat.
    EXPECT_EQ(pasted, g_WindowsFolder + R"(Temp\cam01%0409%i.dat)");
    EXPECT_EQ(ReadWholeFile(pasted), "index");
}

TEST(DiscLayouts, OnlyADatabaseOfARecentDayIsReadFromACacheCopy)
{
    const TempFolder live;
    const TempFolder cache;
    g_CacheFolder = cache.Path();
    const ProfileFile settings = g_ProfileMan.SelectProfile(ProfileFolder::Windows, "KelMulti.ini");

    // The cases without a setting have to come first, as a value once written stays for those
    // after it. Unset, the limit is seven days: age 6 is cached, age 7 is not, and neither is
    // tomorrow, age -1.
    const struct
    {
        const char* importDays;
        int age;
        bool cached;
    } cases[] = {{nullptr, 0, true},   {nullptr, 6, true}, {nullptr, 7, false},
                 {nullptr, -1, false}, {"30", 29, true},   {"0", 0, false}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        if (expected.importDays)
            settings.WriteString("MDB", "ImportDays", expected.importDays);
        KL_SystemTime day = KL_SystemTime::Now();
        day.Sub_Day(expected.age);
        const std::string name = "log" + day.Get_Format_String("YMD") + ".mdb";
        WriteWholeFile(live / name, "events");
        KL_FileRecord source = Source(EventDatabase, name, live / name);
        // The file that is expected to be read, either the cache copy or the live one.
        const std::string read = (expected.cached ? cache : live) / name;

        EXPECT_EQ(OnClipboard(source), read);
        // The place on the disc is the same either way; only the source's path, checked next,
        // tells which file will be read.
        EXPECT_EQ(OnDisc(source), "R:\\" + name);
        EXPECT_EQ(source.Path(), read);
        EXPECT_EQ(ReadWholeFile(read), "events");
    }
    g_CacheFolder.clear();
}

TEST(DiscLayouts, WhetherADatabaseIsOfARecentDayGoesByItsDayWhateverTheSetting)
{
    const TempFolder live;
    const TempFolder cache;
    g_CacheFolder = cache.Path();
    const ProfileFile settings = g_ProfileMan.SelectProfile(ProfileFolder::Windows, "KelMulti.ini");
    // Pasting and burning must decide alike, so both are tried on the same record. The copy made
    // for pasting leaves its path at the live file for the second attempt.
    const auto isCached = [&](const std::string& name) {
        WriteWholeFile(live / name, "events");
        KL_FileRecord source = Source(EventDatabase, name, live / name);
        const bool pasted = OnClipboard(source) == cache / name;
        // The comma runs the builder first, for its effect on the source's path, which is then
        // compared.
        const bool burnt = (OnDisc(source), source.Path() == cache / name);
        EXPECT_EQ(pasted, burnt) << name;
        // Names recur under several settings, so a copy left behind must not serve the next check.
        DeleteFileA((cache / name).c_str());
        return pasted && burnt;
    };
    const auto named = [](int age) {
        KL_SystemTime day = KL_SystemTime::Now();
        day.Sub_Day(age);
        return "log" + day.Get_Format_String("YMD") + ".mdb";
    };

    // Still fits an int, but that many days before today is millions of years before year one.
    constexpr int kBeyondYearOne = 2'000'000'000;
    for (const int days : {0, 7, 200'000, kBeyondYearOne, -5})
    {
        SCOPED_TRACE(days);
        settings.WriteString("MDB", "ImportDays", std::to_string(days));
        // Zero and negative settings turn the cache off, even for today's database.
        EXPECT_EQ(isCached(named(0)), days > 0);
        EXPECT_FALSE(isCached(named(-1)));
        // Neither name yields a day: one has no digits, and 2025 had no 29 February.
        EXPECT_FALSE(isCached("logbook.mdb"));
        EXPECT_FALSE(isCached("log20250229.mdb"));
        if (days == kBeyondYearOne)
        {
            // The oldest day that counts lies before any date that a name can spell.
            EXPECT_TRUE(isCached("log00010101.mdb"));
            EXPECT_TRUE(isCached(named(200'000)));
        }
        else if (days > 0)
        {
            // The limit itself is excluded: with 7, an age of 6 days is cached and one of 7 is
            // not.
            EXPECT_TRUE(isCached(named(days - 1)));
            EXPECT_FALSE(isCached(named(days)));
        }
    }
    // Leaves a setting with the same limit as when none is written.
    settings.WriteString("MDB", "ImportDays", "7");
    g_CacheFolder.clear();
}
} // namespace
