// Names and paths as a server, a host's record or a fail log may give them, put together by chance from pieces that
// have led files astray. Whatever they are, a file that is given a place on a medium lands below the medium's root, as
// Windows itself resolves the path. In the Japanese code page, where a backslash can be the second byte of a character.
#include "backup/medium/disc_layouts.h"
#include "backup/medium/folder_layout.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "tests/support/hostile_inputs.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kTriesPerBatch = 1'000;
const std::string kTarget = R"(C:\Backup\)";
const std::string kDiscRoot = R"(R:\)";
const std::string kSourceRoot = R"(D:\Export\)";

const std::vector<std::string> kPieces = {
    "..",
    ".. ",
    "...",
    ".",
    "",
    " ",
    "C:",
    "D:\\",
    "x:stream",
    "::$DATA",
    "CON",
    "nul.avi",
    "com1",
    "LPT9.txt",
    "\x95\x5c",
    "\x83\x5c",
    "\x95\x5c..",
    "\x83",
    "cam01",
    "Cam02",
    "aud01",
    "bookmark",
    "ObjectIndexAvi",
    "jxlogtemp",
    "%",
    "cam01%20210409%x.dat",
    "Event20210409101500001.avi",
    "KLDST20210409101500001.wav",
    "Log20210409.mdb",
    "*",
    "?",
    "<>|\"",
    "\\\\?\\",
    "\\\\.\\",
    "\\\\server\\share",
    std::string(300, 'a'),
};
const std::vector<std::string> kRoots = {"", "V:\\Recordings\\", "/recordings/", "\\\\192.0.2.10\\Recordings\\",
                                         kSourceRoot};

std::string Compose(Chance& chance)
{
    std::string text = chance.PickFrom(kRoots);
    for (uint64_t pieces = chance.Between(0, 8); pieces-- > 0;)
        text += chance.PickFrom(kPieces) + (chance.OneIn(3) ? "/" : chance.OneIn(6) ? "" : "\\");
    if (chance.OneIn(2))
        text += chance.PickFrom(kPieces);
    return text;
}

KL_FileRecord HostileSource(Chance& chance)
{
    constexpr FileKind kKinds[] = {FileKind::Video, FileKind::Audio,       FileKind::M1v,
                                   FileKind::Other, FileKind::ObjectIndex, FileKind::EventDatabase,
                                   FileKind::Log,   FileKind::Relative,    FileKind::Player,
                                   FileKind::Plain, FileKind::NamedVideo,  FileKind::Bookmark};
    KL_FileRecord source;
    source.kind = chance.PickFrom(kKinds);
    source.camera = static_cast<uint32_t>(chance.Between(0, 300));
    source.flags.daylightSaving = chance.OneIn(4);
    CopyCut(source.name, chance.OneIn(4) ? std::string() : Compose(chance));
    CopyCut(source.path, Compose(chance));
    if (chance.OneIn(2))
        source.Set_Connection(static_cast<uint32_t>(chance.Between(1, UINT32_MAX)));
    return source;
}

testing::AssertionResult LandsBelow(const std::string& root, const KL_FileRecord& destination)
{
    const std::string path(destination.Path());
    const std::string full = FullPath(path);
    if (path::StartsWithNoCase(path, root) && path.size() > root.size() && path::StartsWithNoCase(full, root) &&
        full.size() > root.size() && path::Find(full.substr(2), ":") == path::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << path << " resolves to " << full;
}

void ExpectPlacedBelowTheRoot(const KL_FileRecord& hostile, const std::string& opener)
{
    SCOPED_TRACE("name " + std::string(hostile.Name()) + ", path " + std::string(hostile.Path()));
    KL_FileRecord source = hostile;
    KL_FileRecord destination;
    if (BuildBackupDestRecord(kTarget, opener, source, destination) == Placement::Placed)
    {
        EXPECT_TRUE(LandsBelow(kTarget, destination)) << "in a folder";
    }
    source = hostile;
    if (BuildNeroDiscRecord(kDiscRoot, kSourceRoot, source, destination) == Placement::Placed)
    {
        EXPECT_TRUE(LandsBelow(kDiscRoot, destination)) << "on a disc";
    }
}

void Try(uint32_t seed)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    Chance chance(seed);
    const KL_FileRecord hostile = HostileSource(chance);
    ExpectPlacedBelowTheRoot(hostile, chance.OneIn(2) ? kSourceRoot : "");
}

class HostileNames : public testing::TestWithParam<int>
{
};
INSTANTIATE_TEST_SUITE_P(Seeds, HostileNames, testing::Range(0, BatchCount(2, 20)));
} // namespace

TEST_P(HostileNames, NeverLeadOffTheMedium)
{
    for (const uint32_t seed : SeedsOfBatch(GetParam(), kTriesPerBatch))
        Try(seed);
}

TEST(HostileNames, ThoseThatOnceLedOffTheMediumStayInPlace)
{
    // Each ended in a lead byte without its second byte, which Windows drops: ".." with one behind it leads up.
    for (const uint32_t seed : {2399, 3600, 4790})
        Try(seed);
    for (const char* name : {"..\x83", "x\x83", "..\x83/..\x83/x.avi", "\x95\x5c..\x83"})
    {
        KL_FileRecord plain;
        plain.kind = FileKind::Plain;
        CopyCut(plain.name, name);
        CopyCut(plain.path, kSourceRoot + name);
        ExpectPlacedBelowTheRoot(plain, {});
    }
}
