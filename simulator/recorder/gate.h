// Stops the simulated system's work at a chosen point, so that a test can act there without relying on timing.
#pragma once

#include "framework/handles.h"
#include "simulator/support/guarded.h"

#include <cstdint>
#include <memory>

namespace sim
{
class Hold;

/// Work passes through it in units: bytes, entries or requests.
class Gate
{
public:
    /// Lets so many more units pass, then stops whoever comes until the hold is released. It replaces an earlier hold,
    /// so work can be moved on step by step: take the next hold, then release the last.
    Hold HoldAfter(uint64_t units);

    /// Waits while the gate is held; then says how many of the wanted units may pass.
    uint32_t Pass(uint32_t wanted = 1);

private:
    friend class Hold;

    struct Stop
    {
        uint64_t unitsBefore = 0;
        UniqueHandle reached{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        UniqueHandle released{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    };

    Guarded<std::shared_ptr<Stop>> m_stop;
};

/// Releases at the end of its scope at the latest. Work that has stood for longer than a test would wait goes on too.
class [[nodiscard]] Hold
{
public:
    explicit Hold(std::shared_ptr<Gate::Stop> stop) : m_stop(std::move(stop)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }

    /// Throws std::runtime_error when no work arrives by the deadline.
    void WaitUntilReached() const;
    void Release() const { SetEvent(m_stop->released.Get()); }

private:
    std::shared_ptr<Gate::Stop> m_stop;
};
} // namespace sim
