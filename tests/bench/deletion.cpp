// How the deletion's search grows with the database, and what its dialog adds to deleting files.
#include "resources/resource.h"
#include "simulator/host/driven_host.h"
#include "tests/bench/bench.h"

namespace
{
constexpr int kRuns = 3;
constexpr UINT kEntriesRemoved = 4134;

MediaSpan Days()
{
    return {sim::At("2021-04-09 00:00"), sim::At("2021-04-11 00:00")};
}

sim::Clip ClipNumber(int number)
{
    sim::Clip clip{.start = Days().start, .milliseconds = 1000};
    clip.start.Add_Second(number);
    return clip;
}

/// From the first entry until the camera's row has its count: without the window's set-up, which would flatter the
/// ratio.
double SearchSeconds(int entries)
{
    sim::DrivenHost host;
    for (int number = 0; number < entries; ++number)
        host.local.AddEntry(ClipNumber(number));
    host.Dll().UseCameras(host.local);

    return bench::Best(kRuns, [&] {
        const auto hold = host.local.searches.HoldAfter(0);
        const auto command = host.Start(DeleteCommand::DeleteSpan, DeleteSpanData{Days()});
        const driver::Window dialog = driver::WaitForWindow("Delete");
        const driver::List cameras(dialog[IDC_CAMERA_LIST]);
        hold.WaitUntilReached();
        const double seconds = bench::Seconds([&] {
            hold.Release();
            driver::Await("the count", [&] { return cameras.Cell(0, 1) == std::to_string(entries) + " + 0"; });
        });
        dialog[IDCANCEL].Click();
        command.Result();
        return seconds;
    });
}
} // namespace

BENCH(DeletionSearch)
{
    bench::CheckRatio("searching 100,000 entries against 10,000", SearchSeconds(100'000), SearchSeconds(10'000), 12);
}

BENCH(DeletionOfFiles)
{
    constexpr int kFiles = 1000;
    constexpr DWORD kPause = 10;
    sim::DrivenHost host;
    const auto record = [&] {
        std::vector<sim::Recording> clips(kFiles);
        for (int number = 0; number < kFiles; ++number)
            clips[number] = host.local.Add(ClipNumber(number));
        return clips;
    };

    const std::vector<sim::Recording> clips = record();
    const double bare = bench::Seconds([&] {
        for (const sim::Recording& clip : clips)
        {
            DeleteFileA(clip.file.c_str());
            Sleep(kPause);
        }
    });

    record();
    host.Dll().UseCameras(host.local);
    const auto command = host.Start(DeleteCommand::DeleteSpan, DeleteSpanData{Days()});
    driver::WaitForWindow("Delete")[IDOK].Click();
    const driver::Box question = driver::WaitForBox();
    const double module = bench::Seconds([&] {
        question.Answer(IDYES);
        driver::Await("the end", [&] { return host.ui.Window().MessageIds().back() == kEntriesRemoved; });
    });
    driver::AnswerBox();

    bench::Require(command.Result() == 1 && host.local.ClipsOnDisk().empty(), "all files are deleted");
    bench::CheckRatio("deleting 1,000 files against a bare loop", module, bare, 1.3);
}
