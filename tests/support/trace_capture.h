// Collects the lines that a module logs.
#pragma once

#include "foundation/mutex.h"
#include "simulator/support/import_patch.h"

#include <string>
#include <vector>

/// One at a time. By default it listens to the code that is linked into the test program itself.
class TraceCapture
{
public:
    explicit TraceCapture(HMODULE module = GetModuleHandleA(nullptr)) : m_patch(module, "OutputDebugStringA", Collect)
    {
        Take();
    }

    /// The lines since the last call.
    std::vector<std::string> Take()
    {
        const LockGuard lock(s_lock);
        return std::exchange(s_lines, {});
    }

private:
    static void WINAPI Collect(const char* line)
    {
        const LockGuard lock(s_lock);
        s_lines.emplace_back(line);
    }

    static inline KL_Mutex s_lock{false};
    static inline std::vector<std::string> s_lines;
    ImportPatch m_patch;
};
