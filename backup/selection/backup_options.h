// The option word of the Backup dialog, which the time selection and the advanced settings change in place.
#pragma once

#include <cstdint>

/// Being one word, it belongs to the dialogs' thread as a whole: a worker is given a copy.
struct BackupOptions
{
    /// Means something to the remote-server client only.
    uint32_t kind : 3 = 0;

    // From the command that prepares the dialog.
    uint32_t remoteType4 : 1 = false; ///< the source keeps no backup log, and its files cannot be unmarked
    uint32_t canAddFrame : 1 = true;
    uint32_t canResume : 1 = true;
    uint32_t canIncludePlayer : 1 = true;

    // What the cameras' source can deliver; the time selection works it out.
    uint32_t databasesOffered : 1 = false;
    uint32_t objectIndexOffered : 1 = false;
    uint32_t bookmarksOffered : 1 = false;

    // The user's choices. Each time selection starts without them, except for `includeRollback`.
    uint32_t includeDatabases : 1 = false;
    uint32_t includeObjectIndex : 1 = false;
    uint32_t includeBookmarks : 1 = false;
    uint32_t onlyNeverRecycle : 1 = false;
    uint32_t includeRollback : 1 = false; ///< the files of the hour that is repeated when daylight saving ends
    uint32_t unmarkAfterBackup : 1 = false;
};
