// Which records a deletion counts and takes as one file.
#include "deletion/options.h"
#include "foundation/text.h"

#include <gtest/gtest.h>

namespace
{
KL_FileRecord Record(const char* name, const char* path = "")
{
    KL_FileRecord record;
    SafeStrCpy(record.name, name);
    SafeStrCpy(record.path, path);
    return record;
}

TEST(TakenFiles, APathTellsFilesOfOneNameApartAndANameAloneStandsForOne)
{
    const char* kName = "20210409100000001";
    const KL_FileRecord clip = Record(kName, "C:\\Recordings\\Cam01\\Event20210409100000001.avi");
    const KL_FileRecord clipInCapitals = Record(kName, "C:\\RECORDINGS\\CAM01\\EVENT20210409100000001.AVI");
    const KL_FileRecord copy = Record(kName, "C:\\Copies\\Cam01\\Event20210409100000001.avi");
    // Has no path, so it can stand for a file of that name in whatever folder.
    const KL_FileRecord listed = Record(kName);
    const KL_FileRecord other = Record("20210409100100001");

    const struct
    {
        const char* what;
        std::vector<const KL_FileRecord*> records;
        // What Take answers for each record in turn: true for one that is new, false for one
        // already counted.
        std::vector<bool> taken;
    } kCases[] = {
        {"the same path in other capitals", {&clip, &clipInCapitals}, {true, false}},
        {"a copy in another folder", {&clip, &copy, &clip}, {true, true, false}},
        {"a listed record before the file's path", {&listed, &clip, &copy}, {true, false, true}},
        {"a listed record after it", {&clip, &listed, &copy}, {true, false, true}},
        {"names differ", {&listed, &other, &clip}, {true, true, false}},
    };
    // In the third case the bare name is taken first, the clip then counts as that same file, and
    // the copy, on a second path, is new: true, false, true.
    for (const auto& test : kCases)
    {
        // Begun anew for each case, since Take remembers what it has taken.
        TakenFiles taken;
        std::vector<bool> results;
        for (const KL_FileRecord* record : test.records)
            results.push_back(taken.Take(0, true, *record));
        EXPECT_EQ(results, test.taken) << test.what;
    }

    TakenFiles taken;
    // One path three times over, yet each is new, as the index or the kind differs.
    EXPECT_TRUE(taken.Take(0, true, clip));
    EXPECT_TRUE(taken.Take(1, true, clip)) << "another camera's";
    EXPECT_TRUE(taken.Take(0, false, clip)) << "of the other kind";
}
} // namespace
