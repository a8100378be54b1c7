// The test programs' entry. --source=FILE runs the tests of one source file, and a test that hangs is named and ended.
#include "framework/handles.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdio>

namespace
{
// In milliseconds, so two minutes. The limit holds for each wait between two signals, not for the
// whole run: every test that starts gives the watching thread a fresh two minutes.
constexpr DWORD kTestTimeLimit = 120'000;

class Watchdog : public testing::EmptyTestEventListener
{
public:
    // The thread may run before this constructor returns. Members are initialised in the order of
    // their declaration, so m_thread has to stay the last one: Watch reads the other three at
    // once.
    Watchdog() : m_thread(CreateThread(nullptr, 0, Watch, this, 0, nullptr)) {}

private:
    void OnTestStart(const testing::TestInfo& test) override
    {
        // Stored before the event is set, so that once the watching thread wakes for this test, a
        // timeout names this test and not the one before.
        m_test = &test;
        SetEvent(m_progress.Get());
    }

    // A thread still waiting while the process ends has been seen to crash Wine on its way out.
    void OnTestProgramEnd(const testing::UnitTest&) override
    {
        // The flag has to be up before the event is set. The other way round, Watch could wake,
        // still see false and wait again, while this thread waits for it without a limit; after
        // two minutes it would end a finished run as timed out.
        m_ending = true;
        SetEvent(m_progress.Get());
        WaitForSingleObject(m_thread.Get(), INFINITE);
    }

    static DWORD WINAPI Watch(void* parameter)
    {
        auto& self = *static_cast<Watchdog*>(parameter);
        DWORD result = WAIT_OBJECT_0;
        // The event resets itself when a wait ends, so one signal lets the loop go round once. A
        // failed wait also leaves the loop, and then the process is not ended.
        while (result == WAIT_OBJECT_0 && !self.m_ending)
            result = WaitForSingleObject(self.m_progress.Get(), kTestTimeLimit);
        if (result != WAIT_TIMEOUT)
            return 0;
        // Null if the time ran out before any test had started.
        if (const testing::TestInfo* test = self.m_test)
            std::printf("[ TIMED OUT ] %s.%s\n", test->test_suite_name(), test->name());
        // TerminateProcess does not flush the C library's buffers, so without this the line with
        // the test's name could be lost.
        std::fflush(stdout);
        return TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    }

    std::atomic<const testing::TestInfo*> m_test = nullptr;
    std::atomic<bool> m_ending = false;
    UniqueHandle m_progress{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    UniqueHandle m_thread;
};

LONG WINAPI OnCrash(EXCEPTION_POINTERS* crash)
{
    std::printf("[  CRASHED ] exception %lx at %p\n", crash->ExceptionRecord->ExceptionCode,
                crash->ExceptionRecord->ExceptionAddress);
    std::fflush(stdout);
    return TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

/// A filter that leaves out, on top of what the given one does, the tests of all other files.
std::string RestrictToSource(std::string filter, std::string_view source)
{
    // A filter has one part for exclusions, begun by the first '-' and separated by colons. "A.*"
    // becomes "A.*-" and "A.*-A.B" becomes "A.*-A.B:", and the names are appended to that.
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s)
    {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
        {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            // Compares only the end of the path, so FILE may be given without its folders;
            // "path_test.cpp" would also keep the tests of "long_path_test.cpp".
            if (!std::string_view(test.file()).ends_with(source))
                filter.append(suite.name()).append(".").append(test.name()).append(":");
        }
    }
    return filter;
}
} // namespace

int main(int argc, char** argv)
{
    SetUnhandledExceptionFilter(OnCrash);
    testing::InitGoogleMock(&argc, argv);

    // Read before --source rewrites the filter. A source that matches no test therefore still
    // counts as unfiltered, and the run fails below instead of passing with nothing run.
    const bool filtered = GTEST_FLAG_GET(filter) != "*";
    constexpr std::string_view kSourceOption = "--source=";
    // InitGoogleMock has already taken the options it knows out of argv, so this one is looked for
    // only as the first of those left.
    if (argc > 1 && std::string_view(argv[1]).starts_with(kSourceOption))
        GTEST_FLAG_SET(filter, RestrictToSource(GTEST_FLAG_GET(filter), argv[1] + kSourceOption.size()));

    testing::UnitTest& all = *testing::UnitTest::GetInstance();
    // The list of listeners takes ownership and deletes the object.
    all.listeners().Append(new Watchdog);
    const int status = RUN_ALL_TESTS();
    return all.test_to_run_count() == 0 && !filtered ? EXIT_FAILURE : status;
}
