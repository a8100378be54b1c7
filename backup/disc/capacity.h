// How full a backup would make its medium, and whether it may start.
#pragma once

#include <windows.h>

#include <cstdint>

struct CapacityUse
{
    int percent = 0;       ///< 100 also for what does not fit, and for a medium without a capacity
    int64_t freeBytes = 0; ///< negative when the backup does not fit

    static CapacityUse Measure(uint64_t usedBytes, uint64_t capacity);

    COLORREF Color() const;

    /// A nearly full medium must keep some room to spare, unless the burner can go on with another disc.
    bool AllowsStart(bool hasContent, bool canSpanDiscs = false) const;
};
