#include "simulator/discs/disc_world.h"

#include "framework/handles.h"
#include "simulator/support/files.h"

#include <algorithm>
#include <cctype>

namespace sim
{
SimulatedDrive* DiscWorld::Drive(char letter)
{
    // Takes the letter in either case, but the world must store it in upper case.
    const auto found = std::ranges::find(drives, std::toupper(letter), &SimulatedDrive::letter);
    return found == drives.end() ? nullptr : &*found;
}

// The letter must be that of a drive in the world.
void DiscWorld::InsertBlankDisc(char letter)
{
    RemoveTree(DiscFolder(letter));
    Drive(letter)->disc = DiscState::Blank;
    Drive(letter)->label.clear();
}

Guarded<DiscWorld>& HostDiscWorld()
{
    static Guarded<DiscWorld> s_empty;
    const auto ofHost = FindExport<Guarded<DiscWorld>*()>(GetModuleHandleA(nullptr), "SimulatedDiscWorld");
    return ofHost ? *ofHost() : s_empty;
}
} // namespace sim
