// The time selection over large archives: from the command that opens it until the frame stands in the Backup dialog.
#include "resources/resource.h"
#include "simulator/host/driven_host.h"
#include "tests/bench/bench.h"

namespace
{
constexpr int kCameras = 32;

double SecondsToSelect(int clips)
{
    const MediaSpan day{sim::At("2021-04-09 00:00"), sim::At("2021-04-09 23:59:59")};
    constexpr int kSecondsApart = 20;
    sim::DrivenHost host;
    for (int i = 0; i < clips; ++i)
    {
        KL_SystemTime start = day.start;
        start.Add_Second(i / kCameras * kSecondsApart);
        host.local.AddEntry({.camera = i % kCameras + 1, .start = start, .size = 1000});
    }
    host.Dll().UseCameras(host.local);
    host.Give(BackupCommand::Prepare, BackupPrepareData{.createNoDatabases = TRUE});

    std::optional<driver::RunningCall> command;
    return bench::Seconds([&] {
        command.emplace(host.Start(BackupCommand::DoModalDays, BackupDaysData{.span = day}));
        const driver::Window selection = driver::WaitForWindow("Select Backup Time");
        const driver::Tree frames(driver::Window(GetWindow(selection.Handle(), GW_OWNER))[IDC_TIME_FRAME_TREE]);
        selection[IDC_SEARCH_STATUS].WaitForText("Search End");
        bench::Require(selection[IDC_TOTAL_COUNT].Text() == std::to_string(clips), "every clip is found");
        selection[IDOK].Click();
        selection.WaitUntilClosed();
        frames.Settle();
        bench::Require(frames.Items().size() == 1 + kCameras, "every camera is in the frame");
    });
}
} // namespace

BENCH(SelectingGrowsLinearly)
{
    constexpr int kRuns = 3;
    const double few = bench::Best(kRuns, [] { return SecondsToSelect(10'000); });
    const double many = bench::Best(kRuns, [] { return SecondsToSelect(100'000); });
    bench::CheckRatio("selecting and committing 100,000 clips against 10,000", many, few, 12);
    bench::CheckMegabytes("peak memory", bench::PeakMegabytes(), 300);
}
