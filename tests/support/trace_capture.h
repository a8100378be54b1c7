// Collects the lines that are logged anywhere in the process, also by a library while it loads.
#pragma once

#include "simulator/support/guarded.h"

#include <string>
#include <utility>
#include <vector>

/// One at a time.
class TraceCapture
{
public:
    TraceCapture() { Take(); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() { RemoveVectoredExceptionHandler(m_handler); }

    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(*s_lines.Lock(), {}); }

private:
    // OutputDebugStringA hands its text to a debugger by raising an exception, which it then catches itself.
    static LONG WINAPI Collect(EXCEPTION_POINTERS* raised)
    {
        const EXCEPTION_RECORD& record = *raised->ExceptionRecord;
        if (record.ExceptionCode == DBG_PRINTEXCEPTION_C)
            s_lines->emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline Guarded<std::vector<std::string>> s_lines;
    void* m_handler = AddVectoredExceptionHandler(TRUE, Collect);
};
