// The benchmarks' harness. Machines differ, so a case holds a ratio of two measurements from one run against a limit.
//
//     BENCH(SearchGrowsLinearly)
//     {
//         const double few = bench::Seconds([] { Search(10'000); });
//         const double many = bench::Seconds([] { Search(100'000); });
//         bench::CheckRatio("100,000 entries against 10,000", many, few, 12);
//     }
#pragma once

#include <functional>
#include <string>

namespace bench
{
/// How long the work takes.
double Seconds(const std::function<void()>& work);
/// The least of several measurements, which is the one that other programs disturbed least.
double Best(int runs, const std::function<double()>& measure);

/// The most memory that the process has had resident so far. Each case runs in a process of its own.
double PeakMegabytes();

/// Prints the ratio of two times; the run fails when it is above the limit.
void CheckRatio(const std::string& what, double seconds, double baseSeconds, double limit);
/// Prints a ratio that has no limit.
void ReportRatio(const std::string& what, double seconds, double baseSeconds);
void CheckMegabytes(const std::string& what, double megabytes, double limit);
/// Ends the case as failed: a measurement of work that was not done means nothing.
void Require(bool condition, const std::string& what);

bool Register(const char* name, void (*body)());
} // namespace bench

#define BENCH(name)                                                                                                    \
    static void Bench##name();                                                                                         \
    static const bool kBench##name##Registered = bench::Register(#name, Bench##name);                                  \
    static void Bench##name()
