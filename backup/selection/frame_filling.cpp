#include "backup/selection/frame_filling.h"

#include "host/shared_state.h"

namespace
{
void Widen(MediaSpan& span, const KL_FileRecord& clip)
{
    const MediaSpan own = clip.Has_Times() ? clip.Span() : MediaSpan{clip.Name_Time(), clip.Name_Time()};
    if (own.Is_Empty())
        return;
    span = span.Is_Empty() ? own : MediaSpan{std::min(span.start, own.start), std::max(span.end, own.end)};
}

bool HasLostConnection(KL_DatabaseObject* database)
{
    return database && database->Get_Net_Connection() != 0 && !database->Is_Connected();
}

/// False when the clips' database has lost its connection.
bool TakeClips(FileList found, KL_DatabaseObject* database, BackupOptions options, KL_FileGroup& taken, MediaSpan& span)
{
    taken.files.Reserve(found.GetCount());
    for (KL_FileRecord& clip : found)
    {
        if (IsClipWanted(clip, options))
        {
            clip.Get_Full_File_Name();
            Widen(span, clip);
            taken.Add(std::move(clip));
        }
        // Asked afterwards, as a loss during the last clip's question would otherwise go unnoticed.
        if (HasLostConnection(database))
            return false;
    }
    return true;
}
} // namespace

std::optional<KL_Schedule> FillFrame(FoundFiles found, const SelectionChoices& choices,
                                     const std::function<void(int)>& onCamera)
{
    const BackupOptions options = choices.options;
    KL_Schedule frame;
    frame.chosenSpan = choices.span;
    frame.unmark = options.unmarkAfterBackup && !options.remoteType4;
    if (options.includeDatabases)
        frame.databaseFiles = std::move(found.databases);
    if (options.includeBookmarks)
        frame.bookmarkFiles = std::move(found.bookmarks);

    for (const int index : choices.cameras)
    {
        onCamera(index);
        FoundCamera* source = found.cameras.GetAt(index);
        if (!source)
            continue;

        FrameCamera camera(index);
        if (CoversVideo(choices.kind) && !TakeClips(std::move(source->video.files), g_VideoDatabases.GetValueAt(index),
                                                    options, camera.video, frame.span))
            return std::nullopt;
        if (CoversAudio(choices.kind) && !TakeClips(std::move(source->audio.files), g_AudioDatabases.GetValueAt(index),
                                                    options, camera.audio, frame.span))
            return std::nullopt;
        if (options.includeObjectIndex)
            camera.objectIndex = std::move(source->objectIndex);
        if (camera.video.Count() + camera.audio.Count() + camera.objectIndex.Count() > 0)
            frame.cameras.Add(std::move(camera));
    }

    if (frame.span.Is_Empty())
        frame.span = choices.span;
    return frame;
}
