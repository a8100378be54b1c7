// The fixture of the tests that know the module only by its exports.
//
//     TEST_F(EndToEnd, CopiesAClip)
//     {
//         const sim::Recording clip = local.Add({.camera = 1, .start = sim::At("2021-04-09 10:00")});
//         const KL_FileRecord record = local.Record(clip);
//         const auto command = Start(BackupCommand::CopyDialog, BackupCopyData{.count = 1, ...});
//         driver::AnswerBox(IDOK);
//         EXPECT_EQ(command.Result(), 1);
//         EXPECT_TRUE(SameContents(clip.file, target / clip.relativePath));
//     }
//
// Each test has a recording system and an installation of its own. The tests of one file share a Wine prefix, and with
// it the registry and the settings files in the Windows and application-data folders.
#pragma once

#include "simulator/host/driven_host.h"
#include "tests/support/reported_windows.h"
#include "tests/support/trace_capture.h"

#include <gmock/gmock.h>

class EndToEnd : public testing::Test, public sim::DrivenHost
{
protected:
    EndToEnd() = default;
    explicit EndToEnd(const std::string& installationParent) : sim::DrivenHost(installationParent) {}

    /// Whatever a test does, the module must have given back all that it took from the sibling libraries. A test that
    /// makes that impossible clears `checkLeaks`.
    void TearDown() override
    {
        Shutdown();
        if (checkLeaks && !HasFailure())
        {
            EXPECT_THAT(system.Leaks(), testing::IsEmpty());
        }
    }

    TraceCapture trace;
    /// An empty folder to back up into.
    TempFolder target;
    bool checkLeaks = true;
};

/// Both files exist and hold the same bytes.
inline testing::AssertionResult SameContents(const std::string& original, const std::string& copy)
{
    for (const std::string& file : {original, copy})
    {
        if (!PathExists(file))
            return testing::AssertionFailure() << file << " is missing";
    }
    const std::string expected = ReadWholeFile(original);
    const std::string actual = ReadWholeFile(copy);
    if (expected == actual)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << copy << " (" << actual.size() << " bytes) differs from " << original << " ("
                                       << expected.size() << " bytes) at byte "
                                       << std::ranges::mismatch(expected, actual).in1 - expected.begin();
}
