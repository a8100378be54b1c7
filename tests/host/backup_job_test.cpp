/*
 * Fills a BackupJob from scripted databases and checks which clips land in its frame, under which
 * camera and in what order. FindVideoFileAt picks the clip for one moment, and AddPoints applies
 * such a choice to many moments and cameras and brings in the audio that overlaps the chosen
 * clips. AddClip and AddDatabaseFile take single records instead. The databases note the calls
 * made to them, so the tests also see which days are opened and freed.
 */
#include "host/backup_job.h"
#include "host/clip_lookup.h"
#include "tests/host/scripted_host.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// More than 32 bits can hold, so a byte total kept in 32 bits would show up as wrong.
constexpr uint64_t kFiveGiB = uint64_t{5} << 30;

class JobFilling : public ScriptedCameras
{
protected:
    // Gives the name of the chosen clip, or an empty text when no clip is near enough.
    static std::string ClipAt(const std::string& clock)
    {
        const std::optional<KL_FileRecord> clip = FindVideoFileAt(0, 0, KL_SystemTime(At(clock)));
        return clip ? std::string(clip->Name()) : "";
    }

    void AddPoints(std::initializer_list<const char*> clocks, std::vector<BackupJob::Camera> cameras = {{0, 0}})
    {
        std::vector<SYSTEMTIME> points;
        for (const char* clock : clocks)
            points.push_back(KL_SystemTime(At(clock)));
        job.AddPoints(points, cameras);
    }

    const FrameCamera& Camera(int position) const { return *job.Frame().cameras.GetAt(position); }

    BackupJob job;
};

TEST_F(JobFilling, APointTakesTheClipThatHoldsItOrTheNearerOneWithinFiveSeconds)
{
    const std::string first = At("100000");
    const std::string second = At("100502");
    const std::string third = At("100612");
    video.parts[0] = {ClipRecord(first, At("100459900")), ClipRecord(second, At("100600")),
                      ClipRecord(third, At("100700"))};
    // The gap between first and second runs from 10:04:59.900 to 10:05:02. At 10:05:00.950 both
    // are 1.050 s away and the later clip wins. At 10:06:06 the neighbours are 6 s away on both
    // sides, so there is none; one second later third is exactly 5 s away and is taken.
    const std::pair<const char*, std::string> cases[] = {
        {"095454999", ""},    {"095954999", ""},     {"095955", first},  {"100200", first},  {"100459900", first},
        {"100500500", first}, {"100500950", second}, {"100501", second}, {"100605", second}, {"100606", ""},
        {"100607", third},    {"100705", third},     {"100705001", ""},
    };
    for (const auto& [clock, clip] : cases)
        EXPECT_EQ(ClipAt(clock), clip) << clock;
}

TEST_F(JobFilling, AClipThatCannotBeUsedIsPassedOver)
{
    video.parts[0] = {ClipRecord(At("100000"), At("100500")), ClipRecord(At("100502"), At("100600"))};
    KL_FileRecord& holding = *video.parts[0].GetFirst();

    holding.state = static_cast<FileState>(6);
    // 10:04:59 lies inside the first clip, but that one is in state 6, so the second is taken,
    // which starts 3 s later.
    EXPECT_EQ(ClipAt("100459"), At("100502"));
    // An empty end means that the clip's times cannot be loaded, which rules it out as well.
    holding = ClipRecord(At("100000"), "");
    EXPECT_EQ(ClipAt("100459"), At("100502"));
    video.loadsDays = false;
    EXPECT_EQ(ClipAt("100530"), "");
}

TEST_F(JobFilling, TheFirstFiveMinutesOfADayLoadTheDayBeforeTooAndItsLastFiveSecondsTheDayAfter)
{
    ClipAt("000459999");
    ClipAt("000500");
    ClipAt("235954999");
    ClipAt("235955");
    // At 00:04:59.999 the day before is still loaded, at 00:05:00 no longer. The day after joins
    // at 23:59:55, from where a clip starting at midnight is 5 s away.
    EXPECT_THAT(video.TakeCalls("Open_Day"), ElementsAre("Open_Day_Range 20210408 20210409 0", "Open_Day 20210409 0",
                                                         "Open_Day 20210409 0", "Open_Day_Range 20210409 20210410 0"));
}

TEST_F(JobFilling, PointsInAnyOrderGiveEachClipOnceInOrderWithItsOwnCamerasAudio)
{
    video.parts[0] = {ClipRecord(At("100000"), At("100100"), kFiveGiB), ClipRecord(At("100200"), At("100300")),
                      ClipRecord(At("100400"), At("100500"))};
    audio.parts[0] = {ClipRecord(At("100030"), At("100230"), kFiveGiB), ClipRecord(At("100430"), At("100440")),
                      ClipRecord(At("110000"), At("110100"))};
    ScriptedDatabase silent;
    silent.parts[0] = {ClipRecord(At("100000"), At("100500"))};
    g_VideoDatabases = {&video, nullptr, &silent};

    // Camera 1 has a null database and -1 and 500 lie outside the list, so just 2 and 0 get an
    // entry, in the order given here.
    AddPoints({"100430", "100010", "100020"}, {{2, 22}, {1, 11}, {0, 7}, {-1, 0}, {500, 0}});
    // 10:02:10 adds a clip between the two found before, 10:00:10 repeats one and 12:00:00 finds
    // none.
    AddPoints({"100210", "100010", "120000"}, {{0, 7}});

    ASSERT_EQ(job.Frame().cameras.GetCount(), 2);
    EXPECT_EQ(Camera(0).key, 2);
    EXPECT_EQ(Camera(0).audio.Count(), 0);
    EXPECT_THAT(NamesOf(Camera(1).video.files), ElementsAre(At("100000"), At("100200"), At("100400")));
    // The first audio clip, 10:00:30 to 10:02:30, overlaps two of the video clips but is listed
    // once. The one at 11:00:00 overlaps none.
    EXPECT_THAT(NamesOf(Camera(1).audio.files), ElementsAre(At("100030"), At("100430")));
    EXPECT_EQ(Camera(1).video.bytes, kFiveGiB + 2);
    EXPECT_EQ(Camera(1).audio.bytes, kFiveGiB + 1);
    EXPECT_FALSE(Camera(1).video.files.GetFirst()->Is_Path_Empty());

    // The later points fell into the clip that was there already.
    EXPECT_THAT(silent.TakeCalls("Get_Prev_File"), ElementsAre("Get_Prev_File 22 0 " + At("100430")));
    const std::vector<std::string> audioCalls = audio.TakeCalls();
    EXPECT_THAT(audioCalls, testing::Contains("Get_Files_In_Span 7 " + At("100400") + " " + At("100500") + " 2"));
    // As many frees as opened days, so no loaded day is left behind.
    EXPECT_EQ(std::ranges::count(audioCalls, "Free_Files"), std::ranges::count(audioCalls, "Open_Day 20210409 0"));
}

TEST_F(JobFilling, SingleClipsGoToTheCameraInTheirNameOrUnderTheHostsName)
{
    // Same name as an ordinary clip, but from the hour that the clock change repeats. The flag
    // makes it a clip of its own, and adding it twice still gives one entry.
    KL_FileRecord repeatedHour = ClipRecord(At("020000012"), "");
    repeatedHour.flags.daylightSaving = true;

    job.AddClip(ClipRecord(At("030000012"), ""), FileKind::Video, nullptr);
    job.AddClip(ClipRecord(At("020000012"), ""), FileKind::Video, nullptr);
    job.AddClip(repeatedHour, FileKind::Video, nullptr);
    job.AddClip(repeatedHour, FileKind::Video, nullptr);
    job.AddClip(ClipRecord("Clip.wav", ""), FileKind::Audio, "A name of more than nineteen bytes");
    job.AddClip(ClipRecord("CLIP.WAV", ""), FileKind::Audio, "Again");

    ASSERT_EQ(job.Frame().cameras.GetCount(), 2);
    // The names end in 012, and the key is one less, since keys count from zero.
    EXPECT_EQ(Camera(0).key, 11);
    EXPECT_THAT(NamesOf(Camera(0).video.files), ElementsAre(At("030000012"), At("020000012"), At("020000012")));
    EXPECT_EQ(Camera(1).key, 1000);
    EXPECT_THAT(NamesOf(Camera(1).video.files), IsEmpty());
    ASSERT_EQ(Camera(1).audio.Count(), 1);
    EXPECT_EQ(Camera(1).audio.files.GetFirst()->kind, FileKind::NamedAudio);
    // The host's name is cut to 19 characters. The second file differs from the first only in
    // case, so it adds nothing and its name is not used.
    EXPECT_STREQ(Camera(1).audio.files.GetFirst()->start, "A name of more than");
}

TEST_F(JobFilling, DatabaseFilesOfOneTimeAreToldApartByTheirWholeNames)
{
    const KL_FileRecord record = ClipRecord(At("000000"), "");
    // The third name differs from the first only in case. It is accepted with true but gives no
    // second entry.
    for (const char* name : {"Event1.mdb", "Event1.ldb", "event1.MDB"})
        EXPECT_TRUE(job.AddDatabaseFile(record, name));
    EXPECT_FALSE(job.AddDatabaseFile(record, std::string(130, 'n')));

    EXPECT_THAT(NamesOf(job.Frame().databaseFiles.files), ElementsAre("Event1.mdb", "Event1.ldb"));
    EXPECT_EQ(job.Frame().databaseFiles.files.GetFirst()->kind, FileKind::EventDatabase);
}
} // namespace
