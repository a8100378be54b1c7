// Copying and downloading through the exports, against the barest loops that move the same bytes.
#include "tests/bench/bench.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "simulator/host/driven_host.h"

namespace
{
constexpr uint64_t kKiB = 1 << 10;
constexpr uint64_t kMiB = 1 << 20;
constexpr int kRuns = 3;

/// Hears every call and keeps none, so that the host's own cost and memory stay out of the figures.
struct CountingHost final : IHostCallBack
{
    void OnDatabaseFilesCopied(char**, int) override {}
    void OnBackupStart(int, uint32_t) override {}
    void OnFileProgress(int, uint32_t, uint32_t, const char*) override { ++progressCalls; }
    void OnFileDone(BOOL) override {}
    void OnBackupDone(BOOL ok, uint32_t, uint32_t) override
    {
        saved = ok;
        SetEvent(done.Get());
    }
    void OnOperationBegin() override {}
    void OnOperationEnd() override {}
    int OnCommand(KL_CMD*) override { return FALSE; }

    size_t progressCalls = 0;
    bool saved = false;
    UniqueHandle done{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
};

/// A hundred to a day, as a recorder spreads them over folders.
std::vector<sim::Recording> AddClips(sim::Recorder& recorder, int count, uint64_t size, int camera = 1)
{
    constexpr int kPerDay = 100;
    std::vector<sim::Recording> clips(count);
    for (int i = 0; i < count; ++i)
    {
        const int minute = i % kPerDay;
        const std::string start = Format("2021-04-%02d %02d:%02d", 1 + i / kPerDay, minute / 60, minute % 60);
        clips[i] = recorder.Add({.camera = camera, .start = sim::At(start), .size = size});
    }
    return clips;
}

/// With the dialog on the screen, so that its painting counts.
double ModuleSeconds(sim::DrivenHost& host, sim::Recorder& recorder, const std::vector<sim::Recording>& clips)
{
    const TempFolder target;
    const std::vector<KL_FileRecord> records = recorder.Records(clips);
    CountingHost counter;
    Backup2CopyData data{.count = static_cast<int>(records.size()),
                         .targetFolder = target.Path().c_str(),
                         .records = records.data(),
                         .host = &counter};
    const sim::Module& dll = host.Dll();
    const double seconds = bench::Seconds([&] {
        constexpr DWORD kPatience = 300'000;
        host.ui.Run([&] {
            if (host.headers.Give(dll, Backup2Command::CopyDialogModeless, &data))
                ShowWindow(static_cast<const WindowObject*>(data.dialog)->handle, SW_SHOW);
        });
        WaitForSingleObject(counter.done.Get(), kPatience);
    });
    host.ui.Run([&] { dll.KelBackup_FreeObject(BackupObjectType::CopyDialog, &data.dialog); });
    bench::Require(counter.saved && counter.progressCalls >= clips.size(), "every file was saved and announced");
    return seconds;
}

template <typename Transfer>
double BareSeconds(const std::vector<sim::Recording>& clips, Transfer transfer)
{
    const TempFolder target;
    for (const sim::Recording& clip : clips)
        CreateFolders(path::FolderOf(target / clip.relativePath));
    return bench::Seconds([&] {
        for (const sim::Recording& clip : clips)
            bench::Require(transfer(clip.file, target / clip.relativePath), "the bare loop works");
    });
}

bool CopyWhole(const std::string& from, const std::string& to)
{
    return CopyFileA(from.c_str(), to.c_str(), FALSE);
}

bool ReadAndWrite(const std::string& from, const std::string& to)
{
    const UniqueHandle source(CreateFileA(from.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const UniqueHandle copy(CreateFileA(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    char chunk[5120];
    for (DWORD length = 0; ReadFile(source.Get(), chunk, sizeof chunk, &length, nullptr);)
        if (length == 0 || !WriteFile(copy.Get(), chunk, length, &length, nullptr))
            break;
    return source && copy && GetFileSize(source.Get(), nullptr) == GetFileSize(copy.Get(), nullptr);
}

/// In turns, so that other work on the machine weighs on both alike.
std::pair<double, double> BestOfEach(const std::function<double()>& first, const std::function<double()>& second)
{
    std::pair best{first(), second()};
    for (int run = 1; run < kRuns; ++run)
        best = {std::min(best.first, first()), std::min(best.second, second())};
    return best;
}

void CheckAgainstCopyFile(const std::string& what, int count, uint64_t size, double limit)
{
    sim::DrivenHost host;
    const auto clips = AddClips(host.local, count, size);
    const auto [module, bare] = BestOfEach([&] { return ModuleSeconds(host, host.local, clips); },
                                           [&] { return BareSeconds(clips, CopyWhole); });
    bench::CheckRatio(what + " against a bare CopyFileA loop", module, bare, limit);
}
} // namespace

BENCH(CopyLargeClips)
{
    CheckAgainstCopyFile("60 clips of 32 MiB", 60, 32 * kMiB, 1.3);
}

BENCH(CopySmallClips)
{
    CheckAgainstCopyFile("1,400 clips of 64 KiB", 1400, 64 * kKiB, 3);
}

BENCH(CopyGrowsLinearly)
{
    sim::DrivenHost host;
    constexpr int kFactor = 10;
    const auto many = AddClips(host.local, 3000, 4 * kKiB);
    const std::vector few(many.begin(), many.begin() + std::ssize(many) / kFactor);
    // A mean over as long a time: one short run can fall into a quiet moment of the machine, and a long one cannot.
    const auto meanOfFew = [&] {
        double seconds = 0;
        for (int run = 0; run < kFactor; ++run)
            seconds += ModuleSeconds(host, host.local, few);
        return seconds / kFactor;
    };
    const auto [manySeconds, fewSeconds] = BestOfEach([&] { return ModuleSeconds(host, host.local, many); }, meanOfFew);
    bench::CheckRatio("3,000 clips against 300", manySeconds, fewSeconds, 12);
}

BENCH(CopyMemoryIsFlat)
{
    sim::DrivenHost host;
    sim::Recorder* const recorders[] = {
        &host.local, &host.system.AddRecorder(),
        &host.system.AddRecorder({.address = "192.0.2.11", .version = sim::kChunkingVersion})};
    const auto copyOnEveryRoute = [&](uint64_t size, int camera) {
        for (sim::Recorder* recorder : recorders)
            ModuleSeconds(host, *recorder, AddClips(*recorder, 1, size, camera));
        return bench::PeakMegabytes();
    };
    const double small = copyOnEveryRoute(4 * kMiB, 1);
    bench::CheckMegabytes("more memory for a clip of 512 MiB than for one of 4 MiB",
                          copyOnEveryRoute(512 * kMiB, 2) - small, 2);
}

BENCH(CopyDownloadRoutes)
{
    for (const uint32_t version : {sim::kChunkingVersion, sim::kPushingVersion})
    {
        sim::DrivenHost host;
        sim::Recorder& remote = host.system.AddRecorder({.version = version});
        const auto clips = AddClips(remote, 8, 32 * kMiB);
        const auto [module, bare] = BestOfEach([&] { return ModuleSeconds(host, remote, clips); },
                                               [&] { return BareSeconds(clips, ReadAndWrite); });
        bench::ReportRatio(Format("8 clips of 32 MiB, %s, against a bare read-and-write loop",
                                  version == sim::kPushingVersion ? "pushed" : "in chunks"),
                           module, bare);
    }
}
