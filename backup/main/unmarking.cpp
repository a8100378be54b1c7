/*
 * Takes the saved clips of each camera in the frames that ask for it, and unmarks them through the
 * camera's video and audio databases. Where a database object is missing, the clips go into a
 * record that is offered to the host instead. With a database, the clips are split at its first
 * file, and each part is passed on with its own mode.
 */
#include "backup/main/unmarking.h"

#include "backup/main/first_file.h"
#include "host/records.h"
#include "host/shared_state.h"

#include <span>

namespace
{
using Records = std::span<KL_FileRecord>;

// The database's two modes: for the clips before its first file, and for that file and those after it.
constexpr int kBeforeFirstFile = 0;
constexpr int kFromFirstFile = 3;

/// A copy passes over the other kinds without failing, so they have not been saved.
FileList SavedClipsOf(const KL_FileGroup& group)
{
    FileList clips;
    for (const KL_FileRecord& file : group.files)
        if (file.Is_Clip())
            clips.Add(file);
    return clips;
}

void Unmark(KL_DatabaseObject& database, Records clips, int mode)
{
    database.Mark_Files(static_cast<int>(clips.size()), clips.empty() ? nullptr : clips.data(), mode, TRUE, TRUE);
}

void UnmarkRecordRange(WindowRef hostWindow, KL_DatabaseObject& database, Records clips)
{
    constexpr int kMinutesOfUnknownLength = 5;
    if (clips.empty())
        return;
    // The span runs from the first clip to the last, so the clips must be in order of time. A clip
    // without times counts with the time in its name.
    MediaSpan span{clips.front().Has_Times() ? clips.front().Span().start : clips.front().Name_Time(),
                   clips.back().Has_Times() ? clips.back().Span().end : clips.back().Name_Time()};
    // One clip known just by its name, say 10:00, would give an empty span; it becomes 10:00 to
    // 10:05.
    if (span.start == span.end)
        span.end.Add_Minute(kMinutesOfUnknownLength);

    hostWindow.Send(kUnmarkBeginMessage, 0, &span);
    Unmark(database, clips, kBeforeFirstFile);
    hostWindow.Send(kUnmarkEndMessage);
}

void UnmarkViaDatabase(WindowRef hostWindow, KL_DatabaseObject& database, FileList& clips)
{
    const std::optional<KL_FileRecord> first = FirstFileOf(database);
    // Without a first file there is nothing to split at, so all clips count as lying before it.
    if (!first)
        return UnmarkRecordRange(hostWindow, database, clips);
    if (first->Is_Name_Empty())
        return;
    // For clips A, B, C and first file B, A goes into the range and B and C into the second call.
    // When no clip has that name, the split is at the end and all of them go into the range.
    const auto split = std::ranges::find(clips, first->Name(), &KL_FileRecord::Name);
    UnmarkRecordRange(hostWindow, database, {clips.begin(), split});
    Unmark(database, {split, clips.end()}, kFromFirstFile);
}

void UnmarkCamera(const FrameCamera& camera, WindowRef hostWindow, const KL_Callback& callback)
{
    const auto unmark = [&](const DatabaseList& databases, FileList& clips, int32_t& countForHost,
                            const KL_FileRecord*& recordsForHost) {
        if (KL_DatabaseObject* database = databases.GetValueAt(camera.key))
            return UnmarkViaDatabase(hostWindow, *database, clips);
        // These pointers lead into the lists of UnmarkCamera, so the record must be offered before
        // those lists go.
        countForHost = clips.GetCount();
        recordsForHost = clips.GetFirst();
    };

    FileList video = SavedClipsOf(camera.video);
    FileList audio = SavedClipsOf(camera.audio);
    KLBKCB_COMMAND_UNMARKNEVERRCY_DATA record(camera.key + 1);
    unmark(g_VideoDatabases, video, record.videoCount, record.videoRecords);
    unmark(g_AudioDatabases, audio, record.audioCount, record.audioRecords);
    if (record.videoRecords || record.audioRecords)
        callback.Offer(record);
}
} // namespace

void UnmarkNeverRecycle(const TimeFrameList& frames, WindowRef hostWindow, const KL_Callback& callback)
{
    for (const KL_Schedule& frame : frames)
        if (frame.unmark)
            for (const FrameCamera& camera : frame.cameras)
                UnmarkCamera(camera, hostWindow, callback);
}
