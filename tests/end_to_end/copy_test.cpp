// The copy commands when nobody interferes: what arrives, what the host hears, and what a failure leaves behind.
#include "tests/end_to_end/copy_fixture.h"

#include "foundation/text.h"
#include "simulator/support/import_patch.h"

using namespace testing;

namespace
{
class DownloadRun : public Download
{
};
INSTANTIATE_TEST_SUITE_P(Routes, DownloadRun, Values(sim::kChunkingVersion, sim::kPushingVersion));

const KL_SystemTime kMorning = sim::At("2021-04-09 10:00");

std::vector<sim::Recording> AddOneOfEachKind(sim::Recorder& recorder)
{
    return {recorder.Add({.camera = 2, .start = kMorning}),
            recorder.Add({.camera = 2, .start = kMorning, .daylightSaving = true}),
            recorder.Add({.camera = 11, .start = kMorning, .kind = FileKind::Audio}),
            recorder.Add({.camera = 3, .start = kMorning, .size = 0}),
            recorder.AddEventDatabase(kMorning),
            recorder.AddBookmark("Gate\\van.jpg")};
}
} // namespace

TEST_F(Copy, LocalFilesArriveAtTheirPlacesWhateverTheirRecordsSay)
{
    const auto files = AddOneOfEachKind(local);
    records = local.Records(files);
    records[0].size = 0;
    records[1].path[0] = '\0';
    records.push_back(records[2]);
    records.push_back(records[4]);
    records.back().kind = FileKind::M1v;
    folder = target / "New\\Backup";

    const auto command = StartCopy(true);
    EXPECT_EQ(driver::AnswerBox().text, "Backup items are stored at " + folder + "\\.");
    EXPECT_EQ(command.Result(), 1);
    EXPECT_EQ(FilesBelow(folder).size(), files.size());
    for (const sim::Recording& file : files)
        EXPECT_TRUE(SameContents(file.file, folder + "\\" + file.relativePath));
}

TEST_P(DownloadRun, RemoteFilesArriveAtTheirPlaces)
{
    auto files = AddOneOfEachKind(remote);
    records = remote.Records(files);
    records[0].size = 0;
    sim::Recorder& slashed = system.AddRecorder({.address = "192.0.2.11", .version = GetParam(), .root = "/rec/"});
    files.push_back(AddClip(slashed, 0));
    records.push_back(slashed.Record(files.back()));

    const auto command = StartCopy();
    driver::AnswerBox();
    EXPECT_EQ(command.Result(), 1);
    EXPECT_EQ(FilesBelow(folder).size(), files.size());
    for (const sim::Recording& file : files)
        EXPECT_TRUE(SameContents(file.file, target / file.relativePath));
}

TEST_P(DownloadRun, EmptyFilesAreSavedAndShown)
{
    const sim::Recording empty[] = {AddClip(local, 0, 0), AddClip(remote, 1, 0)};
    records = {local.Record(empty[0]), remote.Record(empty[1])};

    StartHiddenCopy();
    WaitForBackupDone();
    EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(1)"));
    EXPECT_THAT(callback.Calls("OnFileProgress(2,"),
                AllOf(Not(IsEmpty()), Each(StartsWith("OnFileProgress(2, 0, 0,"))));
    for (const sim::Recording& file : empty)
        EXPECT_TRUE(SameContents(file.file, target / file.relativePath));
}

TEST_F(Copy, TheHostHearsEveryStepInOrder)
{
    sim::Recorder& chunking = system.AddRecorder({.version = sim::kChunkingVersion});
    sim::Recorder& pushing = system.AddRecorder({.address = "192.0.2.11"});
    const sim::Recording copied = AddClip(local, 0, 700);
    const sim::Recording read = AddClip(chunking, 1, 5121);
    const sim::Recording pushed = AddClip(pushing, 2, 9000);
    records = {local.Record(copied), chunking.Record(read), pushing.Record(pushed)};

    StartHiddenCopy();
    WaitForBackupDone();
    const auto progress = [&](int index, int done, const sim::Recording& clip) {
        return StrCaseEq(Format("OnFileProgress(%d, %d, %d, %s)", index, done, static_cast<int>(clip.size),
                                (target / clip.relativePath).c_str()));
    };
    EXPECT_THAT(callback.Calls(),
                ElementsAre("OnBackupStart(3, 14821)", progress(1, 0, copied), "OnFileDone(1)", progress(2, 0, read),
                            progress(2, 5120, read), progress(2, 5121, read), "OnFileDone(1)", progress(3, 0, pushed),
                            progress(3, 9000, pushed), "OnBackupDone(1)"));
    EXPECT_FALSE(IsWindowVisible(HiddenWindow()));
    EXPECT_FALSE(driver::IsAnyBoxOpen());
}

TEST_F(Copy, AHostThatPumpsMessagesInItsCallsStillHearsEveryChunkInOrder)
{
    constexpr int kChunks = 1200;
    sim::Recorder& remote = system.AddRecorder({.version = sim::kChunkingVersion});
    records = {remote.Record(AddClip(remote, 0, kChunks * 5120))};
    callback.listener = [](const std::string&) {
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
    };

    StartHiddenCopy();
    WaitForBackupDone();
    const auto calls = callback.Calls("OnFileProgress");
    ASSERT_EQ(calls.size(), kChunks + 1u);
    for (int chunk = 0; chunk <= kChunks; ++chunk)
        ASSERT_THAT(calls[chunk], StartsWith(Format("OnFileProgress(1, %d,", chunk * 5120)));
}

TEST_F(Copy, AnEmptyListFailsAtOnce)
{
    EXPECT_EQ(StartCopy().Result(), 0);
    StartHiddenCopy();
    EXPECT_THAT(callback.Calls(), ElementsAre("OnBackupDone(0)"));
}

TEST_F(Copy, FilesThatCannotBeSavedAreCountedAndHarmNothing)
{
    const auto clips = ChooseClips(local, 3);
    DeleteFileA(clips[0].file.c_str());
    WriteWholeFile(target / clips[0].relativePath, "the only copy");
    records[1].kind = FileKind::NamedVideo;

    const sim::Recording database = local.AddEventDatabase(kMorning);
    records.push_back(local.Record(database));
    records.push_back(local.Record(local.AddBookmark("other")));
    records.back().kind = FileKind::EventDatabase;
    records.push_back(records.back());
    SafeStrCpy(records[4].name, database.name);
    SafeStrCpy(records[5].name, "..\\escaped.mdb");

    StartHiddenCopy();
    ExpectFailedCopies(4);
    WaitForBackupDone();
    EXPECT_THAT(callback.Calls("OnFileDone"), ElementsAre("OnFileDone(0)", "OnFileDone(1)", "OnFileDone(1)"));
    EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(0)"));
    EXPECT_EQ(FilesBelow(folder).size(), 3u);
    EXPECT_EQ(ReadWholeFile(target / clips[0].relativePath), "the only copy");
    EXPECT_TRUE(SameContents(clips[2].file, target / clips[2].relativePath));
    EXPECT_TRUE(SameContents(database.file, target / database.name));
    EXPECT_FALSE(PathExists(target / "..\\escaped.mdb"));
}

TEST_P(DownloadRun, AFullDiskFailsTheFilesThatDoNotFitAndKeepsEarlierOnes)
{
    constexpr uint64_t kTooLarge = 9 << 20;
    const TempFolder disk("S:\\");
    folder = disk.Path();
    const sim::Recording clips[] = {AddClip(local, 0, kTooLarge), AddClip(local, 1, kTooLarge),
                                    AddClip(remote, 2, kTooLarge), AddClip(local, 3), AddClip(remote, 4, kTooLarge)};
    records = {local.Record(clips[0]), local.Record(clips[1]), remote.Record(clips[2]), local.Record(clips[3]),
               remote.Record(clips[4])};
    WriteWholeFile(disk / clips[1].relativePath, "earlier");
    WriteWholeFile(disk / clips[2].relativePath, "earlier");

    const auto command = StartCopy();
    ExpectFailedFiles(4);
    EXPECT_EQ(command.Result(), 0);
    EXPECT_FALSE(PathExists(disk / clips[0].relativePath));
    EXPECT_EQ(ReadWholeFile(disk / clips[1].relativePath), "earlier");
    EXPECT_EQ(ReadWholeFile(disk / clips[2].relativePath), "earlier");
    EXPECT_TRUE(SameContents(clips[3].file, disk / clips[3].relativePath));
    EXPECT_TRUE(ReadWholeFile(clips[4].file).starts_with(ReadWholeFile(disk / clips[4].relativePath)));
    EXPECT_EQ(FilesBelow(folder).size(), 4u);
}

TEST_P(DownloadRun, TroubleOnALiveConnectionFailsThatFileAlone)
{
    const auto clips = ChooseClips(remote, 2);
    const sim::RecorderFaults cases[] = {{.refuseOpen = true},
                                         {.endFileAt = kClipSize - 1},
                                         {.endFileAt = 0},
                                         {.endFileAt = 7000, .failReadAtEnd = true, .refuseTransfer = true}};
    for (sim::RecorderFaults faults : cases)
    {
        faults.onlyFile = clips[0].name;
        *remote.faults.Lock() = faults;
        RemoveTree(folder);
        const auto command = StartCopy();
        ExpectFailedFiles(1);
        EXPECT_EQ(command.Result(), 0);
        EXPECT_EQ(ReadWholeFile(target / clips[0].relativePath).size(), faults.endFileAt.value_or(0));
        EXPECT_TRUE(SameContents(clips[1].file, target / clips[1].relativePath));
    }
}

TEST_F(Copy, ALocalCopyWithAMissingSourceFailsWithoutOfferingAFailLog)
{
    const auto clips = ChooseClips(local, 3);
    DeleteFileA(clips[1].file.c_str());

    const auto command = StartCopy();
    ExpectFailedCopies(1);
    EXPECT_EQ(command.Result(), 0);
    EXPECT_FALSE(driver::IsAnyBoxOpen());
    EXPECT_THAT(FilesBelow(folder),
                UnorderedElementsAre(StrCaseEq(clips[0].relativePath), StrCaseEq(clips[2].relativePath)));
}

TEST_F(Copy, AFailLogThatCannotBeWrittenIsReported)
{
    sim::Recorder& remote = system.AddRecorder();
    ChooseClips(remote, 1);
    remote.faults->refuseOpen = true;
    const ImportPatch noWrites(
        Dll().Handle(), "WriteFile", +[](HANDLE, const void*, DWORD, DWORD*, OVERLAPPED*) WINAPI { return FALSE; });

    const auto command = StartCopy();
    driver::AnswerBox(IDYES);
    driver::ChooseFile(target / "rest.lq");
    const driver::Box box = driver::AnswerBox();
    EXPECT_EQ(box.caption + ": " + box.text, "Error: Fail !");
    EXPECT_EQ(command.Result(), 0);
    EXPECT_THAT(FilesBelow(folder), IsEmpty());
}

TEST_F(Copy, AnExistingFolderIsEmptiedOnlyWhenTheUserSaysSo)
{
    const auto clips = ChooseClips(local, 1);
    WriteWholeFile(target / "Old\\earlier.txt", "earlier");
    {
        const auto command = StartCopy(true);
        EXPECT_EQ(driver::AnswerBox(IDNO).caption, "The backup directory already exist.");
        EXPECT_EQ(command.Result(), 0);
        EXPECT_THAT(FilesBelow(folder), ElementsAre("Old\\earlier.txt"));
    }
    const auto command = StartCopy(true);
    driver::AnswerBox(IDYES);
    driver::AnswerBox(IDOK);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_THAT(FilesBelow(folder), ElementsAre(StrCaseEq(clips[0].relativePath)));
}

TEST_F(Copy, OverwritingTheFolderOfTheSourcesLeavesThemAsTheyAre)
{
    // A file that is replaced, even by a copy of itself, gets another index.
    const auto identity = [](const std::string& file) {
        const UniqueHandle handle(CreateFileA(file.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        BY_HANDLE_FILE_INFORMATION facts{};
        EXPECT_TRUE(GetFileInformationByHandle(handle.Get(), &facts));
        return std::pair(facts.nFileIndexHigh, facts.nFileIndexLow);
    };
    const auto clips = ChooseClips(local, 2);
    const std::string contents = ReadWholeFile(clips[0].file);
    const auto original = identity(clips[0].file);
    records.pop_back();
    records[0].path[0] = '\0';
    folder = local.Folder();

    const auto command = StartCopy(true);
    driver::AnswerBox(IDYES);
    driver::AnswerBox(IDOK);
    EXPECT_EQ(command.Result(), 1);
    EXPECT_EQ(FilesBelow(folder), sim::RelativePaths(clips));
    EXPECT_EQ(ReadWholeFile(clips[0].file), contents);
    EXPECT_EQ(identity(clips[0].file), original);
}

TEST_F(Copy, ASecondBackupReplacesTheFilesOfTheFirstAndKeepsItsLogDatabases)
{
    const auto clips = ChooseClips(local, 1);
    const std::string destination = target / clips[0].relativePath;
    WriteWholeFile(destination, "earlier");
    SetFileAttributesA(destination.c_str(), FILE_ATTRIBUTE_READONLY);
    WriteWholeFile(target / "Backup1.db", "earlier");

    const auto command = StartCopy();
    driver::AnswerBox();
    EXPECT_EQ(command.Result(), 1);
    EXPECT_TRUE(SameContents(clips[0].file, destination));
    EXPECT_THAT(FilesBelow(folder), ElementsAre("Backup1.db", clips[0].relativePath));
}

TEST_F(Copy, AnEarlierFileIsReplacedWhereverTheNewPathFits)
{
    sim::Recorder& remote = system.AddRecorder();
    const auto plainCopy = [](sim::Recorder& recorder, const sim::Recording& file) {
        KL_FileRecord record = recorder.Record(file);
        record.kind = FileKind::Plain;
        return record;
    };
    const sim::Recording copied = local.AddBookmark("x.txt");
    const sim::Recording downloaded = remote.AddBookmark("x.txt");
    const sim::Recording lost = remote.AddBookmark("lost.txt");
    remote.faults->onlyFile = lost.name;
    remote.faults->refuseOpen = true;

    // Every path fits into the 259 bytes that a path may have. From 248 bytes on, a temporary name of the usual length
    // would not, and at 253 there is room for no more than the name.
    for (const size_t length : {240, 248, 250, 253})
    {
        const std::string longFolder = target.Path() + std::string(length - target.Path().size(), 'f');
        const std::string earlier = longFolder + "\\x.txt";
        SCOPED_TRACE(std::to_string(earlier.size()) + " bytes");
        for (const auto& [name, source, record] :
             {std::tuple("a copy", copied.file, plainCopy(local, copied)),
              std::tuple("a download", downloaded.file, plainCopy(remote, downloaded))})
        {
            SCOPED_TRACE(name);
            WriteWholeFile(earlier, "earlier");
            folder = longFolder;
            records = {record};
            const auto command = StartCopy();
            EXPECT_THAT(driver::AnswerBox().text, StartsWith("Backup items are stored"));
            EXPECT_EQ(command.Result(), 1);
            EXPECT_TRUE(SameContents(source, earlier));
            EXPECT_THAT(FilesBelow(longFolder), ElementsAre("x.txt"));
        }

        SCOPED_TRACE("a fail log");
        const std::string earlierLog = longFolder + "\\x.lq";
        WriteWholeFile(earlierLog, "earlier");
        folder = target / "failed";
        records = {plainCopy(remote, lost)};
        const auto command = StartCopy();
        EXPECT_THAT(driver::AnswerBox(IDYES).text, StartsWith("There are 1 files"));
        driver::ChooseFile(earlierLog);
        driver::AnswerBox(IDYES);
        EXPECT_EQ(command.Result(), 0);
        EXPECT_EQ(ReadWholeFile(earlierLog).size(), 264u + 1324);
        EXPECT_THAT(FilesBelow(longFolder), ElementsAre("x.lq", "x.txt"));
    }
}

TEST_F(Copy, AFailLogIsSavedWholeOrNotAtAll)
{
    // The password is kept as two hex digits a byte, in 259 of them.
    for (const auto& [length, saved] : {std::pair(129, true), std::pair(130, false), std::pair(150, false)})
    {
        SCOPED_TRACE(std::to_string(length) + " bytes of password");
        sim::Recorder& remote = system.AddRecorder(
            {.address = "192.0.2." + std::to_string(length - 100), .password = std::string(length, 'p')});
        records = {remote.Record(AddClip(remote, length % 60))};
        remote.faults->refuseOpen = true;
        const std::string log = target / (std::to_string(length) + ".lq");

        const auto command = StartCopy();
        driver::AnswerBox(IDYES);
        driver::ChooseFile(log);
        if (!saved)
        {
            const driver::Box box = driver::AnswerBox();
            EXPECT_EQ(box.caption + ": " + box.text, "Error: Fail !");
        }
        EXPECT_EQ(command.Result(), 0);
        EXPECT_EQ(PathExists(log), saved);
        if (saved)
        {
            EXPECT_EQ(ReadWholeFile(log).size(), 264u + 1324);
        }
    }
}

namespace
{
/// The recorder's second file under another name. This computer drops a trailing dot or blank and folds letter case,
/// so here the two are one file, which takes on bytes of the second one's own just before that would be fetched.
class OneFileHere : public Download
{
protected:
    static sim::Recording Renamed(const sim::Recording& first, const std::string& name)
    {
        sim::Recording second = first;
        const auto rename = [&](std::string& text) { text = text.substr(0, text.find_last_of("/\\") + 1) + name; };
        second.name = name;
        rename(second.relativePath);
        rename(second.path);
        return second;
    }

    /// The second file is number 2 of the run, and lies at the first one's place when Windows stores it.
    void CopyBoth(sim::Recorder& recorder, const sim::Recording& first, const std::string& secondName,
                  const std::string& place)
    {
        SCOPED_TRACE(first.name + " and " + secondName);
        const std::string bytes = ReadWholeFile(first.file);
        const sim::Recording second = Renamed(first, secondName);
        records = {recorder.Record(first), recorder.Record(second), recorder.Record(first)};
        callback.ForgetCalls();
        callback.listener = [file = first.file, other = std::string(bytes.size(), '2')](const std::string& call) {
            if (call.starts_with("OnFileProgress(2, 0,"))
                WriteWholeFile(file, other);
        };

        StartHiddenCopy();
        ExpectFailedCopies(1);
        WaitForBackupDone();
        EXPECT_THAT(callback.Calls("OnFileProgress(2,"), IsEmpty());
        EXPECT_THAT(callback.Calls("OnFileProgress(3,"), Not(IsEmpty())) << "the same file again is no other file";
        EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(0)"));
        EXPECT_TRUE(ReadWholeFile(target / place) == bytes) << "the first file is not whole";
        EXPECT_THAT(FilesBelow(folder), ElementsAre(StrCaseEq(place)));

        ui.Run([this] { FreeHiddenCopy(); });
        hidden = {};
        callback.listener = {};
        WriteWholeFile(first.file, bytes);
        RemoveTree(folder);
    }
};
INSTANTIATE_TEST_SUITE_P(Routes, OneFileHere, Values(sim::kChunkingVersion, sim::kPushingVersion));
} // namespace

TEST_P(OneFileHere, NamesThatEndInADotOrABlankAreNotSavedOverAnother)
{
    const sim::Recording files[] = {remote.AddBookmark("van.jpg"), remote.AddEventDatabase(kMorning)};
    for (const sim::Recording& first : files)
        for (const char* ending : {".", " ", ". .", "..."})
            CopyBoth(remote, first, first.name + ending, first.relativePath);
}

TEST_P(OneFileHere, OnAServerThatMindsCaseTwoNamesOneLetterCaseApartAreTwoFiles)
{
    sim::Recorder& slashed = system.AddRecorder({.address = "192.0.2.11", .version = GetParam(), .root = "/rec/"});
    // A bookmark from such a server lies in the medium's top folder.
    CopyBoth(slashed, slashed.AddBookmark("van.jpg"), "VAN.jpg", "van.jpg");
}
