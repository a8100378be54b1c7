// KlImapi.dll, which hands out the objects that query and write optical drives. Every call does nothing when the
// library or its entry is missing.
#pragma once

#include "foundation/records/disc_objects.h"

#include <memory>

/// From the module's folder; it is started too.
bool ImapiDll_Load();
/// Does not stop the library.
void ImapiDll_Unload();

void ImapiDll_Initial();
void ImapiDll_UnInit();

struct ImapiDll_Release
{
    void operator()(DiscBurnerObject* object) const;
    void operator()(DiscQueryObject* object) const;
};
using UniqueDiscBurner = std::unique_ptr<DiscBurnerObject, ImapiDll_Release>;
using UniqueDiscQuery = std::unique_ptr<DiscQueryObject, ImapiDll_Release>;

/// Either may be null.
UniqueDiscBurner ImapiDll_CreateBurner();
UniqueDiscQuery ImapiDll_CreateQuery();
