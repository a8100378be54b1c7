/*
 * Runs the module's commands against a simulated archive or recorder and returns its answers. Use
 * selects the source; Recordings and SampleRecords then draw yesterday's recordings from that same
 * source, and the commands put them, or just the span, into a block that goes to the module with
 * the shared headers. Four of the backup commands send their options through Prepare first. The
 * module reaches back through m_callback, to log and to have device recordings copied, while the
 * log viewer is answered by ShowLog.
 */
#include "simulator/sample_host/sample_commands.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "simulator/sample_host/sample_archive.h"
#include "simulator/support/window_object.h"

#include <shlobj.h>

namespace
{
constexpr const char* kUser = "supervisor";
constexpr int kCallbackVersion = 3;
constexpr int kSampleCamera = 1;
constexpr DWORD kBurnStep = 300;

MediaSpan Yesterday()
{
    return WholeDay(1);
}

int CountOf(const auto& list)
{
    return static_cast<int>(list.size());
}

// The buffer starts out empty, so a failed lookup gives an empty string.
std::string DocumentsFolder()
{
    char folder[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder;
}
} // namespace

// By the time this body runs, the members have been built in their declared order: the simulation
// first, then the installation, the module from its path, and the discs on the module's handle.
// The body fills the archives and hooks up the callbacks before it initialises the module, so that
// nothing is missing when the module first looks.
SampleCommands::SampleCommands(const void* parent, const std::function<void(const std::string&)>& log)
    : m_headers(parent), m_copyFolder(path::Join(DocumentsFolder(), "Sample Copy\\"))
{
    // Position decides the number, counting from one, so the Loading Bay is camera 3. Its type
    // makes the host responsible for its recordings, which exercises CopyDeviceRecordings.
    const sim::Camera local[] = {{"Entrance"}, {"Car Park"}, {"Loading Bay", kRecordingDeviceCamera}, {"Reception"}};
    const sim::Camera remote[] = {{"North Gate"}, {"South Gate"}};
    FillSampleArchive(m_system.Local(), local);
    FillSampleArchive(m_remote, remote);
    m_installation.AddSamplePlayers();
    m_system.settings->showLogViewer = [this](const sim::ViewerRequest& request) { ShowLog(request); };

    m_discs->stepMilliseconds = kBurnStep;

    m_callback.listener = log;
    m_callback.On<KLBKCB_COMMAND_BACKUPQRVD_DATA>([this](auto& request) { return CopyDeviceRecordings(request); });

    m_module.KelBackup_Initial();
    m_module.KelBackup_SetCache(m_cache.Path().c_str());
    m_module.KelBackup_SetLoginInInfor(kUser, nullptr);

    log("The sample recordings are in " + m_system.Local().Folder());
    log("Copies go to " + m_copyFolder);
    log("What is burnt goes to " + m_discs.DiscFolder());
}

// Works backwards: the hidden copy goes first, then what the commands hold, and the module is
// uninitialised last. The members are destroyed only after this body, so the callback and the
// simulated recorders still exist if the module uses them while it shuts down.
SampleCommands::~SampleCommands()
{
    m_module.KelBackup_FreeObject(BackupObjectType::CopyDialog, &m_hiddenCopy);
    m_headers.Give(m_module, BackupCommand::Release, nullptr);
    m_module.KelBackup_UnInit();
}

void SampleCommands::UseLocalArchive()
{
    Use(m_system.Local());
}

void SampleCommands::UseRemoteRecorder(bool loseConnection)
{
    constexpr uint64_t kWithinSecondClip = 15'000;
    // An earlier command may have ended with the connection lost, so it is restored before the
    // fault is set.
    m_remote.Reconnect();
    // Assigned in both cases, because an empty value has to clear the limit that an earlier
    // command may have left behind.
    m_remote.faults->loseConnectionAfter = loseConnection ? std::optional(kWithinSecondClip) : std::nullopt;
    Use(m_remote);
}

int SampleCommands::BackUpAdvanced()
{
    Prepare();
    return Give(BackupCommand::DoModalAdvanced,
                BackupAdvancedData{.host = &m_callback, .callbackVersion = kCallbackVersion});
}

// The module counts cameras from zero and the archive from one, so camera 1 is passed as index 0.
// The two vectors are named variables because the block holds only pointers into them, and they
// have to last until the command returns.
int SampleCommands::BackUpCamera()
{
    Prepare();
    const std::vector<KL_FileRecord> video = SampleRecords(FileKind::Video);
    const std::vector<KL_FileRecord> audio = SampleRecords(FileKind::Audio);
    return Give(BackupCommand::DoModalEasy, BackupEasyData{.cameraIndex = kSampleCamera - 1,
                                                           .videoCount = CountOf(video),
                                                           .audioCount = CountOf(audio),
                                                           .videoRecords = video.data(),
                                                           .audioRecords = audio.data(),
                                                           .host = &m_callback});
}

int SampleCommands::BackUpDays()
{
    Prepare();
    return Give(BackupCommand::DoModalDays,
                BackupDaysData{.host = &m_callback, .span = Yesterday(), .callbackVersion = kCallbackVersion});
}

// A job takes two commands: the first hands over the start times to back up, the second runs them.
// Only the answer of the run is returned.
int SampleCommands::BackUpJob()
{
    Prepare();
    std::vector<SYSTEMTIME> points;
    // Recordings does not filter by kind or daylight saving, so the same start can be added more
    // than once.
    for (const sim::Recording& recording : Recordings(kSampleCamera, Yesterday()))
        points.push_back(recording.clip.start);
    // The camera is a bit here, not an index: camera 1 gives 1 << 0 = 1, and camera 3 would give 1
    // << 2 = 4.
    Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{CountOf(points), 1 << (kSampleCamera - 1), points.data()});
    return Give(BackupCommand::RunSchedule, BackupRunData{&m_callback, Yesterday()});
}

int SampleCommands::BackUpToHardDisk()
{
    return Give(Backup2Command::HDDialog,
                Backup2HDData{.callbackVersion = kCallbackVersion, .host = &m_callback, .span = Yesterday()});
}

int SampleCommands::Copy()
{
    const std::vector<KL_FileRecord> records = SampleRecords(FileKind::Video);
    return Give(BackupCommand::CopyDialog, BackupCopyData{.count = CountOf(records),
                                                          .targetFolder = m_copyFolder.c_str(),
                                                          .records = records.data(),
                                                          .checkFolder = TRUE});
}

int SampleCommands::CopyHidden()
{
    const std::vector<KL_FileRecord> records = SampleRecords(FileKind::Audio);
    Backup2CopyData block{.count = CountOf(records),
                          .targetFolder = m_copyFolder.c_str(),
                          .records = records.data(),
                          .host = &m_callback};
    // Goes round the private Give, which takes its block by value: the dialog that the module
    // writes into the block would be lost with the copy.
    const int result = m_headers.Give(m_module, Backup2Command::CopyDialogModeless, &block);
    // The copy may still be running when this returns, so the dialog is kept for Use and the
    // destructor to free. The host calls Use through its choice of source before each command, so
    // an earlier copy is freed before this pointer is overwritten.
    m_hiddenCopy = block.dialog;
    return result;
}

// The folder is the first camera's in the local archive, even when the remote recorder is chosen.
int SampleCommands::Burn()
{
    return Give(BackupCommand::BurnFolder, BackupBurnData{.folder = m_burnFolder.c_str()});
}

// Tries the other way to name a parent: a window handle instead of the window object. The handle
// is read out of the host's object, and parentIsHandle tells the module which of the two it got. A
// header of its own keeps the shared ones unchanged for the other commands.
int SampleCommands::BurnWithWindowHandle()
{
    const Backup2_Basic header{static_cast<const WindowObject*>(m_headers.backup2.parent)->handle};
    Backup2BurnData block{.parentIsHandle = TRUE, .folder = m_burnFolder.c_str()};
    return m_module.KelBackup2_Command2(Backup2Command::BurnDialog, &header, &block);
}

int SampleCommands::DeleteChosen()
{
    return Give(DeleteCommand::DoModal, DeleteDialogData{.callbackVersion = kCallbackVersion, .host = &m_callback});
}

int SampleCommands::DeleteCamera()
{
    const std::vector<KL_FileRecord> video = SampleRecords(FileKind::Video);
    const std::vector<KL_FileRecord> audio = SampleRecords(FileKind::Audio);
    return Give(DeleteCommand::DeleteChannel, DeleteChannelData{.cameraIndex = kSampleCamera - 1,
                                                                .videoCount = CountOf(video),
                                                                .audioCount = CountOf(audio),
                                                                .videoRecords = video.data(),
                                                                .audioRecords = audio.data()});
}

// Passes one record at most, the first by name: three records give a count of 1, and an empty list
// gives 0, so the pointer is then not to be read.
int SampleCommands::DeleteUnasked()
{
    const std::vector<KL_FileRecord> records = SampleRecords(FileKind::Video);
    return Give(DeleteCommand::DeleteFiles, DeleteFilesData{.cameraIndex = kSampleCamera - 1,
                                                            .count = std::min(CountOf(records), 1),
                                                            .records = records.data()});
}

int SampleCommands::DeleteSpan()
{
    return Give(DeleteCommand::DeleteSpan, DeleteSpanData{Yesterday()});
}

// Camera 1 has clips at 01:31 yesterday both with and without the daylight-saving flag, so
// includeDaylightSaving has something to act on.
int SampleCommands::DeleteSpanWithCallback()
{
    return Give(DeleteCommand::DeleteSpanEx, DeleteSpanExData{.callbackVersion = kCallbackVersion,
                                                              .host = &m_callback,
                                                              .span = Yesterday(),
                                                              .includeDaylightSaving = TRUE});
}

// Points the host and the module at the same recorder, so that the records in a block belong to
// the cameras the module knows.
void SampleCommands::Use(sim::Recorder& recorder)
{
    // The databases must not change under a copy that may still be running.
    m_module.KelBackup_FreeObject(BackupObjectType::CopyDialog, &m_hiddenCopy);
    m_recorder = &recorder;
    m_module.UseCameras(recorder);

    // The module ejects a full disc, and nobody else can put in another.
    if (m_discs->Drive(m_discs.Letter())->disc == sim::DiscState::Absent)
        m_discs->InsertBlankDisc(m_discs.Letter());
}

void SampleCommands::Prepare()
{
    Give(BackupCommand::Prepare, BackupPrepareData{.preferModuleFolder = TRUE,
                                                   .allowAddTimeFrame = TRUE,
                                                   .allowResume = TRUE,
                                                   .allowIncludePlayer = TRUE,
                                                   .createNoDatabases = TRUE,
                                                   .user = kUser});
}

// Takes a camera number counted from one. A clip belongs to the span by its start alone, so one
// that begins in the last second still counts in full.
std::vector<sim::Recording> SampleCommands::Recordings(int camera, const MediaSpan& span) const
{
    std::vector<sim::Recording> recordings;
    for (const sim::Clip& clip : m_recorder->Entries()->All())
    {
        if (clip.camera == camera && span.Contains(clip.start))
            recordings.push_back(m_recorder->RecordingOf(clip));
    }
    // Sorting by name gives the commands a fixed order; recordings of equal name keep the order of
    // the entries.
    std::ranges::stable_sort(recordings, {}, &sim::Recording::name);
    return recordings;
}

std::vector<KL_FileRecord> SampleCommands::SampleRecords(FileKind kind) const
{
    std::vector<KL_FileRecord> records = m_recorder->Records(Recordings(kSampleCamera, Yesterday()));
    std::erase_if(records, [kind](const KL_FileRecord& record) { return record.kind != kind; });
    return records;
}

// Answers the module's request to copy recordings that sit on a device. The result is true only if
// every copy succeeded, and also when there was nothing to copy.
bool SampleCommands::CopyDeviceRecordings(const KLBKCB_COMMAND_BACKUPQRVD_DATA& request) const
{
    bool copied = true;
    for (const uint32_t index : std::span(request.cameras, request.cameraCount))
    {
        // The request counts cameras from zero: index 2 is camera 3.
        for (const sim::Recording& recording : Recordings(index + 1, request.span))
        {
            const std::string destination = request.folder + recording.relativePath;
            // CopyFileA does not create missing folders, so they have to exist first.
            CreateFolders(path::FolderOf(destination));
            // The copy stands before the && so that it is made even after an earlier one failed;
            // the other way round, the first failure would skip all the rest. FALSE lets it
            // replace an existing file.
            copied = CopyFileA(recording.file.c_str(), destination.c_str(), FALSE) && copied;
        }
    }
    return copied;
}

void SampleCommands::ShowLog(const sim::ViewerRequest& request)
{
    std::string text;
    // Works on a copy, so the log is not held while the text is built and the message box is open.
    for (const sim::LogEntry& entry : m_system.logEntries.Copy())
    {
        if (entry.kind == request.kind)
        {
            text += Format("%s  %s: %s to %s  %s\n", entry.time.Get_Format_String("O o").c_str(), entry.user.c_str(),
                           entry.span.start.Get_Format_String("O o").c_str(),
                           entry.span.end.Get_Format_String("O o").c_str(), entry.targetFolder.c_str());
        }
    }
    MessageBoxA(request.owner, text.c_str(), request.kind == NetLogKind::Backup ? "Backup Log" : "Deletion Log", MB_OK);
}
