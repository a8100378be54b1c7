// The oldest recording that a database object knows of.
#pragma once

#include "foundation/records/database_object.h"

#include <optional>

/// A copy; the database has its own record back.
inline std::optional<KL_FileRecord> FirstFileOf(KL_DatabaseObject& database)
{
    KL_FileRecord* lent = database.Get_First_File(0);
    if (!lent)
        return std::nullopt;
    KL_FileRecord first = *lent;
    database.Free_File(&lent);
    first.Set_Database(&database);
    return first;
}
