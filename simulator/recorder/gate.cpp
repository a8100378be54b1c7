/*
 * Counts work against a shared stop: Pass draws on the budget that HoldAfter sets, and once it is
 * spent the caller signals one event and sleeps on another until the Hold is released or time runs
 * out.
 */
#include "simulator/recorder/gate.h"

#include "simulator/support/wait_until.h"

#include <algorithm>
#include <stdexcept>

namespace sim
{
Hold Gate::HoldAfter(uint64_t units)
{
    auto stop = std::make_shared<Stop>();
    stop->unitsBefore = units;
    *m_stop.Lock() = stop;
    return Hold(std::move(stop));
}

uint32_t Gate::Pass(uint32_t wanted)
{
    for (;;)
    {
        std::shared_ptr<Stop> stop;
        {
            const auto current = m_stop.Lock();
            stop = *current;
            if (!stop || wanted == 0)
                return wanted;
            if (stop->unitsBefore > 0)
            {
                // After HoldAfter(1000), two calls of Pass(600) get 600 and 400, so a caller must
                // come back for the rest.
                const auto passing = static_cast<uint32_t>(std::min<uint64_t>(wanted, stop->unitsBefore));
                stop->unitsBefore -= passing;
                return passing;
            }
        }
        SetEvent(stop->reached.Get());
        WaitForSingleObject(stop->released.Get(), kDeadline + kDeadline / 2);
        // A newer hold may have been set during the wait; it must stay, and the next turn meets
        // it.
        if (const auto current = m_stop.Lock(); *current == stop)
            current->reset();
    }
}

void Hold::WaitUntilReached() const
{
    if (WaitForSingleObject(m_stop->reached.Get(), kDeadline) != WAIT_OBJECT_0)
        throw std::runtime_error("The work never came to the point where it is held");
}
} // namespace sim
