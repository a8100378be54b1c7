// The hidden copy dialog after the command that handed it out: freed from any thread, given pointers that are not
// the module's, and outliving the host's hold on the module.
#include "simulator/support/import_patch.h"
#include "tests/end_to_end/copy_fixture.h"
#include "tests/support/ending_process.h"

#include <atomic>

using testing::ElementsAre;

namespace
{
constexpr UINT kHostsOwnCode = 43;
constexpr DWORD kFewSeconds = 5'000;
constexpr uint64_t kHeldAt = 40'000;

class HiddenCopy : public Copy
{
protected:
    explicit HiddenCopy(uint32_t version = sim::kChunkingVersion) : remote(system.AddRecorder({.version = version})) {}

    /// A download that has reached the middle of its first file. A held read would hold up the worker's end.
    void StartDownload(bool released = true)
    {
        ChooseClips(remote, 2);
        StartHiddenCopy();
        hold.WaitUntilReached();
        if (released)
            hold.Release();
    }

    /// The second copy shows that the module still works, and gives a worker that outlived its dialog time to show.
    /// The only end that the host hears of from then on.
    sim::Recording CopyAnotherClipToTheEnd()
    {
        records.clear();
        sim::Recording clip = ChooseClips(local, 1).front();
        StartHiddenCopy();
        WaitForBackupDone();
        EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(1)"));
        return clip;
    }

    sim::Recorder& remote;
    const sim::Hold hold = remote.transfers.HoldAfter(kHeldAt);
};

class HiddenDownload : public HiddenCopy, public testing::WithParamInterface<uint32_t>
{
protected:
    HiddenDownload() : HiddenCopy(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Routes, HiddenDownload, testing::Values(sim::kChunkingVersion, sim::kPushingVersion));

TEST_P(HiddenDownload, IsFreedFromAnotherHostThreadOnItsOwnThreadAndCallsTheHostNoMore)
{
    ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
        StartDownload();
        const HWND window = HiddenWindow();
        // The test's thread is not the one that gave the command, which goes on pumping its messages.
        Dll().KelBackup_FreeObject(BackupObjectType::CopyDialog, &hidden.dialog);
        EXPECT_EQ(hidden.dialog, nullptr);
        EXPECT_FALSE(IsWindow(window));
        callback.ForgetCalls();

        const sim::Recording clip = CopyAnotherClipToTheEnd();
        EXPECT_EQ(callback.CallNames().front(), "OnBackupStart");
        EXPECT_TRUE(SameContents(clip.file, target / clip.relativePath));
        ExitWatched();
    });
}

std::atomic<DWORD> g_impatientThread = 0;

/// Waits on that thread as if the time were up.
DWORD WINAPI ImpatientWait(DWORD count, const HANDLE* handles, BOOL all, DWORD milliseconds, DWORD wake)
{
    return MsgWaitForMultipleObjects(count, handles, all, GetCurrentThreadId() == g_impatientThread ? 0 : milliseconds,
                                     wake);
}

TEST_F(HiddenCopy, AFreeThatItsThreadDoesNotTakeUpInTimeChangesNothing)
{
    ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
        ChooseClips(local, 1);
        StartHiddenCopy();
        const UniqueHandle held(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        const UniqueHandle goOn(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        const auto busy = ui.Start([&] {
            SetEvent(held.Get());
            return static_cast<int>(WaitForSingleObject(goOn.Get(), INFINITE));
        });
        ASSERT_EQ(WaitForSingleObject(held.Get(), kDeadline), WAIT_OBJECT_0);
        {
            const ImportPatch impatient(Dll().Handle(), "MsgWaitForMultipleObjects", ImpatientWait);
            g_impatientThread = GetCurrentThreadId();
            void* const given = hidden.dialog;
            Dll().KelBackup_FreeObject(BackupObjectType::CopyDialog, &hidden.dialog);
            g_impatientThread = 0;
            EXPECT_EQ(hidden.dialog, given);
        }

        // The request that comes too late does nothing either. It was posted before the empty call.
        SetEvent(goOn.Get());
        EXPECT_EQ(busy.Result(), static_cast<int>(WAIT_OBJECT_0));
        ui.Run([] {});
        WaitForBackupDone();
        EXPECT_THAT(callback.Calls("OnBackupDone"), ElementsAre("OnBackupDone(1)"));
        EXPECT_TRUE(IsWindow(HiddenWindow()));
        const HWND window = HiddenWindow();
        ui.Run([this] { FreeHiddenCopy(); });
        EXPECT_EQ(hidden.dialog, nullptr);
        EXPECT_FALSE(IsWindow(window));
        ExitWatched();
    });
}

TEST_F(HiddenCopy, PointersThatNoCommandHandedOutAreLeftAlone)
{
    ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
        StartDownload();
        void* const stale = hidden.dialog;
        ui.Run([this] { FreeHiddenCopy(); });

        // The second dialog may even be where the first one was.
        callback.ForgetCalls();
        CopyAnotherClipToTheEnd();
        char zeroed[64] = {};
        for (void* given : {stale, static_cast<void*>(zeroed), ui.Window().Object()})
        {
            if (given == hidden.dialog)
                continue;
            void* object = given;
            ui.Run([&] { Dll().KelBackup_FreeObject(BackupObjectType::CopyDialog, &object); });
            EXPECT_EQ(object, given) << "the pointer was cleared";
        }
        EXPECT_TRUE(IsWindow(HiddenWindow()));
        EXPECT_TRUE(IsWindow(ui.Window().Handle()));
        ui.Run([this] { FreeHiddenCopy(); });
        EXPECT_EQ(hidden.dialog, nullptr);
        ExitWatched();
    });
}

TEST_F(HiddenCopy, KeepsTheModuleLoadedUntilItIsFreed)
{
    ExpectExitWithin(kHostsOwnCode, kFewSeconds, [&] {
        StartDownload(false);
        const HMODULE module = Dll().Handle();
        ui.Run([&] {
            Dll().KelBackup_UnInit();
            FreeLibrary(module);
        });
        EXPECT_EQ(GetModuleHandleA("KLBackup.dll"), module);
        hold.Release();
        WaitForBackupDone();
        // Its window still answers, and the process ends as it would have.
        EXPECT_EQ(SendMessageA(HiddenWindow(), WM_NULL, 0, 0), 0);
        ExitWatched();
    });
}

TEST_F(HiddenCopy, GivesTheModuleBackOnceItIsFreed)
{
    ChooseClips(local, 1);
    StartHiddenCopy();
    WaitForBackupDone();
    ui.Run([this] { FreeHiddenCopy(); });
    Unload();
    EXPECT_EQ(GetModuleHandleA("KLBackup.dll"), nullptr);
}
} // namespace
