// Loading and unloading the module, with sibling libraries that are sound, missing, incomplete or crashing.
#include "foundation/current_directory.h"
#include "tests/end_to_end/end_to_end.h"
#include "tests/support/handle_count.h"

#include <tlhelp32.h>

#include <functional>
#include <span>

namespace
{
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr BackupPrepareData kTwoCameras{.cameraCount = 2};

class ModuleLifetime : public EndToEnd
{
protected:
    ModuleLifetime() { local.Add({.camera = 2, .start = sim::At("2021-04-09 10:00")}); }

    int LiveDatabases() { return static_cast<int>(system.liveDatabases->size()); }

    std::vector<std::string> TakeLifecycleCalls() { return std::exchange(*system.lifecycleCalls.Lock(), {}); }

    void RunOneSession()
    {
        const SYSTEMTIME point = sim::At("2021-04-09 10:00:05");
        EXPECT_TRUE(Dll().KelBackup_Initial());
        EXPECT_TRUE(Dll().KelBackup_SetCache(target.Path().c_str()));
        EXPECT_TRUE(Dll().KelBackup_SetLoginInInfor("operator", nullptr));
        EXPECT_EQ(Give(BackupCommand::Prepare, kTwoCameras), 1);
        EXPECT_TRUE(Dll().KelBackup_SetDatabase(local.Video(2), local.Audio(2), FALSE, TRUE));
        EXPECT_EQ(Give(BackupCommand::AddDaysByMask, BackupAddByMaskData{1, 0b111, &point}), 1);
        EXPECT_EQ(Give(BackupCommand::GetDiskFreeSpace), 1);
        EXPECT_EQ(Give(BackupCommand::HasBurner), 0);
        // More cameras than memory can hold: the exception stays inside the module.
        const uint32_t zero = 0;
        EXPECT_EQ(Give(BackupCommand::AddDaysByCameraList, BackupAddByListData{INT_MAX, 1, &zero, &zero, &point}), 0);
        EXPECT_EQ(Give(BackupCommand::Release), 1);
        EXPECT_EQ(Dll().KelBackup_RunningBackupOrDelete(), 0);
        Dll().KelBackup_UnInit();
        Unload();
    }
};

std::vector<UniqueLibrary> KeepLibrariesOtherThan(HMODULE module)
{
    std::vector<UniqueLibrary> kept;
    const UniqueHandle loaded(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0));
    MODULEENTRY32 library{};
    library.dwSize = sizeof library;
    for (BOOL more = Module32First(loaded.Get(), &library); more; more = Module32Next(loaded.Get(), &library))
        if (library.hModule != module)
            kept.emplace_back(LoadLibraryA(library.szExePath));
    return kept;
}

/// The bytes that the process has taken from all of its heaps, the C run time's among them.
size_t HeapBytesInUse()
{
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    size_t total = 0;
    for (const HANDLE heap : std::span(heaps, std::min<size_t>(count, std::size(heaps))))
    {
        HeapLock(heap);
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            total += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return total;
}

/// A plain Windows thread: the toolchain's threads keep data of their own for each.
DWORD WINAPI RunBody(void* body)
{
    (*static_cast<std::function<void()>*>(body))();
    return 0;
}

UniqueHandle StartThread(std::function<void()>& body)
{
    return UniqueHandle(CreateThread(nullptr, 0, RunBody, &body, 0, nullptr));
}

bool ModuleAnnouncesItself()
{
    return static_cast<bool>(UniqueHandle(OpenMutexA(SYNCHRONIZE, FALSE, "Global\\VoRavuzezOzeRod-AppMutex")));
}

TEST_F(ModuleLifetime, ThereAreNoExportsBeyondTheFourteenThatAHostLooksUp)
{
    const auto* image = reinterpret_cast<const char*>(Dll().Handle());
    const auto* layout =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const DWORD exports = layout->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress;
    EXPECT_EQ(reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(image + exports)->NumberOfFunctions, 14u);
}

TEST_F(ModuleLifetime, RepeatedSessionsLeaveNoLibraryAndNoHandleBehind)
{
    RunOneSession();
    for (const char* library : {"KLBackup.dll", "KLLQDServer.dll", "KlDBMan.dll", "KlImapi.dll", "NeroAPI.dll"})
        EXPECT_EQ(GetModuleHandleA(library), nullptr) << library;

    // The stand-ins and some of Wine's libraries keep handles each time that they are loaded; those are not the
    // module's.
    const std::vector<UniqueLibrary> others = KeepLibrariesOtherThan(Dll().Handle());
    // The burning SDK is loaded only while the burner query runs.
    const UniqueLibrary sdk(LoadLibraryA((installation / "NeroAPI.dll").c_str()));
    RunOneSession();
    const int handles = OpenHandleCount();
    for (int session = 0; session < 10; ++session)
        RunOneSession();
    EXPECT_LE(OpenHandleCount(), handles);
}

/// The C++ run time keeps data for each thread that throws in the module. It is freed when the thread ends, and when
/// the module is unloaded for the threads that outlive it.
TEST_F(ModuleLifetime, WhatTheRunTimeKeptForAThreadIsFreedWhenItEndsOrTheModuleGoes)
{
    const uint32_t zero = 0;
    const SYSTEMTIME point = sim::At("2021-04-09 10:00:05");
    BackupAddByListData tooMany{INT_MAX, 1, &zero, &zero, &point};
    std::function<void()> throwInTheModule = [&] {
        EXPECT_EQ(headers.Give(Dll(), BackupCommand::AddDaysByCameraList, &tooMany), 0);
    };
    // What a thread keeps takes well over 100 bytes.
    constexpr int kThreads = 200;
    constexpr size_t kSlack = kThreads * 10;
    const UniqueHandle thrown(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    const UniqueHandle unloaded(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::function<void()> throwAndWait = [&] {
        throwInTheModule();
        SetEvent(thrown.Get());
        WaitForSingleObject(unloaded.Get(), INFINITE);
    };
    /// What a session has left in the heaps.
    const auto session = [&](int threads) {
        const size_t before = HeapBytesInUse();
        EXPECT_EQ(Give(BackupCommand::Prepare, kTwoCameras), 1);
        // Wine keeps some for the first thread that a program starts after a library has been loaded.
        WaitForSingleObject(StartThread(throwInTheModule).Get(), INFINITE);
        trace.Take();
        const size_t loaded = HeapBytesInUse();
        for (int thread = 0; thread < threads; ++thread)
            WaitForSingleObject(StartThread(throwInTheModule).Get(), INFINITE);
        trace.Take();
        EXPECT_LE(HeapBytesInUse(), loaded + kSlack) << "after the threads that ended";
        ResetEvent(unloaded.Get());
        std::vector<UniqueHandle> outliving;
        for (int thread = 0; thread < threads; ++thread)
        {
            outliving.push_back(StartThread(throwAndWait));
            WaitForSingleObject(thrown.Get(), INFINITE);
        }
        EXPECT_EQ(Give(BackupCommand::Release), 1);
        Unload();
        SetEvent(unloaded.Get());
        for (const UniqueHandle& thread : outliving)
            WaitForSingleObject(thread.Get(), INFINITE);
        trace.Take();
        return static_cast<ptrdiff_t>(HeapBytesInUse() - before);
    };

    // As above: what the other libraries keep each time that they are loaded is not the module's. Wine too keeps a
    // little for each load, so a session with threads is held to one without.
    session(1);
    const std::vector<UniqueLibrary> others = KeepLibrariesOtherThan(Dll().Handle());
    session(1);
    const ptrdiff_t withoutThreads = session(0);
    EXPECT_LE(session(kThreads), withoutThreads + static_cast<ptrdiff_t>(kSlack)) << "after the module went";
}

TEST_F(ModuleLifetime, LoadingStartsTheLibrariesAndOnlyTheHostStopsThem)
{
    const std::string directory = CurrentDirectory();
    Dll();
    EXPECT_EQ(CurrentDirectory(), directory);
    EXPECT_TRUE(ModuleAnnouncesItself());
    EXPECT_THAT(TakeLifecycleCalls(), ElementsAre("KLImapi_Initial", "KelDBMan_Initial", "KelLQSvr_Initial"));

    Dll().KelBackup_UnInit();
    Dll().KelBackup_Initial();
    EXPECT_THAT(TakeLifecycleCalls(), ElementsAre("KelLQSvr_UnInit", "KelDBMan_UnInit", "KLImapi_UnInit",
                                                  "KLImapi_Initial", "KelDBMan_Initial", "KelLQSvr_Initial"));

    Unload();
    EXPECT_THAT(TakeLifecycleCalls(), IsEmpty());
    EXPECT_FALSE(ModuleAnnouncesItself());
    EXPECT_THAT(trace.Take(), Contains(AllOf(HasSubstr("KelFreeLibrary - Done !"), HasSubstr("'KlDBMan.dll'"))));
}

TEST_F(ModuleLifetime, UnloadingReleasesTheObjectsThatTheModuleCreatedAndNotTheHosts)
{
    for (const BOOL reset : {TRUE, FALSE})
    {
        Give(BackupCommand::Prepare, kTwoCameras);
        Dll().KelBackup_SetDatabase(local.Video(2), local.Audio(2), reset, TRUE);
        EXPECT_EQ(LiveDatabases(), 4);
        Shutdown();
        EXPECT_EQ(LiveDatabases(), 0);
        EXPECT_EQ(system.wrongReleases, 0);
    }
}

TEST_F(ModuleLifetime, WithoutTheDatabaseManagerItLogsThatAndGoesOn)
{
    installation.LeaveOut("KlDBMan.dll");
    RunOneSession();

    EXPECT_EQ(system.databaseRequests, 0);
    EXPECT_THAT(trace.Take(), Contains(AllOf(HasSubstr("$$$ [ 235-*** ] KelLoadLibraryEx - Fail ! ( Spend : "),
                                             HasSubstr("'" + installation / "KlDBMan.dll', ErrCode : 126 )\n"))));
}

TEST_F(ModuleLifetime, AMissingEntryIsLoggedAndOnlyThatOneIsLost)
{
    // The new name keeps its place in the library's sorted list of exports.
    const std::string library = installation / "KlDBMan.dll";
    std::string bytes = ReadWholeFile(library);
    const std::string_view entry = "KelDBMan_CretaeNetDB";
    for (size_t at = bytes.find(entry); at != std::string::npos; at = bytes.find(entry, at))
        bytes[at + entry.size() - 1] = 'X';
    WriteWholeFile(library, bytes);
    RunOneSession();

    EXPECT_EQ(system.databaseRequests, 0);
    EXPECT_THAT(TakeLifecycleCalls(), Contains("KelDBMan_UnInit"));
    std::vector<std::string> lines = trace.Take();
    std::erase_if(lines, [](const std::string& line) { return line.find("KlDBManLoader") == std::string::npos; });
    EXPECT_THAT(lines, ElementsAre("$$$ [ 235-KlDBManLoader ] KlDBMan.dll - KelDBMan_CretaeNetDB !\n"));
}

TEST_F(ModuleLifetime, ACrashInALibraryIsLoggedAndTheModuleGoesOn)
{
    const std::pair<const char*, std::string> crashes[] = {
        {"KelDBMan_Initial", "KlDBManLoader ] DBManDll_Initial"},
        {"KelDBMan_UnInit", "KlDBManLoader ] DBManDll_UnInit"},
        {"KelDBMan_CretaeNetDB", "KlDBManLoader ] DBManDll_CretaeNetDBMan"},
        {"KelDBMan_ReleaseNetDB", "KlDBManLoader ] DBManDll_ReleaseNetDBMan"},
        {"KelLQSvr_Initial", "KlLQDSvrLoader ] QDSvrDll_Initial"},
        {"KelLQSvr_UnInit", "KlLQDSvrLoader ] QDSvrDll_UnInit"},
    };
    checkLeaks = false; // what a crashing release was given stays with the library
    for (const auto& [entry, place] : crashes)
    {
        system.settings->crashingEntry = entry;
        EXPECT_EQ(Dll().KelBackup_Initial() != 0, entry != std::string_view("KelLQSvr_Initial")) << entry;
        EXPECT_EQ(Give(BackupCommand::Prepare, kTwoCameras), 1) << entry;
        Dll().KelBackup_UnInit();
        Shutdown();
        EXPECT_THAT(trace.Take(), Contains("$$$ [ 235-" + place + " - Exception !\n"));
    }
}

LONG WINAPI FailOnCrash(EXCEPTION_POINTERS* raised)
{
    if (raised->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_CONTINUE_SEARCH;
}

/// By then the database manager has been shut down, and must not be called.
TEST(ModuleLifetimeDeathTest, AHostMayEndWithoutUnloadingTheModule)
{
    constexpr int kExitCode = 23;
    const auto endWhilePrepared = [] {
        sim::DrivenHost host;
        host.Give(BackupCommand::Prepare, kTwoCameras);
        AddVectoredExceptionHandler(TRUE, FailOnCrash);
        host.system.settings->crashingEntry = "KelDBMan_ReleaseNetDB";
        ExitProcess(kExitCode);
    };
    EXPECT_EXIT(endWhilePrepared(), testing::ExitedWithCode(kExitCode), "");
}
} // namespace
