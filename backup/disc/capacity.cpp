#include "backup/disc/capacity.h"

#include <algorithm>

namespace
{
constexpr int kFull = 100;
constexpr int kNearlyFull = 95;
constexpr int kFillingUp = 90;
constexpr int64_t kSpareBytes = 10 * 1024 * 1024;

constexpr COLORREF kRed = RGB(255, 50, 50);
constexpr COLORREF kOrange = RGB(255, 150, 50);
constexpr COLORREF kYellow = RGB(230, 177, 15);
constexpr COLORREF kBlue = RGB(105, 165, 245);

/// Saturates, so that no difference of sizes changes its sign.
int64_t SignedSize(uint64_t bytes)
{
    return static_cast<int64_t>(std::min<uint64_t>(bytes, INT64_MAX));
}
} // namespace

CapacityUse CapacityUse::Measure(uint64_t usedBytes, uint64_t capacity)
{
    if (usedBytes >= capacity)
        return {kFull, -SignedSize(usedBytes - capacity)};
    // A host can state any size, and a multiple of a huge one would wrap. What fits is never full.
    const uint64_t percent = usedBytes <= UINT64_MAX / kFull
                                 ? usedBytes * kFull / capacity
                                 : std::min<uint64_t>(usedBytes / (capacity / kFull), kFull - 1);
    return {static_cast<int>(percent), SignedSize(capacity - usedBytes)};
}

COLORREF CapacityUse::Color() const
{
    return percent >= kFull ? kRed : percent >= kNearlyFull ? kOrange : percent >= kFillingUp ? kYellow : kBlue;
}

bool CapacityUse::AllowsStart(bool hasContent, bool canSpanDiscs) const
{
    if (percent >= kNearlyFull)
        return canSpanDiscs || freeBytes > kSpareBytes;
    return percent >= kFillingUp || hasContent;
}
