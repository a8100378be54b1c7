// Gives a module optical drives that the machine does not have.
//
// It only redirects a few of the module's imports. Nothing is registered with the system, and the user's own burning
// area is never touched.
#pragma once

#include "simulator/discs/disc_world.h"
#include "simulator/support/files.h"

namespace sim
{
/// One at a time. It starts with one DVD recorder that holds a blank rewritable disc, and with the SDK installed.
class SimulatedDiscs
{
public:
    /// The module must outlive it.
    explicit SimulatedDiscs(HMODULE module);
    SimulatedDiscs(const SimulatedDiscs&) = delete;
    SimulatedDiscs& operator=(const SimulatedDiscs&) = delete;
    ~SimulatedDiscs();

    /// Locked until the end of the statement.
    Guarded<DiscWorld>::Access operator->() const { return HostDiscWorld().Lock(); }

    /// Of the drive that it starts with: the first letter from R on that the machine has free.
    char Letter() const { return m_letter; }
    std::string DiscFolder() const { return (*this)->DiscFolder(m_letter); }
    std::vector<std::string> Calls() const { return (*this)->calls; }

private:
    TempFolder m_temporary;
    char m_letter;
};
} // namespace sim
