#include "tests/support/ending_process.h"

#include "framework/handles.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace
{
constexpr const char* kChildOption = "--ending-child=";
/// For the body up to its exit, which under an emulator takes a while.
constexpr DWORD kBodyLimit = 60'000;
constexpr UINT kBodyFailed = 0xE5;

/// In a child: the call that it was started for, the event by which it tells that it ends now, and with what code.
struct ChildRole
{
    int call;
    HANDLE exiting;
    UINT exitCode = kBodyFailed;
};
std::optional<ChildRole> g_role;

/// How many calls of ExpectExitWithin the running test has made before this one.
int CallOfTest()
{
    static const testing::TestInfo* test = nullptr;
    static int calls = 0;
    const testing::TestInfo* current = testing::UnitTest::GetInstance()->current_test_info();
    if (std::exchange(test, current) != current)
        calls = 0;
    return calls++;
}

std::optional<ChildRole> OwnRole()
{
    const char* option = std::strstr(GetCommandLineA(), kChildOption);
    int call = 0;
    unsigned long handle = 0;
    if (!option || std::sscanf(option + std::strlen(kChildOption), "%d:%lu", &call, &handle) != 2)
        return std::nullopt;
    return ChildRole{call, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(handle))};
}

void WatchChild(int call, UINT exitCode, DWORD milliseconds)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const UniqueHandle exiting(CreateEventA(&inherited, TRUE, FALSE, nullptr));
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, sizeof program);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string commandLine = std::string("\"") + program + "\" --gtest_filter=" + test.test_suite_name() + "." +
                              test.name() + " " + kChildOption + std::to_string(call) + ":" +
                              std::to_string(reinterpret_cast<uintptr_t>(exiting.Get()));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(
        CreateProcessA(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        << GetLastError();
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);

    const HANDLE either[] = {exiting.Get(), process.Get()};
    const DWORD body = WaitForMultipleObjects(std::size(either), either, FALSE, kBodyLimit);
    const bool exited = body == WAIT_OBJECT_0;
    if (exited ? WaitForSingleObject(process.Get(), milliseconds) != WAIT_OBJECT_0 : body != WAIT_OBJECT_0 + 1)
    {
        TerminateProcess(process.Get(), EXIT_FAILURE);
        WaitForSingleObject(process.Get(), INFINITE);
        ADD_FAILURE() << "child " << call << (exited ? " was still there " : " had not called ExitProcess ")
                      << (exited ? milliseconds : kBodyLimit) << " ms after "
                      << (exited ? "it called ExitProcess" : "its start");
        return;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.Get(), &code);
    EXPECT_TRUE(exited) << "child " << call << " ended with " << code << " before it called ExitProcess";
    EXPECT_EQ(code, exitCode) << "child " << call;
}
} // namespace

void ExpectExitWithin(UINT exitCode, DWORD milliseconds, const std::function<void()>& body)
{
    const int call = CallOfTest();
    if (const std::optional<ChildRole> role = OwnRole())
    {
        if (role->call != call)
            return;
        g_role = role;
        g_role->exitCode = exitCode;
        body();
        ADD_FAILURE() << "the body returned";
        ExitWatched();
    }
    WatchChild(call, exitCode, milliseconds);
}

void ExitWatched()
{
    std::fflush(stdout);
    if (!g_role || testing::Test::HasFailure())
        ExitProcess(kBodyFailed);
    SetEvent(g_role->exiting);
    ExitProcess(g_role->exitCode);
}
