// A host that ends its process while the module is at work ends, with its own exit code, whatever the module's threads
// and the libraries' threads that call it were doing.
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/copy_fixture.h"
#include "tests/end_to_end/discs/fixture.h"
#include "tests/end_to_end/time_selection.h"
#include "tests/support/ending_process.h"
#include "tests/support/scripted_database.h"

namespace
{
constexpr UINT kHostsOwnCode = 41;
constexpr DWORD kFewSeconds = 5'000;

HANDLE g_writeReached = nullptr;

/// Holds the module's first write for good: in a pushed download, that is one of the server library's thread, in the
/// middle of delivering data.
BOOL WINAPI WriteForEver(HANDLE, const void*, DWORD, DWORD*, OVERLAPPED*)
{
    SetEvent(g_writeReached);
    Sleep(INFINITE);
    return FALSE;
}

/// With and without an exception thrown inside the module before: the C++ run time keeps more for it.
class EndingHostInADownload : public Copy, public testing::WithParamInterface<bool>
{
};
INSTANTIATE_TEST_SUITE_P(AfterAThrow, EndingHostInADownload, testing::Bool());

TEST_P(EndingHostInADownload, EndsWhileTheServerLibrarysThreadIsHeldInAWriteOfPushedData)
{
    ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
        ChooseClips(system.AddRecorder({.version = sim::kPushingVersion}), 1);
        if (GetParam())
        {
            const uint32_t zero = 0;
            const SYSTEMTIME point = sim::At("2021-04-09 10:00:05");
            ASSERT_EQ(Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{INT_MAX, 1, &zero, &zero, &point}),
                      0);
        }
        const UniqueHandle reached(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        g_writeReached = reached.Get();
        const ImportPatch held(Dll().Handle(), "WriteFile", WriteForEver);
        const auto command = StartCopy();
        ASSERT_EQ(WaitForSingleObject(reached.Get(), kDeadline), WAIT_OBJECT_0);
        ExitWatched();
    });
}

using EndingHostInASearch = TimeSelection;

/// The prepared dialog is open, with the time selection over it, when the host ends. Where the ending waits for any of
/// their windows or threads, it hangs in one run of eight to twenty; so many runs are all but sure to show that.
TEST_F(EndingHostInASearch, EndsWhileTheTimeSelectionsSearchIsHeldAtGetEntry)
{
    constexpr int kRuns = 40;
    for (int run = 0; run < kRuns; ++run)
        ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
            local.AddEntry({.start = At("10:05"), .size = 1024});
            Prepare(local);
            const sim::Hold inTheSearch = local.searches.HoldAfter(0);
            const auto command = Open();
            inTheSearch.WaitUntilReached();
            ExitWatched();
        });
}

/// Where the host's thread is held, or ends the process, in the middle of filling the job: with the job's lock and the
/// lock of the databases' days taken, on a thread that is killed or is the one that ends.
std::function<void()> g_inOpenDay;

struct HeldDatabase : ScriptedDatabase
{
    BOOL Open_Day(uint32_t day, uint32_t reserved) override
    {
        g_inOpenDay();
        return ScriptedDatabase::Open_Day(day, reserved);
    }
};

class EndingHostInAJobFillingCommand : public EndToEnd, public testing::WithParamInterface<bool>
{
};
INSTANTIATE_TEST_SUITE_P(Nested, EndingHostInAJobFillingCommand, testing::Bool());

TEST_P(EndingHostInAJobFillingCommand, EndsWhileTheCommandIsInsideTheHostsDatabase)
{
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run)
        ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
            HeldDatabase database;
            database.parts[0].Add(ClipRecord("20210409100000000", "20210409100959999"));
            Dll().KelBackup_SetDatabase(&database, nullptr, TRUE, TRUE);
            ASSERT_EQ(Give(BackupCommand::Prepare, BackupPrepareData{}), 1);
            const UniqueHandle reached(CreateEventA(nullptr, TRUE, FALSE, nullptr));
            g_inOpenDay = GetParam() ? std::function<void()>(ExitWatched) : [&] {
                SetEvent(reached.Get());
                Sleep(INFINITE);
            };
            const SYSTEMTIME point = sim::At("2021-04-09 10:00:05");
            const auto command = Start(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, 1, &point});
            ASSERT_EQ(WaitForSingleObject(reached.Get(), kDeadline), WAIT_OBJECT_0);
            ExitWatched();
        });
}

/// The SDK's COM objects and their apartment belong to a thread that may be gone; ending them would call into
/// libraries that have been shut down, and wait for whatever those wait for.
void WINAPI UninitialiseForEver()
{
    Sleep(INFINITE);
}

using EndingHostInABurn = DiscTest;

TEST_F(EndingHostInABurn, EndsWhileTheSdkBurnsWithoutEndingItsSession)
{
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run)
        ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
            discs->holdBurn = true;
            const auto command = Open(Route::Sdk);
            dialog[IDOK].Click();
            const driver::Window burn = driver::WaitForWindow("Burn");
            driver::Await("the elapsed time", [&] { return burn[BurnComponent::kElapsed].Text().starts_with("00:"); });
            const ImportPatch held(Dll().Handle(), "CoUninitialize", UninitialiseForEver);
            ExitWatched();
        });
}
} // namespace
