// A program's own recording system, which it fills, breaks and inspects while the stand-in libraries serve it.
//
//     sim::Simulation system;
//     sim::Recorder& remote = system.AddRecorder({.version = sim::kChunkingVersion});
//     const sim::Recording clip = remote.Add({.camera = 2, .start = sim::At("2021-04-09 10:05")});
//     remote.faults->loseConnectionAfter = 1000;
//     Download(remote.Record(clip));
#pragma once

#include "simulator/recorder/log_database.h"
#include "simulator/recorder/recording_system.h"
#include "simulator/support/files.h"

namespace sim
{
/// Lives in a temporary folder. The libraries find it by themselves, wherever and whenever they are loaded; so there is
/// one at a time, and it outlives whatever was taken from them.
class Simulation : private TempFolder, public RecordingSystem
{
public:
    Simulation();
    ~Simulation();
};
} // namespace sim
