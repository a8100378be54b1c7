// Which days a database object has loaded. The host plays back from the same objects that the module searches, so a
// command that loads other days into a remote one puts the host's days back afterwards.
#pragma once

#include "foundation/records/database_object.h"

/// Day keys; 0 is none.
struct DayRange
{
    uint32_t from = 0;
    uint32_t to = 0;
};

/// By camera index, for the objects that the host gave. Those that the module created have no entry.
inline KL_Array<DayRange> g_VideoFocusDates;
inline KL_Array<DayRange> g_AudioFocusDates;

/// Loads the days that a span touches.
bool OpenDaysOf(KL_DatabaseObject& database, const MediaSpan& span);

/// True when the days are to be restored, which goes by whether the last object is a remote one.
bool SaveDatabaseFocus();
void RestoreDatabaseFocus();

/// Saves for a scope, and restores at its end where that is due. Where scopes nest or overlap, on one thread or on
/// several, the first saves and the last restores, so that the databases end on the days they had before any began.
class [[nodiscard]] DatabaseFocusGuard
{
public:
    DatabaseFocusGuard();
    DatabaseFocusGuard(const DatabaseFocusGuard&) = delete;
    DatabaseFocusGuard& operator=(const DatabaseFocusGuard&) = delete;
    ~DatabaseFocusGuard();
};
