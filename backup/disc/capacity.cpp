#include "backup/disc/capacity.h"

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
} // namespace

CapacityUse CapacityUse::Measure(uint64_t usedBytes, uint64_t capacity)
{
    return {usedBytes < capacity ? static_cast<int>(usedBytes * kFull / capacity) : kFull,
            static_cast<int64_t>(capacity - usedBytes)};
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
