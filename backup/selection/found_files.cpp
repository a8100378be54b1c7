#include "backup/selection/found_files.h"

namespace
{
Tally TallyOf(const KL_FileGroup& sideFiles)
{
    return {sideFiles.Count(), sideFiles.bytes};
}

Tally TallyOfWanted(const KL_FileGroup& clips, BackupOptions options)
{
    Tally wanted;
    for (const KL_FileRecord& clip : clips.files)
    {
        if (!IsClipWanted(clip, options))
            continue;
        ++wanted.count;
        wanted.bytes += clip.size;
    }
    return wanted;
}
} // namespace

bool IsClipWanted(const KL_FileRecord& clip, BackupOptions options)
{
    return (options.includeRollback || !clip.Is_KLDST_File()) && (!options.onlyNeverRecycle || clip.Is_Never_Recycle());
}

void FoundCamera::Recount(BackupOptions options)
{
    wantedVideo = TallyOfWanted(video, options);
    wantedAudio = TallyOfWanted(audio, options);
}

SelectionTotals TotalsOf(const FoundFiles& found, const SelectionChoices& choices)
{
    SelectionTotals totals;
    const auto add = [&](bool chosen, Tally tally, int& count) {
        if (!chosen)
            return;
        count += tally.count;
        totals.bytes += tally.bytes;
    };

    add(choices.options.includeDatabases, TallyOf(found.databases), totals.databases);
    add(choices.options.includeBookmarks, TallyOf(found.bookmarks), totals.bookmarks);
    for (const int index : choices.cameras)
    {
        const FoundCamera* camera = found.cameras.GetAt(index);
        if (!camera)
            continue;
        add(CoversVideo(choices.kind), camera->wantedVideo, totals.events);
        add(CoversAudio(choices.kind), camera->wantedAudio, totals.events);
        add(choices.options.includeObjectIndex, TallyOf(camera->objectIndex), totals.objectIndexes);
    }
    return totals;
}

KL_Schedule ChosenFiles(const FoundFiles& found, const SelectionChoices& choices)
{
    const BackupOptions options = choices.options;
    KL_Schedule chosen;
    if (options.includeDatabases)
        chosen.databaseFiles = found.databases;
    if (options.includeBookmarks)
        chosen.bookmarkFiles = found.bookmarks;
    const auto takeClips = [&](bool covered, const KL_FileGroup& clips, KL_FileGroup& taken) {
        if (covered)
            for (const KL_FileRecord& clip : clips.files)
                if (IsClipWanted(clip, options))
                    taken.Add(clip);
    };
    for (const int index : choices.cameras)
    {
        const FoundCamera* camera = found.cameras.GetAt(index);
        if (!camera)
            continue;
        FrameCamera& taken = chosen.Camera(index);
        takeClips(CoversVideo(choices.kind), camera->video, taken.video);
        takeClips(CoversAudio(choices.kind), camera->audio, taken.audio);
        if (options.includeObjectIndex)
            taken.objectIndex = camera->objectIndex;
    }
    return chosen;
}
