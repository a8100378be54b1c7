// The addressee and the envelope that the remote-server client's queries and log calls share.
#pragma once

#include "foundation/records/boundary.h"

#include <cstdint>

struct NetTarget
{
    uint32_t value = 0; ///< a server value for a query, a mode value for a log call
    uint32_t reserved = 0;
};
static_assert(sizeof(NetTarget) == 8);

/// A command with its payload. Only the payload goes to the library.
template <typename Command, typename Payload>
struct NetRequest
{
    Command command;
    uint32_t reserved = 0;
    Payload payload = {};

    Payload* GetPayload() { return &payload; }
};
