/*
 * Builds a time frame from the clips of a single camera. The leading kind, audio or video, decides
 * which database is asked and supplies the span, while clips of both kinds go into the frame.
 */
#include "backup/main/easy_frame.h"

#include "host/remote/client.h"
#include "host/shared_state.h"

#include <functional>

namespace
{
KL_SystemTime EndOf(KL_FileRecord& clip)
{
    // Times are loaded only when the clip lacks them and its kind is one of those listed.
    // Otherwise, or if loading fails, the time from the file name stands in for the end.
    const bool known = clip.Has_Times() || (clip.Is_Kind_In_1_2_3_4_7() && clip.Load_Times());
    return known ? clip.Span().end : clip.Name_Time();
}

/// To a time that is known and lies further out.
template <typename Further>
void Widen(KL_SystemTime& end, const KL_SystemTime& time, Further further)
{
    // An empty time never counts, and an empty end takes the first known one. For the start, 10:05
    // followed by 10:00 gives 10:00.
    if (!time.Is_Empty() && (end.Is_Empty() || further(time, end)))
        end = time;
}
} // namespace

std::optional<KL_Schedule> MakeEasyFrame(const GivenClips& given)
{
    KL_DatabaseObject* database =
        (given.audioLeads ? g_AudioDatabases : g_VideoDatabases).GetValueAt(given.cameraIndex);
    if (!database || !IsServerReady(database->Get_Net_Connection(), ServerAccess::Backup))
        return std::nullopt;

    KL_Schedule frame;
    FrameCamera& camera = frame.Camera(given.cameraIndex);
    for (const KL_FileRecord& clip : given.video)
        camera.video.Add(clip);
    for (const KL_FileRecord& clip : given.audio)
        camera.audio.Add(clip);

    // From the earliest start to the latest end, in whatever order the host lists the clips.
    FileList& leading = (given.audioLeads ? camera.audio : camera.video).files;
    // Clips of the other kind alone do not make a frame.
    if (leading.IsEmpty())
        return std::nullopt;
    for (KL_FileRecord& clip : leading)
    {
        Widen(frame.span.start, clip.Name_Time(), std::less());
        Widen(frame.span.end, EndOf(clip), std::greater());
    }
    // Rounds the start down to the full second, so 10:00:05.700 becomes 10:00:05.000 and the first
    // clip stays inside the span.
    frame.span.start.Set_MilliSec(0);
    if (frame.span.Is_Empty())
        return std::nullopt;
    return frame;
}
