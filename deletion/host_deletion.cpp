#include "deletion/host_deletion.h"

#include "host/records.h"
#include "host/shared_state.h"

bool HostDelete(const KL_NetDeleteInfo& info, const KL_Callback& callback)
{
    using Record = KLBKCB_COMMAND_DELETING_DATA;
    const DeletionOptions& options = info.options;

    Record record;
    record.flags = (CoversVideo(options.kind) ? Record::kVideo : 0) | (CoversAudio(options.kind) ? Record::kAudio : 0) |
                   (options.includeDaylightSaving ? Record::kDaylightSaving : 0) |
                   (options.includeNeverRecycle ? Record::kNeverRecycle : 0);
    for (const KL_NetDeleteInfo::Camera& camera : info.cameras)
        record.AddCamera(camera.index);
    record.span = info.span;
    CopyCut(record.user, g_LoginUser);
    return callback.Offer(record);
}
