// Two fences: one keeps a foreign library's crash from taking the host down, the other keeps our own C++ exceptions
// away from code that was built by another compiler.
#pragma once

#include <functional>

enum class Catching
{
    Faults,    ///< access violation, invalid handle and stack overflow; anything else passes on
    AllErrors, ///< every structured exception of error severity, another compiler's C++ exceptions included
};

/// Runs `call` inside a structured-exception frame; false when an exception was caught. Catching one skips the
/// destructors of whatever `call` has on its stack, so `call` should be nothing but the foreign call.
bool RunGuarded(const std::function<void()>& call, Catching catching = Catching::Faults);

void ReportContainedException(const char* place) noexcept;

/// For exports, window procedures, callbacks and threads: when `call` throws, that is logged and the result is zero.
template <typename Call>
auto ContainExceptions(const char* place, const Call& call) noexcept -> decltype(call())
{
    try
    {
        return call();
    }
    catch (...)
    {
        ReportContainedException(place);
        return decltype(call())();
    }
}
