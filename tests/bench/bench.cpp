// The harness and the program's entry: `bench --list` names the cases, and `bench NAME` runs one.
#include "tests/bench/bench.h"

#include "foundation/text.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace
{
bool g_overLimit = false;

std::map<std::string, void (*)()>& Cases()
{
    static std::map<std::string, void (*)()> cases;
    return cases;
}

void Print(const char* verdict, const std::string& what, const std::string& figures)
{
    std::printf("  %-6s %s: %s\n", verdict, what.c_str(), figures.c_str());
    std::fflush(stdout);
}

void Judge(const std::string& what, const std::string& figures, double value, double limit)
{
    const bool within = value <= limit;
    g_overLimit = g_overLimit || !within;
    Print(within ? "ok" : "OVER", what, figures + Format(", limit %g", limit));
}

std::string RatioText(double seconds, double baseSeconds)
{
    return Format("%.2f times (%.3f s against %.3f s)", seconds / baseSeconds, seconds, baseSeconds);
}
} // namespace

double bench::Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bench::Best(int runs, const std::function<double()>& measure)
{
    double best = measure();
    for (int run = 1; run < runs; ++run)
        best = std::min(best, measure());
    return best;
}

double bench::PeakMegabytes()
{
    constexpr double kMegabyte = 1'000'000;
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    Require(memory.PeakWorkingSetSize > 0, "the system reports the memory in use");
    return memory.PeakWorkingSetSize / kMegabyte;
}

void bench::CheckRatio(const std::string& what, double seconds, double baseSeconds, double limit)
{
    Judge(what, RatioText(seconds, baseSeconds), seconds / baseSeconds, limit);
}

void bench::ReportRatio(const std::string& what, double seconds, double baseSeconds)
{
    Print("", what, RatioText(seconds, baseSeconds));
}

void bench::CheckMegabytes(const std::string& what, double megabytes, double limit)
{
    Judge(what, Format("%.1f MB", megabytes), megabytes, limit);
}

void bench::Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error("expected that " + what);
}

bool bench::Register(const char* name, void (*body)())
{
    return Cases().emplace(name, body).second;
}

int main(int argc, char** argv)
{
    const std::string argument = argc == 2 ? argv[1] : "";
    if (argument == "--list")
    {
        for (const auto& [name, body] : Cases())
            std::puts(name.c_str());
        return EXIT_SUCCESS;
    }
    try
    {
        bench::Require(Cases().contains(argument), "the argument names a case");
        Cases()[argument]();
    }
    catch (const std::exception& failure)
    {
        Print("FAILED", argument, failure.what());
        return EXIT_FAILURE;
    }
    return g_overLimit ? EXIT_FAILURE : EXIT_SUCCESS;
}
