// The work around a backup: copies of the event databases before it, marks and log entries after it.
#include "backup/main/backup_log.h"
#include "backup/main/database_copies.h"
#include "backup/main/unmarking.h"
#include "framework/window.h"
#include "host/records.h"
#include "simulator/host/host_callback.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/listed_cameras.h"

#include <gmock/gmock.h>

using sim::At;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{
/// Notes each span that is announced, and how many calls the database had had by its beginning and by its end.
class UnmarkListener : public Window
{
public:
    // The handlers keep a reference to the recorder, so it has to outlive this window.
    explicit UnmarkListener(sim::Recorder& recorder)
    {
        // HWND_MESSAGE makes this a message-only window: it can be sent messages but is not shown
        // or enumerated.
        Attach(CreateWindowA("Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
        // The span is copied within the handler, so the list does not depend on how long the
        // sender keeps its own.
        MapMessage(kUnmarkBeginMessage, [this, &recorder](WPARAM, const MediaSpan* span) {
            spans.push_back(*span);
            callsSoFar.push_back(recorder.markCalls->size());
        });
        MapMessage(kUnmarkEndMessage, [this, &recorder] { callsSoFar.push_back(recorder.markCalls->size()); });
    }
    // The window goes while the members that its handlers write to still exist.
    ~UnmarkListener() override { DestroyWindow(); }

    std::vector<MediaSpan> spans;
    // Two entries for each announced span, its beginning and then its end. A pair such as 0, 1
    // means that one database call was made between the two messages.
    std::vector<size_t> callsSoFar;
};

class Bookkeeping : public testing::Test
{
protected:
    // Adds a clip that is protected from recycling to the local recorder, and returns the record
    // by which a frame refers to it.
    KL_FileRecord MarkedClip(const char* start)
    {
        return local.Record(local.Add({.start = At(start), .state = FileState::NeverRecycle}));
    }

    sim::Simulation system;
    sim::Recorder& local = system.Local();
    // Declared after the system and so destroyed before it: the global lists are emptied while the
    // recorders whose databases they hold still exist.
    ListedCameras cameras;
    TimeFrameList frames;
    // Refers to an entry of the list above, which therefore has to be declared first.
    KL_Schedule& frame = *frames.AddNew();
};
} // namespace

// Two clips lie on the day before the opened one and two on the day itself. They must reach the
// database as two calls with different third fields, 0 for the earlier pair and 3 for the later.
TEST_F(Bookkeeping, UnmarkingDividesTheClipsAtTheDatabasesFirstFile)
{
    cameras.Add(local, 1);
    g_AudioDatabases.RemoveAll();
    for (const char* start : {"2021-04-08 10:00", "2021-04-08 11:00", "2021-04-09 10:00", "2021-04-09 11:00"})
        frame.Camera(0).video.Add(MarkedClip(start));
    // Opening the 9th makes that day the dividing line; the clips of the 8th lie before it.
    local.Video(1)->Open_Day(20210409, 0);
    const UnmarkListener host(local);

    UnmarkNeverRecycle(frames, host, {});
    EXPECT_THAT(local.markCalls.Copy(), IsEmpty()) << "the frame does not ask for it";

    frame.unmark = true;
    UnmarkNeverRecycle(frames, host, {});
    EXPECT_THAT(local.markCalls.Copy(),
                ElementsAre(FieldsAre(1, _, 0, ElementsAre("20210408100000001", "20210408110000001")),
                            FieldsAre(1, _, 3, ElementsAre("20210409100000001", "20210409110000001"))));
    // Just the earlier group is announced. The span runs from the start of its first clip to the
    // end of its last, which began at 11:00 and lasts ten seconds.
    EXPECT_THAT(host.spans, ElementsAre(MediaSpan{At("2021-04-08 10:00"), At("2021-04-08 11:00:10")}));
    // No call had been made at the beginning and one at the end, so the messages enclose the first
    // call and the second follows unannounced.
    EXPECT_THAT(host.callsSoFar, ElementsAre(0, 1));
}

TEST_F(Bookkeeping, UnmarkingLeavesWhatACopyPassesOver)
{
    cameras.Add(local, 1);
    KL_FileRecord withoutTimes = MarkedClip("2021-04-09 10:00");
    // An empty end makes the record one without times, which must not keep it from being unmarked.
    withoutTimes.end[0] = '\0';
    KL_FileRecord passedOver = MarkedClip("2021-04-09 11:00");
    passedOver.kind = FileKind::M1v;
    frame.Camera(0).video.files = {withoutTimes, passedOver};
    frame.unmark = true;
    const UnmarkListener host(local);

    UnmarkNeverRecycle(frames, host, {});
    // The clip of 11:00 is still marked because its record has the kind M1v; the one without times
    // has lost its mark.
    EXPECT_THAT(local.NeverRecycleClips(), ElementsAre(testing::HasSubstr("110000")));
    // The times are those in the clip's name: 20210409100000001 reads as 10:00:00.001. The end is
    // set five minutes after that.
    EXPECT_THAT(host.spans, ElementsAre(MediaSpan{At("2021-04-09 10:00:00.001"), At("2021-04-09 10:05:00.001")}));
}

// No camera is listed here, so there is no database to call and the host's callback is asked
// instead.
TEST_F(Bookkeeping, ACameraWithoutDatabasesIsUnmarkedByAHostOfVersionThree)
{
    frame.Camera(4).audio.Add(MarkedClip("2021-04-09 10:00"));
    // Creates an entry without clips, for which the host must not be asked.
    frame.Camera(5);
    frame.unmark = true;
    sim::HostCallback host;
    std::vector<std::pair<int, std::string>> asked;
    host.On<KLBKCB_COMMAND_UNMARKNEVERRCY_DATA>([&](auto& record) {
        EXPECT_EQ(std::pair(record.videoCount, record.audioCount), std::pair(0, 1));
        // The host is given a camera number, which is one more than the key in the frame: key 4
        // arrives as 5.
        asked.emplace_back(record.camera, record.audioRecords->Name());
        return true;
    });

    // Both versions share one callback, so the single entry in the list shows that version 2 was
    // not asked.
    for (const int version : {2, 3})
        UnmarkNeverRecycle(frames, {}, {version, &host});
    EXPECT_THAT(asked, ElementsAre(Pair(5, "20210409100000001")));
}

TEST_F(Bookkeeping, TheLogHasAnEntryForEachServerOfAFrame)
{
    sim::Recorder& remote = system.AddRecorder();
    // The list positions 0, 1 and 2 become remote camera 7, a camera without databases, and remote
    // camera 70.
    cameras.Add(remote, 7);
    cameras.AddWithoutDatabases();
    cameras.Add(remote, 70);
    frame.span = {At("2021-04-09 10:00"), At("2021-04-09 11:00")};
    frame.Camera(NamedEntryKey);
    // A frame with nothing but the named entry still yields one log entry, with server 0, no
    // objects and no cameras.
    EXPECT_THAT(BackupLogEntries(frame, 0), ElementsAre(FieldsAre(0, 0, 0, IsEmpty(), frame.span)));

    // Key 0 gets one object index, key 1 two and key 2 three. The remote server's entry therefore
    // counts 1 + 3 = 4, and the entry for server 0 counts 2.
    for (const int key : {0, 1, 2})
        for (int count = 0; count <= key; ++count)
            frame.Camera(key).objectIndex.Add({});
    // A camera without databases is logged under its position plus one, here 2, whereas the others
    // go by their own numbers 7 and 70.
    EXPECT_THAT(BackupLogEntries(frame, 1),
                ElementsAre(FieldsAre(1, remote.Server(), 4, ElementsAre(7, 70), frame.span),
                            FieldsAre(1, 0, 2, ElementsAre(2), frame.span)));
}

TEST_F(Bookkeeping, OnlyADatabaseThatWasCopiedNamesItsCopy)
{
    // The remote recorder shares the local one's folder, so its database of the 9th is also found
    // under the local path.
    sim::Recorder& remote = system.AddRecorder({.root = local.Folder()});
    const sim::Recording whole = local.AddEventDatabase(At("2021-04-07"), 100);
    const sim::Recording gone = local.AddEventDatabase(At("2021-04-08"));
    const sim::Recording localTwin = local.AddEventDatabase(At("2021-04-09"));
    // The record stays valid but its file is gone, so this copy has to fail.
    DeleteFileA(gone.file.c_str());
    const TempFolder elsewhere;
    const std::string namesake = elsewhere / whole.name;
    WriteWholeFile(namesake, "another database");

    FileList records{local.Record(whole), local.Record(gone), remote.Record(remote.AddEventDatabase(At("2021-04-09"))),
                     local.Record(whole)};
    // The last record has the same file name as the first but lies in another folder. Its copy
    // would land on the first one's.
    strcpy(records.GetLast()->path, namesake.c_str());
    // More than 32 bits can hold, so a total kept in too small a type would show.
    records.GetAt(1)->size = uint64_t{5} << 30;
    const TempFolder temporary;
    // The object works through pointers into the list, so the records must stay where they are
    // until the copying is done.
    TempDatabaseCopies copies({records.GetAt(0), records.GetAt(1), records.GetAt(2), records.GetAt(3)},
                              temporary.Path());
    // The first and last records count 100 bytes each, and the missing file its stated 5 GiB. The
    // remote database adds nothing.
    EXPECT_EQ(copies.Bytes(), (uint64_t{5} << 30) + 200);
    // A copy that fails must still count as dealt with, or this loop would not end.
    while (!copies.IsDone())
        copies.CopyNext();

    const auto at = [](const std::string& path) { return testing::Property(&KL_FileRecord::Path, path); };
    // Only the first record is led to a copy. The missing file and the namesake keep their paths,
    // and the remote record ends with the local path.
    EXPECT_THAT(records, ElementsAre(at(temporary / whole.name), at(gone.path), at(localTwin.path), at(namesake)));
    EXPECT_THAT(copies.Copies(), ElementsAre(temporary / whole.name));
    EXPECT_THAT(FilesBelow(temporary.Path()), ElementsAre(whole.name));
    EXPECT_EQ(ReadWholeFile(temporary / whole.name), ReadWholeFile(whole.file));
}
