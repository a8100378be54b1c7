// A run into a folder whose name ends in a double-byte character whose second byte is a backslash.
#include "backup/copy/copy_engine.h"

#include "simulator/recorder/simulation.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{
/// Discards the run at the start of one file, if any.
struct Discarding final : CopyObserver
{
    void OnFileStart(const FileStart& file) override
    {
        // Files are counted from 1, so a discardAt of 0 matches none and the run goes through.
        if (file.number == discardAt)
            control.RequestCancel();
    }
    void OnFileProgress(uint64_t, uint64_t) override {}
    void OnFileDone(bool) override {}
    // RequestCancel just asks; this answer has the engine take away what the run created.
    CancelChoice OnCancelRequest(bool) override { return CancelChoice::Discard; }
    void OnRunEnd() override {}

    CopyControl control;
    int discardAt = 0;
};
} // namespace

TEST(CopyEngineCp932, CopiesIntoADoubleByteFolderAndTakesOnlyItsOwnFilesAway)
{
    // Under another code page the bytes below would be read as other characters.
    ASSERT_EQ(GetACP(), 932u);
    sim::Simulation system;
    sim::Recorder& local = system.Local();
    const sim::Recording clips[] = {local.Add({.camera = 1, .start = sim::At("2021-04-09 10:00")}),
                                    local.Add({.camera = 2, .start = sim::At("2021-04-09 10:00")})};
    const TempFolder root;
    // Of the bytes 95 5C 5C, the first 5C is half of a character and the second the separator.
    // Code that looks for backslashes byte by byte would cut the name in two.
    const std::string target = root / "\x95\x5C\\\x83\x41\\";
    WriteWholeFile(root / "\x95\x5C\\earlier.txt", "earlier");

    const auto perform = [&](int discardAt) {
        CopyRun run;
        run.targetFolder = target;
        for (const sim::Recording& clip : clips)
            run.sources.Add(local.Record(clip));
        Discarding observer;
        observer.discardAt = discardAt;
        CopyEngine::Run(run, observer.control, observer);
        return run.Succeeded();
    };

    // The first clip has been copied when the second starts and the run is discarded; the clip and
    // target then disappear, but the parent folder stays with its earlier.txt.
    EXPECT_FALSE(perform(2));
    EXPECT_THAT(FilesBelow(root.Path()), ElementsAre("\x95\x5C\\earlier.txt"));
    EXPECT_FALSE(PathExists(target));

    EXPECT_TRUE(perform(0));
    const std::string below = "\x95\x5C\\\x83\x41\\";
    EXPECT_THAT(FilesBelow(root.Path()),
                UnorderedElementsAre("\x95\x5C\\earlier.txt", StrCaseEq(below + clips[0].relativePath),
                                     StrCaseEq(below + clips[1].relativePath)));
    for (const sim::Recording& clip : clips)
        EXPECT_EQ(ReadWholeFile(target + clip.relativePath), ReadWholeFile(clip.file));
}
