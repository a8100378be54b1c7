#include "host/schedule.h"

const FrameCamera* KL_Schedule::FindCamera(int key) const
{
    const auto found = std::ranges::find(cameras, key, &FrameCamera::key);
    return found == cameras.end() ? nullptr : &*found;
}

FrameCamera& KL_Schedule::Camera(int key)
{
    const auto found = std::ranges::find(cameras, key, &FrameCamera::key);
    return found == cameras.end() ? *cameras.GetAt(cameras.Add(FrameCamera(key))) : *found;
}

void TimeFrameList::Sort()
{
    // "Ends before the other starts" is no order that a sort may be given once spans overlap or are inverted. Going by
    // the start is one, and agrees with it wherever it has an answer.
    std::ranges::stable_sort(*this, {}, [](const KL_Schedule& frame) { return frame.span.start; });
}

void CollectFrameFiles(const KL_Schedule& frame, FileList& out, bool withDatabaseFiles, bool withObjectIndex,
                       bool withBookmarks)
{
    if (withDatabaseFiles)
        out.Append(frame.databaseFiles.files);
    if (withBookmarks)
        out.Append(frame.bookmarkFiles.files);
    for (const FrameCamera& camera : frame.cameras)
    {
        const auto append = [&](const KL_FileGroup& group) {
            for (const KL_FileRecord& record : group.files)
                out.AddNew(&record)->camera = camera.key + 1;
        };
        if (withObjectIndex)
            append(camera.objectIndex);
        append(camera.video);
        append(camera.audio);
    }
}
