// Which side files a source offers, whom the selection asks for them, and what becomes of the replies.
#include "backup/selection/recording_source.h"
#include "backup/selection/side_file_queries.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/listed_cameras.h"

#include <gmock/gmock.h>

using sim::At;

namespace
{
KL_FileRecord Converted(NetFileEntry entry, uint32_t server = 0)
{
    const NetFileList reply{.data = &entry, .count = 1};
    return Load_Net_Files(server, 0, &reply).files.GetValueAt(0);
}
} // namespace

TEST(SideFiles, AReplyEntryBecomesARecordOfItsServer)
{
    const NetFileEntry entry{.state = FileState::NeverRecycle,
                             .kind = FileKind::ObjectIndex,
                             .daylightSaving = 1,
                             .camera = 7,
                             .flags = NetFileEntry::kFlag4,
                             .size = uint64_t{5} << 30,
                             .hostWord = 99,
                             .start = "20210409100000000",
                             .end = "20210409100500000",
                             .name = "a.dat",
                             .folder = "V:\\Index\\"};
    const KL_FileRecord record = Converted(entry, 42);
    EXPECT_EQ(record.Path(), "V:\\Index\\a.dat");
    EXPECT_EQ(record.Name(), "a.dat");
    EXPECT_EQ(record.Span(), (MediaSpan{At("2021-04-09 10:00"), At("2021-04-09 10:05")}));
    EXPECT_EQ(std::tuple(record.kind, record.camera, record.size, record.hostWord),
              std::tuple(FileKind::ObjectIndex, 7U, uint64_t{5} << 30, 99U));
    EXPECT_TRUE(record.Is_Never_Recycle() && record.Is_KLDST_File() && record.flags.remoteFlag4);
    EXPECT_EQ(std::pair(record.remote, record.owner), std::pair(1U, 42U));

    const KL_FileRecord local = Converted(entry);
    EXPECT_EQ(std::pair(local.remote, local.owner), std::pair(0U, 0U));
}

TEST(SideFiles, ATextThatDoesNotFitLeavesAFileWithoutAPath)
{
    const std::string longest(sizeof KL_FileRecord::path - 1, 'p');
    const std::string tooLong = longest + "q";
    const std::string longName(sizeof KL_FileRecord::name, 'n');
    EXPECT_EQ(Converted({.name = "a.mdb", .path = longest.c_str()}).Path(), longest);

    for (const NetFileEntry& entry : {NetFileEntry{.size = 1, .name = "a.mdb", .path = tooLong.c_str()},
                                      NetFileEntry{.size = 1, .name = "a.mdb", .folder = longest.c_str()},
                                      NetFileEntry{.size = 1, .name = longName.c_str(), .path = "V:\\a.mdb"}})
    {
        const KL_FileRecord record = Converted(entry);
        EXPECT_EQ(record.size, 1U) << "it is still listed";
        EXPECT_EQ(record.Path(), "");
    }
}

TEST(SideFiles, ObjectIndexesAreAskedOfTheCamerasOwnServerByItsOwnNumber)
{
    sim::Simulation system;
    sim::Recorder& remote = system.AddRecorder();
    const ListedCameras cameras;
    cameras.Add(remote, 5);
    cameras.AddWithoutDatabases();
    const MediaSpan span{At("2021-04-09 10:00"), At("2021-04-09 11:00")};
    const sim::Recording wanted = remote.AddObjectIndex(5, span.start);
    remote.AddObjectIndex(5, At("2021-04-09 12:00"));
    remote.AddObjectIndex(1, span.start);
    const sim::Recording hostsOwn = system.Local().AddObjectIndex(2, span.start);

    const KL_FileGroup group = ReCheckObjIdxFile(0, 0, span);
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.bytes, wanted.size);
    EXPECT_EQ(group.files.GetFirst()->Path(), wanted.path);
    EXPECT_EQ(group.files.GetFirst()->Get_Connection(), remote.Server());
    EXPECT_EQ(ReCheckObjIdxFile(1, 0, span).files.GetValueAt(0).Path(), hostsOwn.path);

    remote.faults->notReady = true;
    EXPECT_EQ(ReCheckObjIdxFile(0, 0, span).Count(), 0);
    EXPECT_THAT(system.Leaks(), testing::IsEmpty());
}

TEST(SideFiles, TheOpenCamerasDecideWhatIsOfferedAndWhoIsAsked)
{
    sim::Simulation system;
    sim::Recorder* const local = &system.Local();
    sim::Recorder* const gate = &system.AddRecorder();
    sim::Recorder* const yard = &system.AddRecorder({.address = "192.0.2.11"});
    const struct
    {
        std::vector<std::pair<sim::Recorder*, sim::Camera>> cameras;
        std::optional<uint32_t> server;
        bool databases;
        bool bookmarks;
    } cases[] = {
        {{}, 0, true, true},
        {{{local, {.type = 152}}, {local, {.type = 103}}}, 0, true, true},
        {{{local, {}}, {local, {.type = 152}}}, 0, false, false},
        {{{gate, {}}, {gate, {}}, {yard, {.type = 152, .opens = false}}}, gate->Server(), true, true},
        {{{nullptr, {}}, {gate, {}}}, gate->Server(), true, true},
        {{{gate, {}}, {yard, {}}, {yard, {}}}, std::nullopt, false, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        const ListedCameras cameras;
        for (const auto& [recorder, camera] : each.cameras)
            recorder ? cameras.Add(*recorder, g_VideoDatabases.GetCount() + 1, camera) : cameras.AddWithoutDatabases();

        BackupOptions options;
        EXPECT_EQ(SurveyRecordingSource(options), each.server);
        EXPECT_EQ(bool(options.databasesOffered), each.databases);
        EXPECT_EQ(bool(options.objectIndexOffered), each.databases);
        EXPECT_EQ(bool(options.bookmarksOffered), each.bookmarks);
    }
}
