// High-resolution time stamps and a stopwatch, for time-outs and timing logs.
#pragma once

#include <cstdint>

class KL_PerformanceCounter
{
public:
    /// Without `now` the stamp is 0, which lies long before any other.
    explicit KL_PerformanceCounter(bool now = false);

    /// Once during start-up, before any worker exists. Until then a tick counts as a second.
    static void Init_Frequency();

    bool Update();
    int64_t Diff_MilliSec(const KL_PerformanceCounter& earlier) const;

private:
    int64_t m_stamp = 0;
};

/// A stopwatch.
class KL_PerformanceCounterV2
{
public:
    explicit KL_PerformanceCounterV2(bool start = false) : m_start(start) {}

    void Start() { m_start.Update(); }
    int64_t Get_Elapsed_MilliSec() const { return KL_PerformanceCounter(true).Diff_MilliSec(m_start); }

private:
    KL_PerformanceCounter m_start;
};
