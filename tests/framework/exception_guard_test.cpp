/*
 * Raises Windows and C++ exceptions inside RunGuarded and ContainExceptions and checks which are
 * caught, which pass through and what is logged.
 */
#include "framework/exception_guard.h"

#include "tests/support/trace_capture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace
{
auto Raising(DWORD code)
{
    return [code] { RaiseException(code, 0, 0, nullptr); };
}

TEST(RunGuarded, CatchesTheThreeFaults)
{
    for (const DWORD code : {EXCEPTION_ACCESS_VIOLATION, EXCEPTION_INVALID_HANDLE, EXCEPTION_STACK_OVERFLOW})
        EXPECT_FALSE(RunGuarded(Raising(code))) << code;
    EXPECT_TRUE(RunGuarded([] {}));
}

TEST(RunGuarded, PassesOtherExceptionsOnAndLeavesNoFrameBehind)
{
    // ExceptionList heads the thread's chain of handler frames, so the same pointer at the end
    // means that no guard left its frame linked.
    const void* const frames = reinterpret_cast<NT_TIB*>(NtCurrentTeb())->ExceptionList;
    bool innerReturned = false;
    const auto inner = [&] {
        RunGuarded(Raising(EXCEPTION_INT_DIVIDE_BY_ZERO));
        innerReturned = true;
    };
    // The inner guard lets the division error pass, so innerReturned stays false; the outer one
    // catches it under AllErrors and answers false.
    EXPECT_FALSE(RunGuarded(inner, Catching::AllErrors));
    EXPECT_FALSE(innerReturned);
    EXPECT_THROW(RunGuarded([] { throw std::runtime_error("ours"); }), std::runtime_error);
    EXPECT_EQ(reinterpret_cast<NT_TIB*>(NtCurrentTeb())->ExceptionList, frames);
}

TEST(ContainExceptions, LogsAndAnswersZero)
{
    TraceCapture trace;
    EXPECT_EQ(ContainExceptions("Place", []() -> int { throw std::bad_alloc(); }), 0);
    EXPECT_THAT(trace.Take(), testing::ElementsAre("$$$ [ 235-BackupDll ] Place - Exception !\n"));
}
} // namespace
