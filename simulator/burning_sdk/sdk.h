// What the functions and the components of the stand-in for NeroAPI.dll share.
#pragma once

#include "simulator/discs/disc_world.h"
#include "simulator/discs/disc_writer.h"

struct NeroIsoTrack
{
    std::vector<sim::DiscFile> files;
    std::string volumeName;
    sim::Outstanding outstanding;
};

/// Between NeroInit and NeroDone.
inline const NeroSettings* g_settings = nullptr;

/// Set by the burn component, and reported by the callback handler.
inline bool g_abortAsked = false;
