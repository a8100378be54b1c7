// The way from an export to its handler.
#include "tests/end_to_end/end_to_end.h"
#include "tests/support/scripted_database.h"

namespace
{
using testing::ElementsAre;

using Dispatch = EndToEnd;

// Loading the module may write trace lines of its own. Dll() and the first Take() get those out of
// the way, because ElementsAre below demands exactly three lines in the order of the calls.
TEST_F(Dispatch, AnUnknownIdIsLoggedAndFails)
{
    Dll();
    trace.Take();
    EXPECT_EQ(Give(BackupCommand{9}), 0);
    EXPECT_EQ(Give(Backup2Command{3}), 0);
    EXPECT_EQ(Give(DeleteCommand{5}), 0);
    EXPECT_THAT(trace.Take(), ElementsAre("$$$ [ 235-BackupDll ] KelBackup_Command2 - Lookup Fail ( CmdID : 9 ).\n",
                                          "$$$ [ 235-BackupDll ] KelBackup2_Command2 - Lookup Fail ( CmdID : 3 ).\n",
                                          "$$$ [ 235-BackupDll ] KelDelete_Command2 - Lookup Fail ( CmdID : 5 ).\n"));
}

TEST_F(Dispatch, ANullRecordIsNoHeaderAndNoBlock)
{
    // With a job prepared, a 0 from the calls below comes from the null record and not from a job
    // that was never begun.
    ASSERT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE}), 1);
    for (const uint32_t id : {0, 1, 2, 3, 4, 5, 6, 15, 16, 18})
        EXPECT_EQ(Dll().KelBackup_Command(BackupCommand{id}, nullptr), 0u) << id;
    for (const uint32_t id : {0, 1, 2})
        EXPECT_EQ(Dll().KelBackup2_Command1(Backup2Command{id}, nullptr), 0u) << id;
    for (const uint32_t id : {0, 1, 2, 3, 4})
        EXPECT_EQ(Dll().KelDelete_Command(DeleteCommand{id}, nullptr), 0u) << id;
    // Unlike the ids above, this command answers 1 without a block. The concurrency test further
    // down uses it as a command that succeeds and ends at once.
    EXPECT_EQ(Dll().KelBackup_Command(BackupCommand::GetDiskFreeSpace, nullptr), 1u);
}

TEST_F(Dispatch, ABlockThatCountsRecordsWithoutCarryingThemFailsWithoutAWindow)
{
    const sim::Recording clip = local.Add({.camera = 1, .start = sim::At("2021-04-09 10:00")});
    const KL_FileRecord record = local.Record(clip);
    Dll().UseCameras(local);
    ASSERT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE}), 1);

    // One audio record is counted, but its pointer stays null while the video record is valid. The
    // whole block has to fail, and before a dialog opens, since nobody here would answer one.
    EXPECT_EQ(
        Give(BackupCommand::DoModalEasy, BackupEasyData{.videoCount = 1, .audioCount = 1, .videoRecords = &record}), 0);
    EXPECT_EQ(Give(DeleteCommand::DeleteChannel, DeleteChannelData{FALSE, 0, 1, 1, &record, nullptr}), 0);
    EXPECT_EQ(Give(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, 0, 1, nullptr}), 0);
    // A refused deletion must not have started on the valid record either: the clip is still the
    // only one on disk.
    EXPECT_EQ(local.ClipsOnDisk(), sim::RelativePaths({clip}));
}

TEST_F(Dispatch, FreeSpaceGoesIntoTheBlockBehindTheHeader)
{
    // 8 << 20 is 8,388,608 bytes, the free space expected of the simulated drive S:.
    constexpr uint64_t kSmallDriveBytes = 8 << 20;
    struct
    {
        Backup_Basic header;
        BackupFreeSpaceData data{.path = "S:\\"};
    } record;
    EXPECT_EQ(Dll().KelBackup_Command(BackupCommand::GetDiskFreeSpace, &record), 1u);
    EXPECT_EQ(record.data.freeBytes, kSmallDriveBytes);

    // The block still holds 8,388,608 from the first call, so the 0 below shows that the call
    // wrote it. A null path still counts as success.
    record.data.path = nullptr;
    EXPECT_EQ(Dll().KelBackup_Command(BackupCommand::GetDiskFreeSpace, &record), 1u);
    EXPECT_EQ(record.data.freeBytes, 0u);
}

// The outer command stops inside Open_Day, where one command has already run nested within it. The
// test's thread then runs another beside it. Neither end may clear the busy state, which lasts
// until the outer command itself returns.
TEST_F(Dispatch, ANestedOrConcurrentCommandThatEndsLeavesTheModuleBusy)
{
    struct Interrupting : ScriptedDatabase
    {
        BOOL Open_Day(uint32_t, uint32_t) override { return interrupt(), FALSE; }
        std::function<void()> interrupt;
    } database;
    // Both events are manual-reset: once goOn is set, any further Open_Day call passes straight
    // through instead of blocking again.
    const UniqueHandle inside(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const UniqueHandle goOn(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const sim::Module& dll = Dll();
    database.interrupt = [&] {
        dll.KelBackup_Command(BackupCommand::GetDiskFreeSpace, nullptr);
        SignalObjectAndWait(inside.Get(), goOn.Get(), INFINITE, FALSE);
    };
    dll.KelBackup_SetDatabase(&database, nullptr, TRUE, TRUE);
    Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE});

    const SYSTEMTIME point = sim::At("2021-04-09 10:00");
    const auto outer = Start(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, 1, &point});
    // `inside` is signalled only after the nested command has returned, so the first check below
    // already covers the nested case.
    WaitForSingleObject(inside.Get(), INFINITE);
    EXPECT_EQ(dll.KelBackup_RunningBackupOrDelete(), 1);
    dll.KelBackup_Command(BackupCommand::GetDiskFreeSpace, nullptr);
    EXPECT_EQ(dll.KelBackup_RunningBackupOrDelete(), 1);

    SetEvent(goOn.Get());
    EXPECT_EQ(outer.Result(), 1);
    EXPECT_EQ(dll.KelBackup_RunningBackupOrDelete(), 0);
}

TEST_F(Dispatch, OnlyACopyDialogIsFreed)
{
    // The pointer leads to an int on the stack. Treating it as a dialog would corrupt memory, and
    // clearing it would show in the expectation.
    int other = 0;
    void* object = &other;
    Dll().KelBackup_FreeObject(BackupObjectType{2}, &object);
    EXPECT_EQ(object, &other);

    // A null object and a null address of one must both be put up with; the test passes by getting
    // through these calls.
    object = nullptr;
    Dll().KelBackup_FreeObject(BackupObjectType::CopyDialog, &object);
    Dll().KelBackup_FreeObject(BackupObjectType::CopyDialog, nullptr);
}
} // namespace
