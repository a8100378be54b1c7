// The local and the network deletion without their dialogs, on real files.
#include "deletion/local_deletion.h"
#include "deletion/network_deletion.h"
#include "host/shared_state.h"
#include "simulator/recorder/simulation.h"

#include <gmock/gmock.h>

namespace
{
using sim::At;
using sim::Recording;
using sim::RelativePaths;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

std::vector<std::string> Names(const FileList& records)
{
    std::vector<std::string> names;
    for (const KL_FileRecord& record : records)
        names.emplace_back(record.Name());
    return names;
}

class DeletionRoutesTest : public testing::Test
{
protected:
    ~DeletionRoutesTest() override
    {
        g_VideoDatabases.RemoveAll();
        g_AudioDatabases.RemoveAll();
    }

    static Recording Clip(sim::Recorder& recorder, int camera, int minute = 0)
    {
        KL_SystemTime start = At("2021-04-09 10:00");
        start.Add_Minute(minute);
        return recorder.Add({.camera = camera, .start = start});
    }

    /// Ticks the next row.
    void AddRow(KL_DatabaseObject* database, const std::vector<KL_FileRecord>& records)
    {
        CameraRecordings found;
        for (const KL_FileRecord& record : records)
            found.video.Add(record);
        m_info.cameras.push_back({g_VideoDatabases.Add(database), std::make_shared<CameraRecordings>(found)});
    }

    void AddRow(sim::Recorder& recorder, const std::vector<Recording>& clips)
    {
        AddRow(recorder.Video(clips.front().clip.camera), recorder.Records(clips));
    }

    static KL_FileRecord WithoutPath(KL_FileRecord record)
    {
        record.path[0] = '\0';
        return record;
    }

    LocalDeletion DeleteLocally() const
    {
        LocalDeletion deletion(m_info);
        while (!deletion.IsDone())
            deletion.DeleteNext();
        deletion.RemoveEntries();
        deletion.WriteLog();
        return deletion;
    }

    DeletionSummary DeleteRemotely() const
    {
        NetworkDeletion deletion(m_info);
        for (int row = 0; row < g_VideoDatabases.GetCount(); ++row)
            deletion.DeleteCamera(row);
        deletion.WriteLog({});
        return deletion.Summary();
    }

    /// Server, count and camera mask of each entry.
    auto Logged() const
    {
        std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> entries;
        for (const sim::LogEntry& entry : m_system.logEntries.Copy())
            entries.emplace_back(entry.server, entry.fileCount, entry.cameraMask);
        return entries;
    }

    sim::Simulation m_system;
    sim::Recorder& m_local = m_system.Local();
    sim::Recorder& m_remote = m_system.AddRecorder();
    KL_NetDeleteInfo m_info;
};

TEST_F(DeletionRoutesTest, LocalWorksFromTheEndAndRemovesOnlyTheEntriesOfWhatWent)
{
    const Recording first = Clip(m_local, 1, 0);
    AddRow(m_local, {first, Clip(m_local, 1, 1)});
    AddRow(m_local, {Clip(m_local, 2)});

    LocalDeletion deletion(m_info);
    deletion.DeleteNext();
    deletion.DeleteNext();
    deletion.RemoveEntries();

    EXPECT_THAT(m_local.ClipsOnDisk(), ElementsAre(first.relativePath));
    EXPECT_EQ(m_local.ClipsInDatabase(), m_local.ClipsOnDisk());
    EXPECT_EQ(deletion.DeletedCount(), 2);
    EXPECT_TRUE(deletion.Failed().IsEmpty());
}

TEST_F(DeletionRoutesTest, LocalRemovesTheEntryOfAGivenRecordWithoutDatabaseFromItsCamera)
{
    // Video and audio of one camera, then another camera: the entry is its camera's, not that of whatever follows.
    const Recording video = Clip(m_local, 1);
    KL_FileRecord ownerless = m_local.Record(video);
    ownerless.Set_Database(nullptr);
    AddRow(m_local.Video(1), {ownerless});
    const Recording audio = m_local.Add({.camera = 1, .start = video.clip.start, .kind = FileKind::Audio});
    m_info.cameras.back().found =
        std::make_shared<CameraRecordings>(CameraRecordings{{ownerless}, {m_local.Record(audio)}});
    g_AudioDatabases = {m_local.Audio(1)};
    AddRow(m_local, {Clip(m_local, 2)});

    EXPECT_EQ(DeleteLocally().DeletedCount(), 3);
    EXPECT_THAT(m_local.ClipsOnDisk(), IsEmpty());
    EXPECT_THAT(m_local.ClipsInDatabase(), IsEmpty());
}

TEST_F(DeletionRoutesTest, LocalFailsWhatIsMissingHeldOrWithoutPathAndLeavesItAsItWas)
{
    const Recording missing = Clip(m_local, 1, 0);
    const Recording held = Clip(m_local, 1, 1);
    const Recording readOnly = Clip(m_local, 1, 2);
    const Recording pathless = Clip(m_local, 2);
    AddRow(m_local, {missing, held, readOnly});
    AddRow(m_local.Video(2), {WithoutPath(m_local.Record(pathless))});
    m_local.SetCamera(2, {.givesPaths = false});
    DeleteFileA(missing.file.c_str());
    for (const Recording& clip : {held, readOnly})
        SetFileAttributesA(clip.file.c_str(), FILE_ATTRIBUTE_READONLY);
    const UniqueHandle player(
        CreateFileA(held.file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));

    EXPECT_THAT(Names(DeleteLocally().Failed()), ElementsAre(missing.name, held.name, pathless.name));
    EXPECT_EQ(m_local.ClipsOnDisk(), RelativePaths({held, pathless}));
    EXPECT_EQ(m_local.ClipsInDatabase(), RelativePaths({missing, held, pathless}));
    EXPECT_TRUE(GetFileAttributesA(held.file.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_THAT(Logged(), ElementsAre(FieldsAre(0, 1, 0b11)));
}

TEST_F(DeletionRoutesTest, LocalFailsAllOfARunWhoseEntriesTheDatabaseKeepsInPart)
{
    const Recording removed = Clip(m_local, 1, 0);
    const Recording kept = Clip(m_local, 1, 1);
    AddRow(m_local, {removed, kept});
    AddRow(m_local, {Clip(m_local, 2)});
    m_local.faults->onlyFile = kept.name;
    m_local.faults->refuseDeletion = true;

    const LocalDeletion deletion = DeleteLocally();
    EXPECT_EQ(deletion.DeletedCount(), 2);
    EXPECT_THAT(Names(deletion.Failed()), ElementsAre(removed.name, kept.name));
    EXPECT_THAT(m_local.ClipsOnDisk(), IsEmpty());
    EXPECT_THAT(m_local.ClipsInDatabase(), ElementsAre(kept.relativePath));
    EXPECT_THAT(Logged(), ElementsAre(FieldsAre(0, 2, 0b11)));
}

TEST_F(DeletionRoutesTest, LocalNeverTakesAPathThatIsNotALocalCamerasOwn)
{
    // Every one of these records names a file that does exist here.
    const Recording bystander = Clip(m_local, 1);
    KL_FileRecord ownerless = m_local.Record(bystander);
    ownerless.Set_Database(nullptr);
    KL_FileRecord ofConnection = ownerless;
    ofConnection.Set_Connection(m_remote.Server());
    // Of another camera than the second row's, whose own record of the file it would otherwise be.
    KL_FileRecord ofRemoteDatabase = ownerless;
    ofRemoteDatabase.Set_Database(m_remote.Video(3));
    AddRow(m_local.Video(1), {ofConnection, ofRemoteDatabase});
    AddRow(m_remote.Video(2), {ownerless});
    AddRow(nullptr, {ownerless});

    EXPECT_EQ(DeleteLocally().Failed().GetCount(), 4);
    EXPECT_TRUE(PathExists(bystander.file));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(DeletionRoutesTest, LocalLogsNoBitForACameraAbove64)
{
    while (g_VideoDatabases.GetCount() < 63)
        g_VideoDatabases.Add(nullptr);
    for (const int camera : {64, 65, 66})
        AddRow(m_local, {Clip(m_local, camera)});

    DeleteLocally();
    EXPECT_THAT(Logged(), ElementsAre(FieldsAre(0, 3, uint64_t{1} << 63)));
}

TEST_F(DeletionRoutesTest, NetworkLogsEachServerOnceInTheOrderOfItsFirstDeletion)
{
    sim::Recorder& other = m_system.AddRecorder({.address = "192.0.2.11"});
    AddRow(other, {Clip(other, 2, 0), Clip(other, 2, 1)});
    AddRow(m_remote, {Clip(m_remote, 65)});
    AddRow(other, {Clip(other, 5)});
    AddRow(m_local, {Clip(m_local, 1)});

    const DeletionSummary summary = DeleteRemotely();
    EXPECT_EQ(summary.deleted, 5u);
    EXPECT_TRUE(summary.failed.IsEmpty());
    EXPECT_THAT(Logged(), ElementsAre(FieldsAre(other.Server(), 3, 0x12), FieldsAre(m_remote.Server(), 1, 0),
                                      FieldsAre(0, 1, 0x1)));
    for (const sim::Recorder* recorder : {&other, &m_remote, &m_local})
    {
        EXPECT_THAT(recorder->ClipsOnDisk(), IsEmpty());
        EXPECT_THAT(recorder->ClipsInDatabase(), IsEmpty());
    }
}

TEST_F(DeletionRoutesTest, NetworkFailsAllOfAPartlyRefusedRequestAndWhatItCannotAskFor)
{
    const Recording taken = Clip(m_remote, 1, 0);
    const Recording refused = Clip(m_remote, 1, 1);
    const Recording pathless = Clip(m_remote, 2);
    const Recording suppliedByHost = Clip(m_remote, 3);
    AddRow(m_remote, {taken, refused});
    AddRow(m_remote.Video(2), {WithoutPath(m_remote.Record(pathless))});
    AddRow(nullptr, {m_remote.Record(suppliedByHost)});
    m_remote.SetCamera(2, {.givesPaths = false});
    m_remote.faults->onlyFile = refused.name;
    m_remote.faults->refuseDeletion = true;

    const DeletionSummary summary = DeleteRemotely();
    EXPECT_EQ(summary.deleted, 1u);
    EXPECT_THAT(Names(summary.failed), ElementsAre(taken.name, refused.name, pathless.name, suppliedByHost.name));
    EXPECT_EQ(m_remote.ClipsOnDisk(), RelativePaths({refused, pathless, suppliedByHost}));
    EXPECT_THAT(Logged(), ElementsAre(FieldsAre(m_remote.Server(), 1, 0x1)));
}
} // namespace
