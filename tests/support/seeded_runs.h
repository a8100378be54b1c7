// Runs that try many damaged inputs or interruptions. Each try draws from a seed of its own, so a failure names the
// seed that repeats it, and a test's tries come in batches that each stay well within the time one test may take.
//
//     class DamagedThings : public testing::TestWithParam<int> {};
//     INSTANTIATE_TEST_SUITE_P(Seeds, DamagedThings, testing::Range(0, BatchCount(2, 100)));
//     TEST_P(DamagedThings, DoNoHarm)
//     {
//         for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
//             Try(seed);
//     }
//
// Every test run has the short run. KLBACKUP_LONG_RUNS=1 gives the long one. KLBACKUP_SEED=N makes N the first seed of
// batch 0, so that a seed that failed is tried first again with GTEST_FILTER='*/0'.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

inline int BatchCount(int shortRun, int longRun)
{
    const char* chosen = std::getenv("KLBACKUP_LONG_RUNS");
    return chosen && std::string(chosen) == "1" ? longRun : shortRun;
}

inline std::vector<uint32_t> SeedsOfBatch(int batch, int tries)
{
    const char* first = std::getenv("KLBACKUP_SEED");
    const uint32_t start = first ? static_cast<uint32_t>(std::strtoul(first, nullptr, 10)) : 1;
    std::vector<uint32_t> seeds(tries);
    for (int i = 0; i < tries; ++i)
        seeds[i] = start + static_cast<uint32_t>(batch * tries + i);
    return seeds;
}

/// One try's source of chance.
class Chance
{
public:
    explicit Chance(uint32_t seed) : m_engine(seed) {}

    /// From `low` to `high`, both included.
    uint64_t Between(uint64_t low, uint64_t high)
    {
        return std::uniform_int_distribution<uint64_t>(low, high)(m_engine);
    }
    bool OneIn(uint64_t n) { return Between(1, n) == 1; }
    template <typename Container>
    const auto& PickFrom(const Container& options)
    {
        return options[Between(0, std::size(options) - 1)];
    }
    /// Changes as many bytes as it is told, each at a place and to a value drawn by chance; an empty text stays empty.
    void FlipBytes(std::string& bytes, uint64_t flips)
    {
        for (; flips > 0 && !bytes.empty(); --flips)
            bytes[Between(0, bytes.size() - 1)] ^= static_cast<char>(Between(1, UINT8_MAX));
    }
    std::string Bytes(size_t count)
    {
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(Between(0, UINT8_MAX));
        return bytes;
    }

private:
    std::mt19937 m_engine;
};
