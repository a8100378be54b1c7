// The route on which a recorder sends a file by itself.
#pragma once

#include "simulator/recorder/recorder.h"

namespace sim
{
/// The file arrives in pieces on a thread of its own, and the last piece is marked. A transfer that ends short makes a
/// last call without data; one that is halted or loses its connection just falls silent.
bool StartTransfer(Recorder& recorder, uint32_t server, const NetRestartBlock& request);

/// Does not wait: a piece that is already on its way still arrives.
bool HaltTransfer(Recorder& recorder, uint32_t server, const NetHaltBlock& request);
} // namespace sim
