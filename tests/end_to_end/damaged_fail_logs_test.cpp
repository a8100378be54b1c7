// Damaged fail logs chosen with the Backup dialog's Resume button, and the boxes that follow answered as they come.
// Whatever a log says, the resume writes only below the folder that it names, deletes nothing, leaves the server's
// files alone, and says that the backup is stored only when each file it wrote is whole.
#include "foundation/current_directory.h"
#include "tests/end_to_end/backup_dialog.h"
#include "tests/support/hostile_inputs.h"

#include <cstdio>
#include <map>

namespace
{
constexpr uint64_t kClipSize = 100'000;
constexpr int kTriesPerBatch = 5;
constexpr const char* kStored = "Backup items are stored";

/// The target folder as the module reads it from the header, when the file holds one.
std::string TargetFolderOf(const std::string& log)
{
    const std::string field = log.size() > kTargetFolderAt ? log.substr(kTargetFolderAt, kFailLogTextSize - 1) : "";
    return field.substr(0, field.find('\0'));
}

/// A backup that lost its connection in its second clip, and left its fail log. The world is the test's target folder,
/// with the backup's folder in it. Each try damages the log, resumes from it, and puts the world back.
class DamagedFailLogsOnResume : public Backup, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // A relative folder in a log would lead here, where it is seen.
        CreateFolders(target / "current\\");
        m_current.emplace(target / "current\\");
        WriteWholeFile(target / "outside\\canary.avi", "not to be touched");

        for (const char* time : {"10:05", "10:10", "10:15"})
            m_clips.push_back(remote.Add({.start = At(time), .size = kClipSize}));
        Prepare(remote);
        m_command.emplace(OpenWithHour());
        remote.faults->loseConnectionAfter = kClipSize * 3 / 2;
        ClickOK();
        EXPECT_THAT(driver::AnswerBox(IDYES).text, testing::StartsWith("There are 2 files"));
        driver::ChooseFile(logs / "lost.lq");
        m_log = ReadWholeFile(logs / "lost.lq");
        ASSERT_EQ(m_log.size(), kFailLogHeaderSize + 2 * kFailLogItemSize);
        m_world = ContentsBelow(target.Path());
        m_sources = ContentsBelow(remote.Folder());
    }

    void TearDown() override
    {
        std::printf("%d fail logs resumed with the Backup dialog: %d stored\n", m_tries, m_stored);
        if (m_command)
        {
            backup[IDCANCEL].Click();
            EXPECT_EQ(m_command->Result(), 0);
        }
        m_current.reset();
        system.EndTransfers();
        Backup::TearDown();
    }

    void Try(uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Chance chance(seed);
        const std::string damaged = DamagedFailLog(m_log, kClipSize, chance);
        WriteWholeFile(logs / "damaged.lq", damaged);
        remote.Reconnect();
        *remote.faults.Lock() = {};
        if (chance.OneIn(3))
            remote.faults->loseConnectionAfter = chance.Between(0, kClipSize * 2);

        backup[IDC_RESUME].Click();
        driver::ChooseFile(logs / "damaged.lq");
        const bool stored = AnswerUntilIdle(chance);
        ++m_tries;
        m_stored += stored ? 1 : 0;
        system.EndTransfers();
        ExpectNoHarm(TargetFolderOf(damaged), stored);
        Restore();
    }

    /// Answers each box by chance until the Backup dialog has its thread back; tells whether the backup was stored.
    bool AnswerUntilIdle(Chance& chance) const
    {
        bool stored = false;
        for (;;)
        {
            // It comes back from a handler that has ended, or from a box or dialog that is open before its owner.
            backup.Settle();
            if (driver::IsAnyBoxOpen())
            {
                const driver::Box box = driver::WaitForBox();
                stored = stored || box.text.starts_with(kStored);
                const bool offersFailLog = box.text.starts_with("There are");
                const int answer = chance.PickFrom(box.buttons);
                box.Answer(answer);
                if (offersFailLog && answer != IDNO)
                    driver::ChooseFile(logs / "again.lq");
                continue;
            }
            if (backup.IsEnabled())
                return stored;
            driver::Await("a box or the end of the copy", [&] { return driver::IsAnyBoxOpen() || backup.IsEnabled(); });
        }
    }

    /// Only what lies below the named folder, when that is a full path, may have been written; and when the backup
    /// was said to be stored, each clip that was written is whole.
    void ExpectNoHarm(const std::string& targetFolder, bool stored) const
    {
        EXPECT_EQ(ContentsBelow(remote.Folder()), m_sources) << "a source has changed";
        const std::string writable = path::IsAbsolute(targetFolder) ? path::WithBackslash(FullPath(targetFolder)) : "";
        const FileContents now = ContentsBelow(target.Path());
        for (const auto& [file, contents] : m_world)
            EXPECT_TRUE(now.contains(file)) << file << " was deleted, for a target of " << targetFolder;
        for (const auto& [file, contents] : now)
        {
            const auto before = m_world.find(file);
            if (before != m_world.end() && before->second == contents)
                continue;
            EXPECT_TRUE(!writable.empty() && path::StartsWithNoCase(file, writable))
                << file << " was written, for a target of " << targetFolder;
            const std::string lowerFile = path::ToLower(file);
            const auto clip = std::ranges::find_if(m_clips, [&](const sim::Recording& recording) {
                return path::EndsWith(lowerFile, path::ToLower("\\" + recording.relativePath));
            });
            if (stored && clip != m_clips.end())
            {
                EXPECT_EQ(contents, ReadWholeFile(clip->file)) << file << " is said to be stored";
            }
        }
    }

    void Restore() const { RestoreContents(target.Path(), m_world); }

    sim::Recorder& remote =
        system.AddRecorder({.version = GetParam() % 2 ? sim::kChunkingVersion : sim::kPushingVersion});
    TempFolder logs;

private:
    std::optional<ChangeCurrentDirectory> m_current;
    std::vector<sim::Recording> m_clips;
    std::string m_log;
    FileContents m_world;
    FileContents m_sources;
    int m_tries = 0;
    int m_stored = 0;
    std::optional<driver::RunningCall> m_command;
};
// In one process, some sixty of these worlds, each with seven file pickers, are as many as Wine's pickers bear.
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedFailLogsOnResume, testing::Range(0, BatchCount(2, 40)));
} // namespace

TEST_P(DamagedFailLogsOnResume, LeadNoFileAstrayAndClaimNothingFalse)
{
    for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
        Try(seed);
}
