// Copies and deletions that are cancelled, or lose their server, at moments drawn by chance, with the questions that
// follow answered by chance too. Whatever happens, no source is harmed, nothing is written or deleted beyond what was
// chosen, and an answer of success is borne out by the files.
#include "foundation/path.h"
#include "foundation/text.h"
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/copy_fixture.h"
#include "tests/end_to_end/deletion/fixture.h"
#include "tests/support/seeded_runs.h"

#include <map>
#include <set>

namespace
{
// Each test instance runs its tries in one fixture, so Try has to undo what the last one left,
// such as a lost connection or planned faults.
constexpr int kTriesPerBatch = 2;
constexpr const char* kDeletionReport = "Log deletion report";

/// What a run told the user on its way to its end.
struct Told
{
    std::vector<std::string> boxes;
    // Stays empty until a report window is seen. The count is kept as the text shown there, so it
    // is compared as a string.
    std::optional<std::string> reportedDeleted;
};

/// Answers each box with a button drawn by chance, saves a fail log when one is offered, and closes the deletion's
/// report, until the command returns. `onBox` comes before each answer.
Told AnswerUntilDone(
    const driver::RunningCall& command, Chance& chance, const std::string& failLog,
    const std::function<void()>& onBox = [] {})
{
    Told told;
    // A window may close while it is looked at.
    const auto report = [] {
        const std::vector<driver::Window> open = driver::OpenWindows();
        const auto found = std::ranges::find_if(open, [](const driver::Window& window) {
            // Holds the 19 characters of the title and the terminator, so this literal must stay
            // the same as kDeletionReport. It starts empty, so a window that has just closed
            // matches nothing.
            char title[sizeof "Log deletion report"] = "";
            GetWindowTextA(window.Handle(), title, sizeof title);
            return std::string_view(title) == kDeletionReport;
        });
        return found == open.end() ? std::optional<driver::Window>() : *found;
    };
    for (;;)
    {
        driver::Await("a question or the end",
                      [&] { return command.IsDone() || driver::IsAnyBoxOpen() || report().has_value(); });
        // The end is checked first, as no question can follow it. The report comes next because it
        // is closed by its own button, not by a drawn one.
        if (command.IsDone())
            return told;
        if (const auto window = report())
        {
            told.reportedDeleted = (*window)[IDC_DELETED_COUNT].Text();
            (*window)[IDOK].Click();
            continue;
        }
        // Copies pass a callback that releases the held transfer here. Were the box answered
        // first, a copy that goes on could wait at the gate for ever.
        onBox();
        const driver::Box box = driver::WaitForBox();
        told.boxes.push_back(box.text);
        const bool offersFailLog = box.text.starts_with("There are");
        const int answer = chance.PickFrom(box.buttons);
        box.Answer(answer);
        // Any answer but No to the list of failed files leads to a file chooser, which has to be
        // served before the loop can wait again.
        if (offersFailLog && answer != IDNO)
            driver::ChooseFile(failLog);
    }
}

// The parameter picks one of four set-ups: its lowest bit chooses pushing or chunking, the next
// one the order of the records. Batch 0 is chunking in the given order, 1 pushing, 2 chunking
// reversed and 3 pushing reversed.
class InterruptedCopies : public Copy, public testing::WithParamInterface<int>
{
protected:
    // The size of the three remote clips that SetUp chooses; the two must change together. The
    // moments are drawn below this number, so that a gate set there is reached.
    static constexpr uint64_t kRemoteBytes = 3 * kClipSize;

    void SetUp() override
    {
        m_remoteClips = ChooseClips(remote, 3);
        m_localClip = ChooseClips(local, 1).front();
        if (GetParam() % 4 >= 2)
            std::ranges::reverse(records);
        Dll().UseCameras(remote);
        // Taken once, when all clips exist, and compared after each try, so a try must not add to
        // either recorder.
        m_sources = {ContentsBelow(local.Folder()), ContentsBelow(remote.Folder())};
    }

    void Try(uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // All draws of a try come from this one generator, so adding, dropping or moving a draw
        // changes what a known seed does.
        Chance chance(seed);
        // With the folder emptied, each file found later was written by this try.
        RemoveTree(folder);
        CreateFolders(folder);
        remote.Reconnect();
        *remote.faults.Lock() = {};

        // A try that does not cancel loses its connection, so none goes without a planned
        // interruption; some have both.
        const bool cancels = !chance.OneIn(3);
        const bool losesConnection = !cancels || chance.OneIn(3);
        const uint64_t cancelAt = chance.Between(0, kRemoteBytes - 1);
        // Where both are planned, the loss comes at least one byte after the cancellation, or the
        // wait for the gate could be in vain. It may also lie beyond the last byte: a cancellation
        // after two clips and a distance of two more gives four, and only three are sent.
        if (losesConnection)
            remote.faults->loseConnectionAfter =
                cancels ? cancelAt + chance.Between(1, kRemoteBytes) : chance.Between(0, kRemoteBytes - 1);
        // Without a cancellation the gate stands at a count that is never reached, so the rest of
        // the method needs no second path.
        const sim::Hold hold = remote.transfers.HoldAfter(cancels ? cancelAt : UINT64_MAX);
        const auto command = StartCopy();
        if (cancels)
        {
            // The click waits for the gate, so that the cancellation falls at the drawn byte and
            // not wherever timing puts it.
            hold.WaitUntilReached();
            driver::WaitForWindowWith(IDC_COPY_ANIMATION)[IDCANCEL].Click();
            // A read under way must end before the question can come; a pushed file may stay held meanwhile.
            if (!IsPushed())
                hold.Release();
        }
        const Told told = AnswerUntilDone(command, chance, logs / "rest.lq", [&] { hold.Release(); });
        // Needed as well as the release before each answer, as a run may end without a box.
        hold.Release();
        const int result = command.Result();
        system.EndTransfers();
        ExpectNoHarm(result, told);
        // The fail log lies outside the target folder, where it would count as a file that nobody
        // chose. It goes now so that the next try starts without one.
        DeleteFileA((logs / "rest.lq").c_str());
    }

    void ExpectNoHarm(int result, const Told& told) const
    {
        EXPECT_EQ(std::pair(ContentsBelow(local.Folder()), ContentsBelow(remote.Folder())), m_sources)
            << "a source has changed";
        // A recorder that minds no case may give a clip's folder in lower case.
        std::map<std::string, std::string> originals;
        // Keys are in lower case and the lookup below lowers its name too, so only a real
        // difference of path counts as a file not chosen.
        for (const sim::Recording& clip : m_remoteClips)
            originals[path::ToLower(clip.relativePath)] = clip.file;
        originals[path::ToLower(m_localClip.relativePath)] = m_localClip.file;

        for (const std::string& file : FilesBelow(folder))
        {
            const std::string contents = ReadWholeFile(folder + file);
            const auto original = originals.find(path::ToLower(file));
            ASSERT_NE(original, originals.end()) << file << " was not chosen";
            // An interrupted file may be cut short, so the beginning of its source is enough, even
            // an empty one; a wrong byte is not.
            EXPECT_TRUE(ReadWholeFile(original->second).starts_with(contents)) << file << " is not of its source";
        }
        // Only a result of 1 promises complete files. The lower-case paths still open them, as
        // Windows ignores case in file names.
        if (result == 1)
        {
            for (const auto& [relativePath, original] : originals)
                EXPECT_TRUE(SameContents(original, target / relativePath))
                    << "after " << testing::PrintToString(told.boxes);
        }
    }

    // Reads nothing but the parameter, so it can already be called while the member below is
    // initialised.
    bool IsPushed() const { return GetParam() % 2 == 1; }

    sim::Recorder& remote = system.AddRecorder({.version = IsPushed() ? sim::kPushingVersion : sim::kChunkingVersion});
    TempFolder logs;

private:
    std::vector<sim::Recording> m_remoteClips;
    sim::Recording m_localClip;
    std::pair<FileContents, FileContents> m_sources;
};
INSTANTIATE_TEST_SUITE_P(Seeds, InterruptedCopies, testing::Range(0, BatchCount(2, 50)));

// Global because DeleteThroughGate takes the place of a system function and so has no way to be
// handed a fixture.
sim::Gate g_disk;

BOOL WINAPI DeleteThroughGate(LPCSTR file)
{
    // Passed before the file goes: with a hold after two, two files are deleted and the third is
    // still there.
    g_disk.Pass();
    return DeleteFileA(file);
}

/// Even batches delete on this computer, odd ones on a recorder.
class InterruptedDeletions : public Deletion, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // Both lie outside the minutes from 10:00 on in which Try puts its clips, so they must
        // outlive every try.
        m_spared = {recorder.Add({.start = At("09:30")}), recorder.Add({.camera = 2, .start = At("11:30")})};
        Dll().UseCameras(recorder);
        if (!recorder.IsRemote())
            m_patch.emplace(Dll().Handle(), "DeleteFileA", DeleteThroughGate);
    }

    void TearDown() override
    {
        // Removed first, so that the base class cleans up without the gate.
        m_patch.reset();
        Deletion::TearDown();
    }

    void Try(uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Chance chance(seed);
        recorder.Reconnect();
        *recorder.faults.Lock() = {};
        std::set<int> cameras;
        // m_added runs on through the tries, so no new clip takes the time of one that an earlier
        // try left. The count gives the seconds after 10:00: number 61 would start at 10:01:01.
        for (uint64_t added = chance.Between(1, 8); added-- > 0; ++m_added)
        {
            const int camera = static_cast<int>(chance.Between(1, 2));
            cameras.insert(camera);
            recorder.Add({.camera = camera, .start = At(Format("10:%02d:%02d", m_added / 60, m_added % 60))});
        }
        const std::vector<std::string> before = recorder.ClipsOnDisk();
        const size_t logged = system.logEntries->size();

        // A recorder is asked once for each camera, this computer's disk once for each file.
        sim::Gate& gate = recorder.IsRemote() ? recorder.deletions : g_disk;
        // The local count includes clips left by an earlier try, as they are deleted too. At least
        // one clip was just added, so steps is never 0 and steps - 1 cannot wrap.
        const size_t steps = recorder.IsRemote() ? cameras.size() : before.size() - m_spared.size();
        const sim::Hold hold = gate.HoldAfter(chance.Between(0, steps - 1));
        const auto command = StartSpan();
        Confirm(ReadyDialog());
        const driver::Window progress = driver::WaitForWindow("Deleting...");
        hold.WaitUntilReached();
        // The gate is still held here. SendNotifyMessageA does not wait for a window of another
        // thread, whereas a click that waits could block both sides.
        if (recorder.IsRemote() && chance.OneIn(2))
            recorder.LoseConnections();
        else
            SendNotifyMessageA(progress.Handle(), WM_COMMAND, IDCANCEL, 0);
        hold.Release();
        const Told told = AnswerUntilDone(command, chance, {});
        // The command answers 1 even when it is cut short, so what was really deleted has to be
        // read from the boxes, the report and the log.
        EXPECT_EQ(command.Result(), 1);
        ExpectNoHarm(before, logged, told);
    }

    void ExpectNoHarm(const std::vector<std::string>& before, size_t logged, const Told& told) const
    {
        // Must come sorted, as binary_search and includes rely on it.
        const std::vector<std::string> after = recorder.ClipsOnDisk();
        EXPECT_EQ(recorder.ClipsInDatabase(), after) << "disk and database differ";
        for (const sim::Recording& spared : m_spared)
            EXPECT_TRUE(std::ranges::binary_search(after, spared.relativePath))
                << spared.relativePath << " was deleted";
        EXPECT_TRUE(std::ranges::includes(before, after)) << "a clip came back";
        if (std::ranges::find(told.boxes, std::string("The files are deleted.")) != told.boxes.end())
        {
            EXPECT_EQ(after.size(), m_spared.size()) << "told that the files are deleted";
        }
        // With ten clips before and six after, the report must read "4" and the log entry must say
        // 4.
        const size_t deleted = before.size() - after.size();
        if (told.reportedDeleted)
        {
            EXPECT_EQ(*told.reportedDeleted, std::to_string(deleted));
        }
        const std::vector<sim::LogEntry> entries = system.logEntries.Copy();
        // A run need not write a log entry; if it does, the newest one is checked.
        if (entries.size() > logged)
        {
            EXPECT_EQ(entries.back().fileCount, deleted) << "after " << testing::PrintToString(told.boxes);
        }
    }

    sim::Recorder& recorder = GetParam() % 2 ? system.AddRecorder() : local;

private:
    std::vector<sim::Recording> m_spared;
    // Filled only in the batches that delete on this computer.
    std::optional<ImportPatch> m_patch;
    int m_added = 0;
};
INSTANTIATE_TEST_SUITE_P(Seeds, InterruptedDeletions, testing::Range(0, BatchCount(2, 50)));
} // namespace

TEST_P(InterruptedCopies, HarmNoSourceAndClaimNothingFalse)
{
    for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
        Try(seed);
}

TEST_P(InterruptedDeletions, KeepDiskDatabaseAndReportInStep)
{
    for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
        Try(seed);
}
