#include "backup/selection/frame_candidate.h"

#include "foundation/path.h"

#include <unordered_set>

namespace
{
bool SharesAName(const KL_FileGroup& one, const KL_FileGroup& other)
{
    if (one.files.IsEmpty() || other.files.IsEmpty())
        return false;
    std::unordered_set<std::string> names;
    for (const KL_FileRecord& record : other.files)
        names.insert(path::ToLower(record.Name()));
    return std::ranges::any_of(
        one.files, [&](const KL_FileRecord& record) { return names.contains(path::ToLower(record.Name())); });
}
} // namespace

bool FrameCandidate::ConflictsWith(const KL_Schedule& frame) const
{
    if (SharesAFile(files, frame))
        return true;
    if (!span.Is_Overlap(frame.chosenSpan.Is_Empty() ? frame.span : frame.chosenSpan))
        return false;
    return (databaseCount > 0 && frame.databaseFiles.Count() > 0) ||
           std::ranges::any_of(cameras, [&](int index) { return frame.FindCamera(index) != nullptr; });
}

bool SharesAFile(const KL_Schedule& one, const KL_Schedule& other)
{
    if (SharesAName(one.databaseFiles, other.databaseFiles) || SharesAName(one.bookmarkFiles, other.bookmarkFiles))
        return true;
    return std::ranges::any_of(one.cameras, [&](const FrameCamera& camera) {
        const FrameCamera* same = other.FindCamera(camera.key);
        return same && (SharesAName(camera.video, same->video) || SharesAName(camera.audio, same->audio) ||
                        SharesAName(camera.objectIndex, same->objectIndex));
    });
}
