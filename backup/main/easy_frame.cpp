#include "backup/main/easy_frame.h"

#include "host/remote/client.h"
#include "host/shared_state.h"

namespace
{
KL_SystemTime EndOf(KL_FileRecord& clip)
{
    const bool known = clip.Has_Times() || (clip.Is_Kind_In_1_2_3_4_7() && clip.Load_Times());
    return known ? clip.Span().end : clip.Name_Time();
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

    FileList& leading = (given.audioLeads ? camera.audio : camera.video).files;
    if (leading.IsEmpty())
        return std::nullopt;
    frame.span = {leading.GetFirst()->Name_Time(), EndOf(*leading.GetLast())};
    frame.span.start.Set_MilliSec(0);
    if (frame.span.Is_Empty())
        return std::nullopt;
    return frame;
}
