/*
 * Checks FindRecordings, which gathers one camera's video and audio clips that touch a time span.
 * It reads them from the camera's databases or, if the camera has none, asks the host through its
 * callback. The tests vary clip times, states, purposes and host versions, and use the noted calls
 * to see which days and times were loaded.
 */
#include "host/camera_search.h"
#include "simulator/support/import_patch.h"
#include "tests/host/scripted_host.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kDayBefore = "20210408";
constexpr std::string_view kDayAfter = "20210410";

class CameraSearch : public ScriptedCameras
{
protected:
    // A search without a result looks here like one that found nothing; the test of a stopped
    // search therefore calls FindRecordings itself.
    CameraRecordings Find(ServerAccess purpose = ServerAccess::Backup, int camera = 0, int version = 3)
    {
        return FindRecordings(camera, span, purpose, host.Callback(version)).value_or(CameraRecordings());
    }

    MediaSpan span = Between(At("100000"), At("110000"));
};

TEST_F(CameraSearch, Boundaries)
{
    // The clips that begin early all claim to reach the span, so that only their names can drop them.
    const std::string reaching = At("100001");
    // Clips of the span's own day are measured from its start: 10:00:00 less 300,001 ms is
    // 09:54:59.999. Those of the day before are measured from midnight, which makes the limit
    // 23:54:59.999, and they must reach the span too.
    const struct
    {
        const char* what;
        std::string start;
        std::string end; // empty: the times cannot be loaded
        // Among clips that start within the span, states 1, 4 and 7 are listed and 0, 5 and 6 are
        // not. A clip of the day before that reaches the span is listed even in state 6.
        uint32_t state;
        bool listed;
    } cases[] = {
        {"300,001 ms before the start", At("095459999"), reaching, 1, true},
        {"300,002 ms before the start", At("095459998"), reaching, 1, false},
        {"ends on the start", At("095900"), At("100000"), 1, true},
        {"ends 1 ms before the start", At("095900"), At("095959999"), 1, false},
        {"before the start, no times", At("095900"), "", 1, false},
        {"on the start, no times needed", At("100000"), "", 1, true},
        {"on the end, no times needed", At("110000"), "", 1, true},
        {"1 ms after the end", At("110000001"), At("110100"), 1, false},
        {"the day before, 300,001 ms before midnight", At("235459999", kDayBefore), reaching, 1, true},
        {"the day before, 300,002 ms before midnight", At("235459998", kDayBefore), reaching, 1, false},
        {"the day before, not reaching the span", At("235800", kDayBefore), At("000300"), 1, false},
        {"the day before, state 6", At("235800", kDayBefore), reaching, 6, true},
        {"the day after", At("000000", kDayAfter), At("000100", kDayAfter), 1, false},
        {"state 0", At("103000"), At("103100"), 0, false},
        {"state 4", At("103000"), At("103100"), 4, true},
        {"state 5", At("103000"), At("103100"), 5, false},
        {"state 6", At("103000"), At("103100"), 6, false},
        {"state 7", At("103000"), At("103100"), 7, true},
    };
    for (const auto& entry : cases)
    {
        video.parts[0] = {ClipRecord(entry.start, entry.end)};
        video.parts[0].GetFirst()->state = static_cast<FileState>(entry.state);
        // The part holds a single clip, so listed, read as 0 or 1, is also the expected count,
        // whatever the purpose.
        for (const ServerAccess purpose : {ServerAccess::Backup, ServerAccess::Deletion})
            EXPECT_EQ(Find(purpose).video.GetCount(), entry.listed) << entry.what;
    }
}

TEST_F(CameraSearch, APartEndsWithItsFirstClipPastTheSpanAndTimesAreLoadedOnlyAtTheEdges)
{
    // The camera's digits make a clip that starts on the span's end sort after it.
    KL_FileRecord onTheEnd = ClipRecord(At("110000"), At("110100"));
    CopyCut(onTheEnd.name, At("110000002"));
    video.parts[0] = {ClipRecord(At("000000", kDayAfter), ""), ClipRecord(At("103000"), At("103100")), onTheEnd,
                      ClipRecord(At("104000"), At("104100"))};
    video.parts[1] = {ClipRecord(At("101000"), At("101100"))};

    // By its name the clip 110000002 is past the end, so its times are loaded; they show a start
    // at 11:00:00 and it is listed. The part stops there, before 104000, but the next part is
    // still searched. The leading clip of the day after is left out without ending the part.
    EXPECT_THAT(NamesOf(Find().video), ElementsAre(At("103000"), At("110000002"), At("101000")));
    EXPECT_THAT(video.TakeCalls("Get_File_Times"), ElementsAre("Get_File_Times_Video " + At("110000002")));
    EXPECT_THAT(audio.TakeCalls("Open_Day"), ElementsAre("Open_Day 20210409 0"));

    // A span that reaches into the next day opens both days as one range.
    span.end.Add_Day(1);
    Find();
    EXPECT_THAT(audio.TakeCalls("Open_Day"), ElementsAre("Open_Day_Range 20210409 20210410 0"));
}

// Takes the place of KelNetOther_Command. The access value it accepts is the one a Backup search
// sends; a Deletion search is turned down.
BOOL WINAPI ServerSevenIsReadyForBackupOnly(NetOtherCommand command, NetBlock* block)
{
    return static_cast<int>(command) == 8 && block->server == 7 && static_cast<int>(block->access) == 0x10;
}

TEST_F(CameraSearch, AKindThatCannotBeSearchedLeavesTheOtherAndDoesNotAskTheHost)
{
    const ImportPatch server(GetModuleHandleA(nullptr), "KelNetOther_Command", ServerSevenIsReadyForBackupOnly);
    video.parts[0] = audio.parts[0] = {ClipRecord(At("103000"), At("103100"))};
    const auto counts = [](const CameraRecordings& found) {
        return std::pair(found.video.GetCount(), found.audio.GetCount());
    };

    video.server = 7;
    EXPECT_EQ(counts(Find(ServerAccess::Backup)), std::pair(1, 1));
    // The server refuses the video for deletion, which leaves the audio untouched.
    EXPECT_EQ(counts(Find(ServerAccess::Deletion)), std::pair(0, 1));
    video.opened = false;
    EXPECT_EQ(counts(Find()), std::pair(0, 1));
    g_VideoDatabases = {nullptr};
    EXPECT_EQ(counts(Find()), std::pair(0, 1));
    // Even with a null video entry the camera still has its audio database, so the host is not
    // asked.
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

TEST_F(CameraSearch, ACameraWithoutDatabasesIsAskedOfTheHost)
{
    const KL_FileRecord records[] = {ClipRecord(At("095900"), At("100100")), ClipRecord(At("095930"), ""),
                                     ClipRecord(At("103000"), ""), ClipRecord(At("120000"), At("120100"))};
    host.onCommand = [&](KL_CMD* record) {
        auto* question = RecordAs<KLBKCB_COMMAND_SELECTTIME_DATA>(record);
        // The host counts cameras from 1, so camera 5 of the search is 6 in the question.
        EXPECT_EQ(question->camera, 6);
        EXPECT_EQ(question->span, span);
        // Four audio records are announced but just the video pointer is filled in; the audio must
        // come out empty without being read.
        question->videoCount = question->audioCount = std::size(records);
        question->videoRecords = records;
        return 0;
    };

    // The first clip starts before the span and reaches into it, so a backup lists it and a
    // deletion does not. The second also starts early, but has no end to show that it reaches the
    // span.
    EXPECT_THAT(NamesOf(Find(ServerAccess::Backup, 5).video), ElementsAre(At("095900"), At("103000")));
    EXPECT_THAT(NamesOf(Find(ServerAccess::Deletion, 5).video), ElementsAre(At("103000")));
    EXPECT_THAT(NamesOf(Find(ServerAccess::Backup, 5).audio), IsEmpty());
    // A host of version 2 is not asked, so nothing is found.
    EXPECT_THAT(NamesOf(Find(ServerAccess::Backup, 5, 2).video), IsEmpty());
}

TEST_F(CameraSearch, AStoppedSearchHasNoResult)
{
    video.parts[0] = audio.parts[0] = {ClipRecord(At("103000"), ""), ClipRecord(At("104000"), "")};
    int entries = 0;
    EXPECT_FALSE(FindRecordings(0, span, ServerAccess::Deletion, {}, [&] { return ++entries > 3; }));
    // Three checks pass, for two video clips and the first audio clip. The fourth stops the search
    // before the second audio entry is fetched, and what was found so far is given up.
    EXPECT_THAT(audio.TakeCalls("Get_Entry "), ElementsAre("Get_Entry 0 0"));
}
} // namespace
