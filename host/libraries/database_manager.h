// KlDBMan.dll, which creates database objects. Every call does nothing when the library or its entry is missing, and
// survives a crash in it.
#pragma once

#include "foundation/records/database_object.h"

#include <memory>

/// From the module's folder; it is started too.
bool DBManDll_Load();
/// Does not stop the library.
void DBManDll_Unload();

void DBManDll_Initial();
void DBManDll_UnInit();

struct DBManDll_ReleaseNetDBMan
{
    void operator()(KL_DatabaseObject* database) const;
};
using UniqueDatabase = std::unique_ptr<KL_DatabaseObject, DBManDll_ReleaseNetDBMan>;

/// An object that is not open yet, or null.
UniqueDatabase DBManDll_CretaeNetDBMan();
