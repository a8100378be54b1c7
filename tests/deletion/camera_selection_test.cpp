// What the deletion dialog counts and plans, whatever the order of ticks, span changes and search results.
#include "deletion/camera_selection.h"
#include "host/shared_state.h"
#include "simulator/recorder/clip.h"
#include "tests/support/scripted_database.h"

#include <gtest/gtest.h>

namespace
{
const MediaSpan kMorning{sim::At("2021-04-09 08:00"), sim::At("2021-04-09 12:00")};
const MediaSpan kEvening{sim::At("2021-04-09 18:00"), sim::At("2021-04-09 22:00")};

KL_FileRecord Record(uint64_t size, FileState state = FileState::Normal, bool daylightSaving = false)
{
    KL_FileRecord record;
    record.size = size;
    record.state = state;
    record.flags.daylightSaving = daylightSaving;
    return record;
}

class CameraSelectionTest : public testing::Test
{
protected:
    CameraSelectionTest() { m_selection.SetSpan(kMorning); }

    /// Each search finds one file. Returns the cameras in the order of their searches.
    std::vector<int> SearchAll()
    {
        std::vector<int> searched;
        while (const auto search = m_selection.TakeSearch())
        {
            EXPECT_EQ(search->span, m_selection.Span());
            EXPECT_TRUE(m_selection.Publish(*search, {{Record(1)}, {}}));
            searched.push_back(search->camera);
        }
        return searched;
    }

    std::optional<KL_NetDeleteInfo> Plan() const { return m_selection.Plan({}, 0); }

    CameraSelection m_selection;
};

TEST_F(CameraSelectionTest, OptionsAndKindDecideWhatCountsAndWhatGoes)
{
    constexpr uint64_t kHuge = uint64_t{5} << 32;
    const CameraRecordings found{{Record(kHuge), Record(1, FileState::NeverRecycle), Record(2, FileState::Normal, true),
                                  Record(4, FileState::NeverRecycle, true)},
                                 {Record(8), Record(16, FileState::Normal, true)}};
    m_selection.Give(3, found);
    m_selection.Give(4, found);
    m_selection.Tick(3);

    const struct
    {
        DeletionOptions options;
        int video;
        int audio;
        uint64_t bytes;
    } cases[] = {{{EventKind::All, false, false}, 1, 1, kHuge + 8},
                 {{EventKind::All, true, false}, 2, 1, kHuge + 9},
                 {{EventKind::All, false, true}, 2, 2, kHuge + 26},
                 {{EventKind::VideoOnly, true, true}, 4, 0, kHuge + 7},
                 {{EventKind::AudioOnly, true, false}, 0, 1, 8}};
    for (const auto& [options, video, audio, bytes] : cases)
    {
        const DeletionTotals totals = m_selection.Totals(options);
        EXPECT_EQ(std::tuple(totals.video, totals.audio, totals.bytes), std::tuple(video, audio, bytes));
        const CameraRecordings chosen = options.Choose(found);
        EXPECT_EQ(std::pair(chosen.video.GetCount(), chosen.audio.GetCount()), std::pair(video, audio));
    }
}

TEST_F(CameraSelectionTest, ThereIsNoPlanWhileASearchIsQueuedOrRunningOrNothingWouldGo)
{
    m_selection.Tick(5);
    SearchAll();
    m_selection.Tick(2);
    EXPECT_FALSE(Plan());
    const CameraSelection::Search last = m_selection.TakeSearch().value();
    EXPECT_FALSE(Plan());

    m_selection.Publish(last, {});
    const KL_NetDeleteInfo plan = Plan().value();
    ASSERT_EQ(plan.cameras.size(), 2u);
    EXPECT_EQ(std::pair(plan.cameras[0].index, plan.cameras[1].index), std::pair(2, 5));

    m_selection.Untick(5);
    EXPECT_FALSE(Plan());
}

TEST_F(CameraSelectionTest, AResultIsDroppedOnceItsSpanHasChangedEvenIfItChangedBack)
{
    m_selection.Tick(0);
    const CameraSelection::Search search = m_selection.TakeSearch().value();
    m_selection.SetSpan(kEvening);
    m_selection.SetSpan(kMorning);

    EXPECT_TRUE(m_selection.IsStale(search));
    EXPECT_FALSE(m_selection.Publish(search, {{Record(1)}, {}}));
    EXPECT_EQ(m_selection.Totals({}).Files(), 0);
    EXPECT_EQ(SearchAll(), std::vector{0});
}

TEST_F(CameraSelectionTest, ATickSearchesOnlyACameraWhoseRecordingsAreNotOfThisSpan)
{
    m_selection.Tick(0);
    m_selection.Tick(1);
    SearchAll();
    m_selection.Untick(1);
    m_selection.Tick(1);
    EXPECT_FALSE(m_selection.IsBusy());

    m_selection.Untick(1);
    m_selection.SetSpan(kEvening);
    EXPECT_EQ(SearchAll(), std::vector{0});
    m_selection.Tick(1);
    EXPECT_EQ(SearchAll(), std::vector{1});
}

TEST_F(CameraSelectionTest, ARefreshSparesGivenRecordsAndVoidsAnEarlierPlan)
{
    m_selection.Give(0, {{Record(1), Record(1)}, {}});
    m_selection.TickAndRefresh(0);
    m_selection.TickAndRefresh(1);
    EXPECT_EQ(SearchAll(), std::vector{1});
    const std::optional<KL_NetDeleteInfo> plan = Plan();
    EXPECT_TRUE(plan && plan == Plan());

    m_selection.TickAndRefresh(1);
    EXPECT_EQ(SearchAll(), std::vector{1});
    EXPECT_EQ(m_selection.Totals({}).Files(), 3);
    EXPECT_FALSE(plan == Plan());
}

TEST_F(CameraSelectionTest, AFileIsCountedOnceHoweverOftenItIsListed)
{
    ScriptedDatabase shared;
    g_VideoDatabases = {&shared, &shared, nullptr};
    const auto named = [](std::string_view name, KL_DatabaseObject* database = nullptr, bool daylightSaving = false) {
        KL_FileRecord record = Record(1, FileState::Normal, daylightSaving);
        CopyCut(record.name, name);
        record.Set_Database(database);
        return record;
    };

    // A record without its database is its camera's; the case of a name does not matter, its kind and hour do.
    m_selection.Give(0, {{named("clip-a"), named("CLIP-A", &shared), named("clip-b"), named("clip-b", nullptr, true)},
                         {named("clip-a")}});
    m_selection.Give(1, {{named("clip-b"), named("clip-c")}, {}});
    m_selection.Give(2, {{named("clip-c")}, {}});
    for (const int camera : {0, 1, 2})
        m_selection.Tick(camera);

    const DeletionTotals totals = m_selection.Totals({EventKind::All, false, true});
    EXPECT_EQ(std::pair(totals.video, totals.audio), std::pair(5, 1));
    EXPECT_EQ(m_selection.Recordings(0)->video.GetCount(), 3);
    g_VideoDatabases.RemoveAll();
}
} // namespace
