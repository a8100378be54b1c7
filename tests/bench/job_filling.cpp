// Filling the backup job by points in time, through the exports.
#include "simulator/host/driven_host.h"
#include "tests/bench/bench.h"
#include "tests/support/scripted_database.h"

#include <cmath>

namespace
{
constexpr int kFewPoints = 2'000;
constexpr int kManyPoints = 20'000;
constexpr int kSecondsApart = 10;
constexpr int kRuns = 9;
constexpr double kLimit = 12;

/// Has a clip at whatever time it is asked for. It only copies that time, so the time measured is the module's.
class EndlessDatabase : public ScriptedDatabase
{
public:
    int clipsGiven = 0;

    BOOL Is_Opened() override { return FALSE; }
    uint32_t Get_Net_Connection() override { return 0; }
    BOOL Open_Day(uint32_t, uint32_t) override { return TRUE; }
    BOOL Open_Day_Range(uint32_t, uint32_t, uint32_t) override { return TRUE; }
    int Count_Files_From(uint32_t, const char*, uint32_t, uint32_t, uint32_t) override { return 1; }
    void Free_Files(KL_FileRecord**) override {}

    BOOL Get_Prev_File(uint32_t, uint32_t, const char* time, KL_FileRecord* record) override
    {
        *record = ClipRecord(time, time);
        return ++clipsGiven;
    }

    int Get_Files_In_Span(uint32_t, const char* start, const char*, KL_FileRecord** records, int) override
    {
        *records = &m_clip;
        return Get_Prev_File(0, 0, start, &m_clip) ? 1 : 0;
    }

private:
    KL_FileRecord m_clip;
};

double SecondsToFill(sim::DrivenHost& host, int pointCount, int pointsPerCommand)
{
    std::vector<SYSTEMTIME> points;
    for (KL_SystemTime time = sim::At("2021-04-09"); std::ssize(points) < pointCount; time.Add_Second(kSecondsApart))
        points.push_back(time);

    EndlessDatabase database;
    const sim::Module& dll = host.Dll();
    dll.KelBackup_SetDatabase(&database, &database, TRUE, TRUE);
    host.Give(BackupCommand::Prepare, BackupPrepareData());
    const double seconds = bench::Seconds([&] {
        for (int first = 0; first < pointCount; first += pointsPerCommand)
        {
            BackupAddByMaskData block{std::min(pointsPerCommand, pointCount - first), 1, &points[first]};
            host.headers.Give(dll, BackupCommand::AddDaysByMask, &block);
        }
    });
    bench::Require(database.clipsGiven == 2 * pointCount, "each point gave a video clip and an audio clip");
    host.Give(BackupCommand::Release);
    return seconds;
}

/// The seconds for the large job and for the small one.
std::pair<double, double> Measure(int pointsPerCommand)
{
    sim::DrivenHost host;
    // The small job is filled as often as makes the same work, so that both are as likely to be disturbed.
    constexpr int kRepeats = kManyPoints / kFewPoints;
    double few = HUGE_VAL;
    double many = HUGE_VAL;
    for (int run = 0; run < kRuns; ++run)
    {
        double sum = 0;
        for (int repeat = 0; repeat < kRepeats; ++repeat)
            sum += SecondsToFill(host, kFewPoints, pointsPerCommand);
        few = std::min(few, sum / kRepeats);
        many = std::min(many, SecondsToFill(host, kManyPoints, pointsPerCommand));
    }
    return {many, few};
}
} // namespace

BENCH(JobFilling)
{
    const auto [many, few] = Measure(kManyPoints);
    bench::CheckRatio("20,000 ascending points against 2,000", many, few, kLimit);
    const auto [manyInSteps, fewInSteps] = Measure(10);
    bench::ReportRatio("the same, ten to a command", manyInSteps, fewInSteps);
}
