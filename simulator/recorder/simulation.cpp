/*
 * Publishes the one living simulation through an exported function, refuses a second, and
 * withdraws it only once EndTransfers has returned.
 */
#include "simulator/recorder/simulation.h"

#include <stdexcept>

namespace sim
{
namespace
{
std::atomic<RecordingSystem*> g_offered = nullptr;
}

extern "C" __declspec(dllexport) RecordingSystem* SimulatedRecordingSystem()
{
    return g_offered;
}

Simulation::Simulation() : RecordingSystem(Path())
{
    if (g_offered)
        throw std::logic_error("There is a simulation already");
    g_offered = this;
}

Simulation::~Simulation()
{
    EndTransfers();
    g_offered = nullptr;
}
} // namespace sim
