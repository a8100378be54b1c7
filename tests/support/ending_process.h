// For tests of how a process ends. A plain death test would wait for ever for a child that hangs on its way out; here
// the test watches the child with a time limit, so that a hang fails the test and the run goes on.
//
//     ExpectExitWithin(kExitCode, 5'000, [&] {
//         const auto command = ...;   // what the ending must cope with
//         ExitWatched();
//     });
#pragma once

#include <windows.h>

#include <functional>

/// Runs the current test again in a child process, in which only this call does anything: it runs `body`, which ends
/// with ExitWatched. Expects the child to end with `exitCode` within `milliseconds` of that call. Each call of a test
/// has a child of its own, so a loop of them repeats the case.
void ExpectExitWithin(UINT exitCode, DWORD milliseconds, const std::function<void()>& body);

/// In the body, in the child: ExitProcess with the code given to ExpectExitWithin. A body that fails before it gets
/// here ends the child with another code.
[[noreturn]] void ExitWatched();
