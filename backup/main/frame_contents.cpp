/*
 * Describes time frames for display and removes the parts a user picks. FrameRows makes the rows,
 * and RemoveFramePart relies on their order to find a camera again. The other functions total the
 * sizes, look for video and load missing clip times.
 */
#include "backup/main/frame_contents.h"

#include "foundation/size_text.h"
#include "foundation/text.h"
#include "host/camera_label.h"
#include "host/shared_state.h"

std::string FrameTitle(const KL_Schedule& frame)
{
    return frame.span.start.Get_Format_String("O o") + " ~ " + frame.span.end.Get_Format_String("O o");
}

std::vector<FrameRow> FrameRows(const KL_Schedule& frame, const KL_Language* language, const KL_Callback& callback)
{
    const std::string cameraWord = GetLangText(language, IDS_CAMERA);
    const std::string filesWord = GetLangText(language, IDS_FILES);
    std::vector<FrameRow> rows;
    // Two files under the label MDB give "MDB : 2 ", then the word for files, a comma and the
    // size.
    const auto addRow = [&](FramePart part, const std::string& label, int count, uint64_t bytes) {
        rows.push_back({part, label + Format(" : %d %s, %s", count, filesWord.c_str(), FormatSizeText(bytes).c_str())});
    };

    int indexCount = 0;
    uint64_t indexBytes = 0;
    for (const FrameCamera& camera : frame.cameras)
    {
        // The entry with NamedEntryKey stands for all events and has no camera number. Others are
        // numbered from 1, so key 0 is shown as camera 1.
        const std::string label =
            camera.key == NamedEntryKey
                ? GetLangText(language, IDS_ALL_EVENT)
                : MakeCameraLabel(g_VideoDatabases.GetValueAt(camera.key), cameraWord, camera.key + 1, callback).label;
        addRow(FramePart::Camera, label, camera.video.Count() + camera.audio.Count(),
               camera.video.bytes + camera.audio.bytes);
        // Object indexes are summed over the cameras and shown as one row for the frame, not under
        // each camera.
        indexCount += camera.objectIndex.Count();
        indexBytes += camera.objectIndex.bytes;
    }
    if (frame.databaseFiles.Count() > 0)
        addRow(FramePart::Databases, "MDB", frame.databaseFiles.Count(), frame.databaseFiles.bytes);
    if (indexCount > 0)
        addRow(FramePart::ObjectIndex, "Object Index", indexCount, indexBytes);
    return rows;
}

// The row matters only for a camera, where it equals the index in frame.cameras because FrameRows
// puts the cameras first. After a removal the later cameras move up, so the rows must be made anew
// before another row number is used. Whole changes nothing.
void RemoveFramePart(KL_Schedule& frame, FramePart part, int row)
{
    if (part == FramePart::Camera)
        frame.cameras.RemoveAt(row);
    else if (part == FramePart::Databases)
        frame.databaseFiles.Clear();
    else if (part == FramePart::ObjectIndex)
        for (FrameCamera& camera : frame.cameras)
            camera.objectIndex.Clear();
}

uint64_t BytesOf(const TimeFrameList& frames)
{
    uint64_t bytes = 0;
    for (const KL_Schedule& frame : frames)
    {
        // Bookmark files count here but have no row, so this total can exceed the sum of the rows.
        bytes += frame.databaseFiles.bytes + frame.bookmarkFiles.bytes;
        for (const FrameCamera& camera : frame.cameras)
            bytes += camera.video.bytes + camera.audio.bytes + camera.objectIndex.bytes;
    }
    return bytes;
}

bool HasVideo(const TimeFrameList& frames)
{
    return std::ranges::any_of(frames, [](const KL_Schedule& frame) {
        return std::ranges::any_of(frame.cameras, [](const FrameCamera& camera) { return camera.video.Count() > 0; });
    });
}

void LoadLeadingClipTimes(TimeFrameList& frames)
{
    // Values that the host's database objects put into the camera field.
    constexpr uint32_t kLacksTimes = 0;
    constexpr uint32_t kToPass = 8;

    for (KL_Schedule& frame : frames)
        for (FrameCamera& camera : frame.cameras)
            for (KL_FileRecord& clip : camera.video.files)
            {
                if (clip.camera == kLacksTimes)
                    clip.Load_Times();
                // The field is read again after loading, so a clip that had 0 lets the loop go on
                // only if it holds 8 by now. The return ends the work for all frames, not just for
                // this camera: with 8, 0, 8 the first clip is passed and the second loaded, and
                // the third is reached only if the second now holds 8.
                if (clip.camera != kToPass)
                    return;
            }
}
