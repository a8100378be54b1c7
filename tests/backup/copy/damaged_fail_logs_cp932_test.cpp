// Resuming from fail logs that were damaged, or written to mislead. Whatever a log says, a resume writes only below the
// folder that it names, deletes nothing, leaves the server's files alone, and calls a run whole only when every file
// it resumed is. In the Japanese code page, where a backslash can be the second byte of a character.
#include "backup/copy/copy_engine.h"
#include "backup/copy/resumed_backup.h"
#include "backup/main/hard_disks.h"
#include "backup/medium/folder_layout.h"
#include "foundation/current_directory.h"
#include "foundation/path.h"
#include "simulator/recorder/simulation.h"
#include "tests/support/hostile_inputs.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>

using namespace testing;

namespace
{
constexpr uint64_t kClipSize = 60'000;
constexpr int kTriesPerBatch = 50;

class Observer final : public CopyObserver
{
public:
    Observer(Chance& chance, int files) : m_chance(chance), m_cancelAt(static_cast<int>(chance.Between(0, files * 2)))
    {
    }

    void OnFileStart(const FileStart& file) override
    {
        if (file.number == m_cancelAt)
            control.RequestCancel();
    }
    void OnFileProgress(uint64_t, uint64_t) override {}
    void OnFileDone(bool) override {}
    CancelChoice OnCancelRequest(bool) override
    {
        constexpr CancelChoice kChoices[] = {CancelChoice::GoOn, CancelChoice::KeepPartialFiles, CancelChoice::Discard};
        return m_chance.PickFrom(kChoices);
    }
    void OnRunEnd() override {}

    CopyControl control;

private:
    Chance& m_chance;
    int m_cancelAt;
};

/// A download that lost its connection in its second file, with its fail log. Each try damages the log, resumes, and
/// puts everything back.
class DamagedFailLogs : public TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // A relative folder in a log leads here, where it is seen.
        CreateFolders(world / "current\\");
        CreateFolders(target);
        m_current.emplace(world / "current\\");
        WriteWholeFile(world / "outside\\canary.avi", "not to be touched");

        const uint32_t version = GetParam() % 2 ? sim::kChunkingVersion : sim::kPushingVersion;
        sim::Recorder& remote = system.AddRecorder({.version = version});
        m_remote = &remote;
        CopyRun run;
        run.targetFolder = target;
        for (int minute = 0; minute < 3; ++minute)
        {
            const KL_SystemTime start = sim::At("2021-04-09 10:0" + std::to_string(minute));
            run.sources.Add(remote.Record(remote.Add({.camera = 2, .start = start, .size = kClipSize})));
        }
        remote.faults->loseConnectionAfter = kClipSize + kClipSize / 2;
        Chance none(0);
        Observer observer(none, 0);
        CopyEngine::Run(run, observer.control, observer);
        ASSERT_FALSE(run.Succeeded());
        ASSERT_TRUE(WriteFailLogFile(logPath, run.targetFolder, run.failedDownloads));
        m_log = ReadWholeFile(logPath);
        ASSERT_EQ(m_log.size(), kFailLogHeaderSize + 2 * kFailLogItemSize);

        m_world = ContentsBelow(world.Path());
        m_sources = ContentsBelow(remote.Folder());
        m_disks = ListHardDisks();
    }

    void TearDown() override
    {
        std::printf("%d fail logs: %d resumed, %d of them whole\n", m_tally.tries, m_tally.resumed, m_tally.whole);
        system.EndTransfers();
        m_current.reset();
        EXPECT_THAT(system.Leaks(), IsEmpty());
    }

    void Try(uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Chance chance(seed);
        WriteWholeFile(logPath, DamagedFailLog(m_log, kClipSize, chance));
        m_remote->Reconnect();
        *m_remote->faults.Lock() = {};

        ResumedBackup backup;
        ++m_tally.tries;
        if (backup.Load(logPath) && backup.TargetFolderExists() && backup.FindTargetDrive(m_disks) &&
            !backup.Reconnect() && !path::IsAbsolute(backup.TargetFolder()))
        {
            // Its files would go wherever the current directory happens to be.
            EXPECT_TRUE(backup.Sources().IsEmpty()) << "resumes into " << backup.TargetFolder();
            ExpectNoHarm({});
        }
        else if (!backup.Sources().IsEmpty())
        {
            CopyRun run;
            run.sources = backup.Sources();
            run.targetFolder = path::WithBackslash(backup.TargetFolder());
            run.resumeOffsets = backup.Offsets();
            if (chance.OneIn(3))
                m_remote->faults->loseConnectionAfter = chance.Between(0, kClipSize * 2);
            Observer observer(chance, run.sources.GetCount());
            CopyEngine::Run(run, observer.control, observer);
            system.EndTransfers();
            ExpectNoHarm(backup.TargetFolder());
            ++m_tally.resumed;
            if (run.Succeeded())
            {
                ++m_tally.whole;
                ExpectWhole(run);
            }
        }
        else
        {
            ExpectNoHarm({});
        }
        Restore();
    }

    /// Only what lies below the named folder, when that is a full path, may have been written.
    void ExpectNoHarm(const std::string& targetFolder) const
    {
        EXPECT_EQ(ContentsBelow(m_remote->Folder()), m_sources) << "a source has changed";
        const std::string writable = path::IsAbsolute(targetFolder) ? FullPath(targetFolder) : std::string();
        const FileContents now = ContentsBelow(world.Path());
        for (const auto& [file, contents] : m_world)
            EXPECT_TRUE(now.contains(file)) << file << " was deleted, for a target of " << targetFolder;
        for (const auto& [file, contents] : now)
        {
            const auto before = m_world.find(file);
            if (before == m_world.end() || before->second != contents)
            {
                EXPECT_TRUE(!writable.empty() && path::StartsWithNoCase(file, path::WithBackslash(writable)))
                    << file << " was written, for a target of " << targetFolder;
            }
        }
    }

    /// Each file that the run resumed holds what its server has.
    void ExpectWhole(const CopyRun& run) const
    {
        for (KL_FileRecord source : run.sources)
        {
            const std::string original = m_remote->RealPath(source.Path());
            KL_FileRecord destination;
            ASSERT_EQ(BuildBackupDestRecord(run.targetFolder, {}, source, destination), Placement::Placed);
            EXPECT_EQ(ReadWholeFile(destination.path), ReadWholeFile(original))
                << destination.path << " is said to be whole";
        }
    }

    void Restore() const { RestoreContents(world.Path(), m_world); }

    sim::Simulation system;
    TempFolder world;
    TempFolder logs;
    const std::string target = world / "target\\";
    const std::string logPath = logs / "damaged.lq";

private:
    struct Tally
    {
        int tries = 0;
        int resumed = 0;
        int whole = 0;
    };

    Tally m_tally;
    std::optional<ChangeCurrentDirectory> m_current;
    sim::Recorder* m_remote = nullptr;
    std::string m_log;
    FileContents m_world;
    FileContents m_sources;
    DeviceList m_disks;
};
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFailLogs, Range(0, BatchCount(2, 200)));

/// On both routes.
class FailLogsThatOnceMisled : public DamagedFailLogs
{
};
INSTANTIATE_TEST_SUITE_P(Routes, FailLogsThatOnceMisled, Values(0, 1));
} // namespace

TEST_P(DamagedFailLogs, LeadNoFileAstrayAndClaimNothingFalse)
{
    for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
        Try(seed);
}

TEST_P(FailLogsThatOnceMisled, StayMended)
{
    constexpr uint32_t kFound[] = {
        200, // a target folder of "C:", which was resumed into the root of drive C
    };
    for (const uint32_t seed : kFound)
        Try(seed);
}
