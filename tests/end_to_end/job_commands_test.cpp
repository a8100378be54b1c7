// Preparing a backup, and the commands that fill its job.
#include "foundation/folders.h"
#include "resources/resource.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/end_to_end.h"
#include "tests/support/scripted_database.h"

namespace
{
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Called back once from where a command waits for the host's database or for the server.
std::function<void()> g_interrupt;

void Interrupt()
{
    if (const std::function<void()> action = std::exchange(g_interrupt, nullptr))
        action();
}

struct InterruptedDatabase : ScriptedDatabase
{
    BOOL Open_Day(uint32_t day, uint32_t reserved) override
    {
        Interrupt();
        return ScriptedDatabase::Open_Day(day, reserved);
    }
};

BOOL WINAPI InterruptedFileStatus(const char* file, GET_FILEEX_INFO_LEVELS level, void* found)
{
    Interrupt();
    return GetFileAttributesExA(file, level, found);
}

class JobCommands : public EndToEnd
{
protected:
    int Prepare(int cameraCount) { return Give(BackupCommand::Prepare, BackupPrepareData{.cameraCount = cameraCount}); }
    int AddPoint(uint32_t mask) { return Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, mask, &point}); }

    /// Number and name of each object that the module created and has had load a day.
    std::vector<std::string> SearchedDatabases()
    {
        std::vector<std::string> searched;
        for (const KL_DatabaseObject* live : system.liveDatabases.Copy())
        {
            auto* database = const_cast<KL_DatabaseObject*>(live);
            uint32_t from = 0;
            uint32_t to = 0;
            char name[MAX_PATH] = {};
            database->Get_Day_Range(&from, &to);
            database->Get_Camera_Name(sizeof name, name);
            if (from != 0)
                searched.push_back(Format("%d %s", database->Get_Camera_No(), name));
        }
        return searched;
    }

    /// Given on the calling thread, without waiting for the host's.
    std::vector<int> ReleaseAndPrepare()
    {
        BackupPrepareData prepare{.createNoDatabases = TRUE};
        return {headers.Give(Dll(), BackupCommand::Release, nullptr),
                headers.Give(Dll(), BackupCommand::Prepare, &prepare)};
    }

    const SYSTEMTIME point = sim::At("2021-04-09 10:00:05");
};

TEST_F(JobCommands, PrepareCreatesDatabasesOnlyIntoEmptyLists)
{
    EXPECT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE}), 1);
    EXPECT_EQ(system.databaseRequests, 0);

    // A list for which nothing could be created stays empty, so that the next time fills it.
    system.settings->failCreations = {1, 2, 3, 4};
    EXPECT_EQ(Prepare(2), 1);
    EXPECT_EQ(Prepare(0), 1);
    EXPECT_EQ(system.liveDatabases->size(), 256u);

    EXPECT_EQ(Give(BackupCommand::Release), 1);
    EXPECT_EQ(Prepare(0), 1);
    EXPECT_EQ(system.liveDatabases->size(), 256u);
}

TEST_F(JobCommands, ACameraWithoutAnObjectKeepsItsPlaceSoThatAudioStaysWithItsVideo)
{
    const std::string settings = g_WindowsFolder + "KelMulti.ini";
    WriteWholeFile(settings, "[Camera 3]\r\nNaming=Loading bay\r\n");
    local.SetCamera(3, {.name = "as recorded"});
    for (const int camera : {1, 2, 3})
        local.Add({.camera = camera, .start = sim::At("2021-04-09 10:00")});
    system.settings->failCreations = {2};
    EXPECT_EQ(Prepare(3), 1);
    DeleteFileA(settings.c_str());

    EXPECT_EQ(AddPoint(0b110), 1);
    EXPECT_THAT(SearchedDatabases(), UnorderedElementsAre("3 Loading bay", "3 as recorded"));
}

TEST_F(JobCommands, CamerasAreChosenByMaskOrListAndRemoteOnesGetTheirDaysBack)
{
    ScriptedDatabase cameras[33];
    for (ScriptedDatabase& camera : cameras)
        Dll().KelBackup_SetDatabase(&camera, nullptr, FALSE, TRUE);
    cameras[32].server = 7;
    cameras[32].firstDay = 20200101;
    Prepare(0);
    const auto queries = [&] {
        std::vector<std::string> made;
        for (size_t index = 0; index < std::size(cameras); ++index)
            for (const std::string& call : cameras[index].TakeCalls("Get_Prev_File"))
                made.push_back(std::to_string(index) + " " + call);
        return made;
    };

    EXPECT_EQ(AddPoint(0x80000001), 1);
    EXPECT_THAT(queries(),
                ElementsAre("0 Get_Prev_File 0 0 20210409100005000", "31 Get_Prev_File 0 0 20210409100005000"));

    const uint32_t indexes[] = {5, 4'000'000'000};
    const uint32_t ids[] = {77, 78};
    EXPECT_EQ(Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{2, 1, indexes, ids, &point}), 1);
    EXPECT_THAT(queries(), ElementsAre("5 Get_Prev_File 77 0 20210409100005000"));

    const uint32_t remote = 32;
    EXPECT_EQ(Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{1, 1, &remote, ids, &point}), 1);
    EXPECT_THAT(cameras[remote].TakeCalls("Open_Day"), ElementsAre("Open_Day 20210409 0", "Open_Day 20200101 0"));
    Shutdown();
}

TEST_F(JobCommands, ReleaseAndPrepareLeaveTheJobAloneWhileACommandFillsIt)
{
    InterruptedDatabase database;
    database.parts[0].Add(ClipRecord("20210409100000000", "20210409100959999"));
    Dll().KelBackup_SetDatabase(&database, nullptr, TRUE, TRUE);
    const sim::Recording clip = local.Add({.start = sim::At("2021-04-09 10:00")});
    const ImportPatch status(GetModuleHandleA((installation / "KLLQDServer.dll").c_str()), "GetFileAttributesExA",
                             InterruptedFileStatus);

    const uint32_t camera = 0;
    const struct
    {
        std::function<driver::RunningCall()> start;
        bool addsThePoint;
    } commands[] = {
        {[&] {
             return Start(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, 1, &point});
         },
         true},
        {[&] {
             return Start(BackupCommand::AddDaysByCameraList, BackupAddByListData{1, 1, &camera, &camera, &point});
         },
         true},
        {[&] {
             return Start(BackupCommand::AddFile, BackupAddFileData{BackupAddFileData::Type::Video, clip.file.c_str()});
         },
         false},
    };
    for (const auto& command : commands)
        for (const bool nested : {true, false})
        {
            SCOPED_TRACE(Format("command %d, %s", static_cast<int>(&command - commands), nested ? "nested" : "beside"));
            ASSERT_EQ(Prepare(0), 1);
            std::vector<int> answers;
            if (nested)
            {
                g_interrupt = [&] { answers = ReleaseAndPrepare(); };
                EXPECT_EQ(command.start().Result(), 1);
            }
            else
            {
                const UniqueHandle inside(CreateEventA(nullptr, TRUE, FALSE, nullptr));
                const UniqueHandle goOn(CreateEventA(nullptr, TRUE, FALSE, nullptr));
                g_interrupt = [&] { SignalObjectAndWait(inside.Get(), goOn.Get(), kDeadline, FALSE); };
                const driver::RunningCall running = command.start();
                ASSERT_EQ(WaitForSingleObject(inside.Get(), kDeadline), WAIT_OBJECT_0);
                answers = ReleaseAndPrepare();
                SetEvent(goOn.Get());
                EXPECT_EQ(running.Result(), 1);
            }
            EXPECT_THAT(answers, ElementsAre(0, 0));

            // The job is the one that the command filled: it holds the clip, and needs no search for it.
            database.TakeCalls("Get_Prev_File");
            EXPECT_EQ(AddPoint(1), 1);
            EXPECT_EQ(database.TakeCalls("Get_Prev_File").empty(), command.addsThePoint);
            EXPECT_EQ(Give(BackupCommand::Release), 1);
        }
}

TEST_F(JobCommands, ADatabaseFileKeepsItsWholeNameOnTheMedium)
{
    const std::string name = "Event20210409000000000.mdb";
    const TempFolder source;
    const std::string file = source / name;
    WriteWholeFile(file, "events");
    WriteWholeFile(installation / "KelLan.ini", "[KLBackupDll]\r\nLastHDBackupPath=" + target.Path() + "\r\n");
    Prepare(1);
    ASSERT_EQ(Give(BackupCommand::AddFile, BackupAddFileData{BackupAddFileData::Type::EventDatabase, file.c_str()}), 1);

    const auto backup = Start(BackupCommand::RunSchedule, BackupRunData{.span = {point, point}});
    driver::WaitForWindowWith(IDC_TARGET_FOLDER)[IDOK].Click();
    driver::Await("the copy", [&] {
        return testing::Value(FilesBelow(target.Path()), testing::Contains(testing::EndsWith(name)));
    });
}

TEST_F(JobCommands, APointFindsTheClipThatBeginsSecondsLaterOnTheNextDayOrYear)
{
    const std::pair<const char*, const char*> gaps[] = {
        {"2021-04-09 10:59:58", "2021-04-09 11:00:01"},
        {"2021-04-09 23:59:58", "2021-04-10 00:00:01"},
        {"2021-12-31 23:59:58", "2022-01-01 00:00:01"},
    };
    std::vector<SYSTEMTIME> points;
    for (const auto& [before, clip] : gaps)
    {
        local.Add({.start = sim::At(clip)});
        points.push_back(sim::At(before));
    }
    Prepare(1);
    ASSERT_EQ(Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{3, 1, points.data()}), 1);

    // The job's span is given the wrong way round.
    const auto backup = Start(BackupCommand::RunSchedule, BackupRunData{.span = {points.back(), points.front()}});
    const driver::Window dialog = driver::WaitForWindowWith(IDC_TIME_FRAME_TREE);
    EXPECT_THAT(driver::Tree(dialog[IDC_TIME_FRAME_TREE]).Items(),
                ElementsAre("4/9/2021 10:59:58 ~ 12/31/2021 23:59:58", testing::StartsWith("  Camera 1 : 3 Files")));
    dialog[IDCANCEL].Click();
}

TEST_F(JobCommands, TheyFailWithoutAJobAPointerOrAFile)
{
    using Type = BackupAddFileData::Type;
    const sim::Recording clip = local.Add({.start = sim::At("2021-04-09 10:00")});
    const BackupAddFileData file{Type::Video, clip.file.c_str()};
    const uint32_t zero = 0;
    const auto succeeding = [&] {
        return Give(BackupCommand::AddFile, file) + AddPoint(1) +
               Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{1, 1, &zero, &zero, &point});
    };
    EXPECT_EQ(succeeding(), 0);
    Prepare(1);
    EXPECT_EQ(succeeding(), 3);

    const std::string missing = clip.file + ".avi";
    EXPECT_EQ(Give(BackupCommand::AddFile, BackupAddFileData{Type::Video, missing.c_str()}), 0);
    EXPECT_EQ(Give(BackupCommand::AddFile, BackupAddFileData{Type::Video, nullptr}), 0);
    EXPECT_EQ(Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, 1, nullptr}), 0);
    EXPECT_EQ(Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{-1, 1, nullptr}), 1);
    EXPECT_EQ(Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{1, 1, nullptr, &zero, &point}), 0);
    EXPECT_EQ(Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{1, 1, &zero, nullptr, &point}), 0);

    Give(BackupCommand::Release);
    EXPECT_EQ(succeeding(), 0);
}
} // namespace
