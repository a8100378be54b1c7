// What the module makes of the host's database objects: day ranges, the number of cameras, and their labels.
#include "host/camera_label.h"
#include "tests/host/scripted_host.h"

namespace
{
using testing::ElementsAreArray;

using Cameras = ScriptedCameras;

TEST_F(Cameras, DaysAreRestoredOnlyWhenTheLastObjectIsRemote)
{
    const struct
    {
        // Video stays on server 7 while audio varies. With audio on server 0 neither is reopened,
        // not even the remote video database, because audio comes last.
        uint32_t audioServer;
        uint32_t from;
        // Zero here means a single day, reopened with Open_Day; zero in from as well means that no
        // day was open and nothing is restored.
        uint32_t to;
        std::vector<std::string> restored;
    } cases[] = {
        {7, 20210401, 20210403, {"Open_Day_Range 20210401 20210403 0"}},
        {7, 20210401, 0, {"Open_Day 20210401 0"}},
        {7, 0, 0, {}},
        {0, 20210401, 20210403, {}},
    };
    g_VideoFocusDates = g_AudioFocusDates = {DayRange()};
    video.server = 7;
    for (const auto& entry : cases)
    {
        audio.server = entry.audioServer;
        video.firstDay = audio.firstDay = entry.from;
        video.lastDay = audio.lastDay = entry.to;
        {
            const DatabaseFocusGuard focus;
            // Stands for work that moves to another day while the guard lives. The guard must
            // reopen the days it noted when it was made, not the ones it finds when it goes out of
            // scope.
            video.firstDay = audio.firstDay = 19990101;
        }
        EXPECT_THAT(video.TakeCalls("Open_Day"), ElementsAreArray(entry.restored));
        EXPECT_THAT(audio.TakeCalls("Open_Day"), ElementsAreArray(entry.restored));
    }
}

TEST_F(Cameras, TheListEndsWithTheLastOpenVideoDatabaseAndThenStaysAsItIs)
{
    ScriptedDatabase closed;
    closed.opened = false;
    g_VideoDatabases = {&closed, nullptr};
    EXPECT_EQ(ListedCameraCount(), 0);
    g_VideoDatabases = {&video, nullptr, &video, &closed, nullptr};
    // The last open database is at position 2, so the count is 3. The null entry before it counts,
    // the closed and null ones after it do not.
    EXPECT_EQ(ListedCameraCount(), 3);
    closed.opened = true;
    // The database at position 3 is open now, which would make 4, but the count once found is
    // kept. The earlier answer of 0 was not kept.
    EXPECT_EQ(ListedCameraCount(), 3);
}

TEST_F(Cameras, LabelsFromADatabase)
{
    const struct
    {
        bool opened;
        uint32_t server;
        const char* cameraName;
        const char* hostName;
        // An open database on server 0 shows no host name, while a closed one shows it even there.
        // LOCAL is left out like an empty name.
        const char* label;
    } cases[] = {
        {true, 0, "Gate", "Recorder", "Gate"},
        {false, 0, "Gate", "", "Camera 3"},
        {true, 7, "Gate", "Recorder", "Recorder - Gate"},
        {true, 7, "Gate", "LOCAL", "Gate"},
        {false, 0, "Gate", "Recorder", "Recorder - Camera 3"},
    };
    video.number = 3;
    for (const auto& entry : cases)
    {
        video.opened = entry.opened;
        video.server = entry.server;
        video.cameraName = entry.cameraName;
        video.hostName = entry.hostName;
        // The number passed is 1 but the database's own is 3, and the label Camera 3 shows which
        // one is used.
        EXPECT_EQ(MakeCameraLabel(&video, "Camera", 1).label, entry.label);
    }
}

TEST_F(Cameras, LabelsFromTheHostCountOnlyWhenItTookTheRecord)
{
    // The callback fills in both names whatever it answers, so with 0 they are present in the
    // record and still must not be used.
    int answer = 1;
    host.onCommand = [&](KL_CMD* record) {
        auto* names = RecordAs<KLBKCB_COMMAND_GETCAMNAME_DATA>(record);
        CopyCut(names->cameraName, Format("Door %d", names->camera));
        CopyCut(names->hostName, "Recorder");
        return answer;
    };
    EXPECT_EQ(MakeCameraLabel(nullptr, "Camera", 5, host.Callback()).label, "Recorder - Door 5");
    EXPECT_EQ(MakeCameraLabel(nullptr, "Camera", 5, host.Callback(2)).label, "Camera 5");
    answer = 0;
    EXPECT_EQ(MakeCameraLabel(nullptr, "Camera", 5, host.Callback()).label, "Camera 5");
}

TEST(ServerPrefix, IsTheServerOfANetworkFolder)
{
    // The result keeps the leading backslashes and the one after the server's name, so a path can
    // be appended directly.
    EXPECT_EQ(ServerPrefixOf(R"(\\recorder\share\bin\)"), R"(\\recorder\)");
    EXPECT_EQ(ServerPrefixOf(R"(C:\recorder\)"), "");
}
} // namespace
