#include "host/day_ranges.h"

#include "foundation/mutex.h"
#include "host/shared_state.h"

namespace
{
// Held across the save or restore, which call the host's databases, so that a guard on another thread begins or ends
// only before or after it. Recursive: the host may open another dialog from within one of those calls.
KL_Mutex g_focusLock;
int g_focusGuards = 0;
bool g_restoreFocus = false;

void Save(const DatabaseList& databases, KL_Array<DayRange>& saved, bool& lastIsRemote)
{
    for (int camera = 0; camera < databases.GetCount(); ++camera)
    {
        KL_DatabaseObject* database = databases.GetValueAt(camera);
        if (!database)
            continue;
        DayRange days;
        if (database->Is_Opened())
            database->Get_Day_Range(&days.from, &days.to);
        lastIsRemote = database->Get_Net_Connection() != 0;
        if (DayRange* entry = saved.GetAt(camera))
            *entry = days;
    }
}

void Restore(const DatabaseList& databases, const KL_Array<DayRange>& saved)
{
    for (int camera = 0; camera < databases.GetCount(); ++camera)
    {
        KL_DatabaseObject* database = databases.GetValueAt(camera);
        const DayRange days = saved.GetValueAt(camera);
        // A database may say "none" with a negative key as well.
        if (!database || !database->Is_Opened() || static_cast<int32_t>(days.from) <= 0)
            continue;
        if (static_cast<int32_t>(days.to) <= 0)
            database->Open_Day(days.from, 0);
        else
            database->Open_Day_Range(days.from, days.to, 0);
    }
}
} // namespace

bool OpenDaysOf(KL_DatabaseObject& database, const MediaSpan& span)
{
    const uint32_t from = span.start.Get_Date_Key();
    const uint32_t to = span.end.Get_Date_Key();
    return from == to ? database.Open_Day(from, 0) : database.Open_Day_Range(from, to, 0);
}

bool SaveDatabaseFocus()
{
    bool lastIsRemote = false;
    Save(g_VideoDatabases, g_VideoFocusDates, lastIsRemote);
    Save(g_AudioDatabases, g_AudioFocusDates, lastIsRemote);
    return lastIsRemote;
}

void RestoreDatabaseFocus()
{
    Restore(g_VideoDatabases, g_VideoFocusDates);
    Restore(g_AudioDatabases, g_AudioFocusDates);
}

DatabaseFocusGuard::DatabaseFocusGuard()
{
    const LockGuard lock(g_focusLock);
    // Counted once saved, so that a save that a crash in a database ends leaves no guard behind.
    if (g_focusGuards == 0)
        g_restoreFocus = SaveDatabaseFocus();
    ++g_focusGuards;
}

DatabaseFocusGuard::~DatabaseFocusGuard()
{
    const LockGuard lock(g_focusLock);
    if (--g_focusGuards == 0 && g_restoreFocus)
        RestoreDatabaseFocus();
}
