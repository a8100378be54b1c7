#include "simulator/walkthrough/scenes.h"

#include "resources/resource.h"
#include "simulator/burning_sdk/burn_component.h"
#include "simulator/host/driven_host.h"

#include <algorithm>
#include <map>

namespace walkthrough
{
namespace
{
constexpr uint64_t kClipSize = 100'000;
constexpr int kCallbackVersion = 3;
constexpr const char* kFolderName = "Evidence";
constexpr uint64_t kLostWithinSecondClip = 150'000;
constexpr uint64_t kWithinFirstClip = 40'000;
constexpr const char* kStored = "Backup items are stored at ";

constexpr BackupPrepareData kEverythingAllowed{
    .allowAddTimeFrame = 1, .allowResume = 1, .allowIncludePlayer = 1, .createNoDatabases = TRUE, .user = "anna"};

/// Two days ago: a new time selection starts from today, and its pickers move by no more than a year at a time.
KL_SystemTime At(const std::string& clock)
{
    KL_SystemTime day = KL_SystemTime::Now();
    day.Add_Day(-2);
    return sim::At(day.Get_Format_String("Y-M-D ") + clock);
}

MediaSpan Hour()
{
    return {At("10:00"), At("11:00")};
}

std::map<std::string, std::string> ContentsOf(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const std::string& file : FilesBelow(folder))
        contents[file] = ReadWholeFile(folder + file);
    return contents;
}

/// A module in an installation of its own, and what a scene has seen so far.
class Scene : public sim::DrivenHost
{
public:
    explicit Scene(const std::string& output, const std::string& name)
        : m_output(output), m_folder(output + name + "\\"), m_screenshots(output + "screenshots\\" + name + "-")
    {
        RemoveTree(m_folder);
        CreateFolders(m_folder);
        CreateFolders(output + "screenshots\\");
        // The Backup dialog starts from the folder of the last backup to a hard disk.
        WriteWholeFile(installation / "KelLan.ini", "[KLBackupDll]\nLastHDBackupPath=" + m_folder);
    }

    const std::string& Folder() const { return m_folder; }

    /// A path below the output folder as its reader finds it there: "backup/Evidence/".
    std::string Shown(const std::string& path) const
    {
        std::string shown = path.starts_with(m_output) ? path.substr(m_output.size()) : path;
        std::ranges::replace(shown, '\\', '/');
        return shown;
    }

    void Say(const std::string& line) { outcome.lines.push_back(line); }
    void Expect(bool condition, const std::string& problem)
    {
        if (!condition)
            outcome.problems.push_back(problem);
    }

    void Picture(const driver::Window& window, const std::string& name)
    {
        const std::string path = m_screenshots + name + ".bmp";
        window.SaveScreenshot(path);
        Say("  picture: " + Shown(path));
    }

    void Prepare(sim::Recorder& recorder)
    {
        Dll().UseCameras(recorder);
        Expect(Give(BackupCommand::Prepare, kEverythingAllowed) == 1, "the module refused to prepare the backup");
    }

    /// Opens the Backup dialog on one hour, and confirms the time selection that it opens first.
    driver::RunningCall OpenBackupOfHour()
    {
        driver::RunningCall command =
            Start(BackupCommand::DoModalDays,
                  BackupDaysData{.host = &callback, .span = Hour(), .callbackVersion = kCallbackVersion});
        const driver::Window selection = driver::WaitForWindowWith(IDC_SEARCH_STATUS);
        backup = driver::Window(GetWindow(selection.Handle(), GW_OWNER));
        selection[IDC_SEARCH_STATUS].WaitForText("Search End");
        Picture(selection, "time-selection");
        selection[IDOK].Click();
        selection.WaitUntilClosed();
        backup.Settle();
        backup[IDC_USE_HARD_DISK].SetChecked();
        backup[IDC_FOLDER_NAME].Type(kFolderName);
        return command;
    }

    /// The backup folder holds each recording, byte for byte.
    void ExpectSaved(const std::vector<sim::Recording>& recordings)
    {
        const std::string where = Folder() + kFolderName + "\\";
        const auto saved = std::ranges::count_if(recordings, [&](const sim::Recording& recording) {
            const std::string copy = ReadWholeFile(where + recording.relativePath);
            return !copy.empty() && copy == ReadWholeFile(recording.file);
        });
        Expect(saved == std::ssize(recordings), std::to_string(recordings.size() - saved) + " of " +
                                                    std::to_string(recordings.size()) +
                                                    " recordings are missing or differ in " + Shown(where));
        Say("  " + std::to_string(saved) + " recordings compared byte for byte in " + Shown(where));
    }

    Outcome outcome;
    driver::Window backup;

private:
    std::string m_output;
    std::string m_folder;
    std::string m_screenshots;
};

/// Runs a scene's steps; a step that cannot be done is a problem of the scene, not the end of the walkthrough.
template <typename Steps>
Outcome Play(const std::string& output, const std::string& name, Steps steps)
{
    Scene scene(output, name);
    try
    {
        steps(scene);
        scene.Shutdown();
    }
    catch (const std::exception& failure)
    {
        scene.outcome.problems.emplace_back(failure.what());
    }
    return std::move(scene.outcome);
}
} // namespace

Outcome BackUpToFolder(const std::string& output)
{
    return Play(output, "backup", [](Scene& scene) {
        sim::Recorder& local = scene.local;
        const std::vector<sim::Recording> chosen = {local.Add({.camera = 1, .start = At("10:05"), .size = kClipSize}),
                                                    local.Add({.camera = 2, .start = At("10:20"), .size = kClipSize}),
                                                    local.Add({.camera = 3, .start = At("10:40"), .size = kClipSize})};
        const sim::Recording later = local.Add({.camera = 1, .start = At("11:30"), .size = kClipSize});
        scene.Prepare(local);

        const driver::RunningCall command = scene.OpenBackupOfHour();
        scene.Picture(scene.backup, "backup-dialog");
        scene.backup[IDOK].Click();
        const driver::Box box = driver::AnswerBox();
        scene.Expect(box.text.starts_with(kStored), "the backup ended with: " + box.text);
        scene.Expect(command.Result() == 1, "the backup did not report success");
        scene.Say("Backed up an hour of three cameras from this computer: \"" + box.text + "\"");
        scene.ExpectSaved(chosen);
        scene.Expect(!PathExists(scene.Folder() + kFolderName + "\\" + later.relativePath),
                     "a clip outside the hour was saved");
    });
}

Outcome ResumeLostDownload(const std::string& output)
{
    return Play(output, "download", [](Scene& scene) {
        sim::Recorder& remote = scene.system.AddRecorder();
        std::vector<sim::Recording> chosen;
        for (const char* time : {"10:05", "10:10", "10:15"})
            chosen.push_back(remote.Add({.camera = 1, .start = At(time), .size = kClipSize}));
        scene.Prepare(remote);
        const std::string log = scene.Folder() + "lost.lq";

        const driver::RunningCall command = scene.OpenBackupOfHour();
        remote.faults->loseConnectionAfter = kLostWithinSecondClip;
        {
            const sim::Hold hold = remote.transfers.HoldAfter(kWithinFirstClip);
            scene.backup[IDOK].Click();
            hold.WaitUntilReached();
            scene.Picture(driver::WaitForWindowWith(IDC_SOURCE_PATH), "download-progress");
        }
        const driver::Box failed = driver::WaitForBox();
        scene.Say("Downloaded from the simulated recorder at " + remote.Settings().address +
                  " until the connection was lost: \"" + failed.text + "\"");
        scene.Expect(failed.text.starts_with("There are 2 files"),
                     "the lost connection was reported as: " + failed.text);
        failed.Answer(IDYES);
        driver::ChooseFile(log);
        scene.Say("  fail log saved as " + scene.Shown(log));

        scene.backup[IDC_RESUME].Click();
        driver::ChooseFile(log);
        const driver::Box resumed = driver::AnswerBox();
        scene.Say("Resumed from the fail log: \"" + resumed.text + "\"");
        scene.Expect(resumed.text.starts_with(kStored), "the resumed download ended with: " + resumed.text);
        scene.backup[IDCANCEL].Click();
        command.Result();
        scene.ExpectSaved(chosen);
        // The resume reads the last few KiB of the cut clip again, to see that the server's file is unchanged.
        constexpr uint64_t readBack = 4096;
        scene.Expect(remote.bytesServed == chosen.size() * kClipSize + readBack,
                     std::to_string(remote.bytesServed) + " bytes were served for " +
                         std::to_string(chosen.size() * kClipSize) + " bytes of clips");
        scene.Say("  " + std::to_string(remote.bytesServed) + " bytes were served in all: of the clip that was cut, " +
                  std::to_string(readBack) + " bytes before the cut were fetched again to check them, and nothing " +
                  "else twice");
    });
}

Outcome BurnDisc(const std::string& output)
{
    return Play(output, "disc", [](Scene& scene) {
        const std::string folder = scene.Folder() + "To burn\\";
        for (int camera = 1; camera <= 2; ++camera)
        {
            const sim::Recording clip = scene.local.Add({.camera = camera, .start = At("10:05"), .size = kClipSize});
            WriteWholeFile(folder + clip.relativePath, ReadWholeFile(clip.file));
        }
        WriteWholeFile(folder + "Backup1.db", "the backup's log database");
        const sim::SimulatedDiscs& discs = scene.Discs();

        // Hosts name the folder without its last backslash.
        const std::string given = folder.substr(0, folder.size() - 1);
        const driver::RunningCall command =
            scene.Start(BackupCommand::BurnFolder, BackupBurnData{.folder = given.c_str()});
        const driver::Window dialog = driver::WaitForWindow("Backup to CD / DVD / BD");
        dialog[IDOK].WaitUntilUsable();
        scene.Picture(dialog, "burn-dialog");
        dialog[IDOK].Click();
        const driver::Window burn = driver::WaitForWindow("Burn");
        burn[BurnComponent::kStatus].WaitForText(BurnComponent::kDoneText);
        scene.Picture(burn, "burn-progress");
        burn[IDCANCEL].Click();
        scene.Expect(command.Result() == 1, "the burn did not report success");
        const auto written = ContentsOf(discs.DiscFolder());
        const bool same = written == ContentsOf(folder);
        scene.Expect(same, "the disc differs from " + scene.Shown(folder));
        const std::string copy = scene.Folder() + "Disc\\";
        for (const auto& [file, bytes] : written)
            WriteWholeFile(copy + file, bytes);
        scene.Say("Burnt the " + std::to_string(written.size()) + " files of " + scene.Shown(folder) +
                  " onto a blank disc in drive " + std::string(1, discs.Letter()) + ":");
        scene.Say("  the disc holds the same files, byte for byte; a copy of it is in " + scene.Shown(copy));
    });
}

Outcome DeleteSpan(const std::string& output)
{
    return Play(output, "deletion", [](Scene& scene) {
        sim::Recorder& local = scene.local;
        const std::vector<sim::Recording> chosen = {local.Add({.camera = 1, .start = At("10:05"), .size = kClipSize}),
                                                    local.Add({.camera = 2, .start = At("10:30"), .size = kClipSize})};
        const std::vector<sim::Recording> kept = {local.Add({.camera = 3, .start = At("10:20"), .size = kClipSize}),
                                                  local.Add({.camera = 1, .start = At("09:55"), .size = kClipSize})};
        scene.Dll().UseCameras(local);
        scene.Dll().KelBackup_SetLoginInInfor("warden", "");

        const driver::RunningCall command =
            scene.Start(DeleteCommand::DeleteSpanEx,
                        DeleteSpanExData{.callbackVersion = kCallbackVersion, .host = &scene.callback, .span = Hour()});
        const driver::Window dialog = driver::WaitForWindow("Delete");
        dialog[IDOK].WaitUntilUsable();
        driver::List(dialog[IDC_CAMERA_LIST]).ClickRow(2);
        dialog[IDOK].WaitUntilUsable();
        scene.Picture(dialog, "delete-dialog");
        scene.Say("Chose " + dialog[IDC_DELETE_COUNT].Text() + " files of cameras 1 and 2 between 10:00 and 11:00");
        dialog[IDOK].Click();
        scene.Say("  asked: \"" + driver::AnswerBox(IDYES).text + "\"; answered Yes");
        const driver::Box done = driver::AnswerBox();
        scene.Say("  \"" + done.text + "\"");
        scene.Expect(command.Result() == 1, "the deletion did not report success");

        const auto gone = [](const sim::Recording& recording) { return !PathExists(recording.file); };
        scene.Expect(std::ranges::all_of(chosen, gone), "a chosen recording is still there");
        scene.Expect(std::ranges::none_of(kept, gone), "a recording that was not chosen has gone");
        scene.Expect(local.ClipsOnDisk() == local.ClipsInDatabase(), "the disk and the database disagree");
        scene.Say("  the chosen clips have gone from disk and database; camera 3 and the clip before 10:00 are there");
    });
}
} // namespace walkthrough
