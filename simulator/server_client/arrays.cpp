/*
 * Keeps each lent array alive by kind and address until KelFreeArray gives it back, and counts
 * those still out and the releases that match none.
 */
#include "simulator/server_client/arrays.h"

#include "simulator/recorder/recording_system.h"

namespace
{
Guarded<std::map<std::pair<NetArrayKind, const void*>, std::shared_ptr<void>>> g_lent;
}

void sim::LendArray(NetArrayKind kind, const void* array, std::shared_ptr<void> storage)
{
    g_lent->emplace(std::pair(kind, array), std::move(storage));
    ++CurrentSystem().liveArrays;
}

void WINAPI KelFreeArray(NetArrayKind kind, void** array)
{
    if (g_lent->erase({kind, *array}) != 0)
        --sim::CurrentSystem().liveArrays;
    else
        ++sim::CurrentSystem().wrongReleases;
}
