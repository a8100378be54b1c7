// What one deletion covers, fixed at the moment the user asks for it.
#pragma once

#include "deletion/options.h"

#include <memory>
#include <vector>

/// A search's result never changes once it is there, so whoever holds one needs neither the lock nor a copy.
using SharedRecordings = std::shared_ptr<const CameraRecordings>;

struct KL_NetDeleteInfo
{
    struct Camera
    {
        int index;
        SharedRecordings found; ///< before the options; never null

        bool operator==(const Camera&) const = default;
    };

    uint32_t logValue = 0; ///< the mode value of the log calls to the remote-server client
    MediaSpan span;
    DeletionOptions options;
    std::vector<Camera> cameras; ///< the ticked ones, ascending

    /// The same searches' results, not merely equal ones.
    bool operator==(const KL_NetDeleteInfo&) const = default;
};
