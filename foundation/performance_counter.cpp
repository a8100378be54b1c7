/*
 * Takes stamps from the system's high-resolution counter and turns the difference of two into
 * milliseconds, through a tick rate that all stamps share.
 */
#include "foundation/performance_counter.h"

#include "foundation/system_time.h"

namespace
{
int64_t g_ticksPerSecond = 1;
} // namespace

KL_PerformanceCounter::KL_PerformanceCounter(bool now)
{
    if (now)
        Update();
}

void KL_PerformanceCounter::Init_Frequency()
{
    LARGE_INTEGER frequency;
    // Stays above 0 even when the query fails, because Diff_MilliSec divides by it.
    g_ticksPerSecond = QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

bool KL_PerformanceCounter::Update()
{
    LARGE_INTEGER now;
    const bool taken = QueryPerformanceCounter(&now);
    m_stamp = taken ? now.QuadPart : 0;
    return taken;
}

int64_t KL_PerformanceCounter::Diff_MilliSec(const KL_PerformanceCounter& earlier) const
{
    // Whole seconds apart from the rest: a counter at processor speed, times 1000, overflows within weeks.
    const int64_t ticks = m_stamp - earlier.m_stamp;
    // At 10,000,000 ticks a second, 25,000,000 ticks give 2000 + 500 = 2500.
    return ticks / g_ticksPerSecond * KL_SystemTime::kSecond +
           ticks % g_ticksPerSecond * KL_SystemTime::kSecond / g_ticksPerSecond;
}
