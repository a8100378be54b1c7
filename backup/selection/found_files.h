// What the time selection has found in its span, and how much of that the user's choices cover.
#pragma once

#include "backup/selection/backup_options.h"
#include "foundation/records/event_kind.h"
#include "host/schedule.h"

struct Tally
{
    int count = 0;
    uint64_t bytes = 0;
};

/// Keeps its tallies, so that ticking a camera does not mean going through every clip again.
struct FoundCamera : KL_CameraFiles
{
    Tally wantedVideo = {};
    Tally wantedAudio = {};

    void Recount(BackupOptions options);
};

struct FoundFiles
{
    KL_FileGroup databases;
    KL_FileGroup bookmarks;
    KL_Array<FoundCamera> cameras; ///< by index; a search that is under way has not reached them all
};

/// What the dialog's controls say, as a value that a worker may be given.
struct SelectionChoices
{
    MediaSpan span;
    KL_Array<int> cameras; ///< the ticked indexes, ascending
    EventKind kind = EventKind::All;
    BackupOptions options;
};

struct SelectionTotals
{
    int events = 0;
    int databases = 0;
    int objectIndexes = 0;
    int bookmarks = 0;
    uint64_t bytes = 0;
};

bool IsClipWanted(const KL_FileRecord& clip, BackupOptions options);
/// Goes by the cameras' last Recount.
SelectionTotals TotalsOf(const FoundFiles& found, const SelectionChoices& choices);
/// Copies of the files that the choices cover, as they were found: what a frame of them would carry.
KL_Schedule ChosenFiles(const FoundFiles& found, const SelectionChoices& choices);
