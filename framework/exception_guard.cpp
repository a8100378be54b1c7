// GCC has no __try, so the frame is linked into the thread's exception list by hand.
#include "framework/exception_guard.h"

#include "framework/handles.h"

#include <cstdio>

namespace
{
constexpr DWORD kUnwindingFlags = 0x2 | 0x4;

struct Frame
{
    // The first two members are the system's registration record.
    void* previous;
    EXCEPTION_DISPOSITION(__cdecl* handler)(EXCEPTION_RECORD*, Frame*, CONTEXT*, void*);
    Catching catching;
    void* resume[5];
};

void* volatile& ExceptionList()
{
    // The list's head is the first word of the thread's information block, whose address is at fs:0x18.
    void** block = nullptr;
    asm("movl %%fs:0x18, %0" : "=r"(block));
    return *block;
}

bool IsCaught(DWORD code, Catching catching)
{
    if (catching == Catching::AllErrors)
        return (code & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR;
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_INVALID_HANDLE || code == EXCEPTION_STACK_OVERFLOW;
}

/// Lets the frames inside ours clean up. RtlUnwind does not preserve the registers that a callee must, hence assembly.
[[gnu::noinline]] void UnwindTo(Frame* frame, EXCEPTION_RECORD* record)
{
    auto* unwind = &RtlUnwind;
    asm volatile("pushl %%ebp; pushl $0; pushl %1; pushl $1f; pushl %0; call *%2; 1: popl %%ebp"
                 : "+a"(frame), "+c"(record), "+d"(unwind)
                 :
                 : "ebx", "esi", "edi", "cc", "memory");
}

EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* record, Frame* frame, CONTEXT*, void*)
{
    if ((record->ExceptionFlags & kUnwindingFlags) || !IsCaught(record->ExceptionCode, frame->catching))
        return ExceptionContinueSearch;
    UnwindTo(frame, record);
    __builtin_longjmp(frame->resume, 1);
}
} // namespace

bool RunGuarded(const std::function<void()>& call, Catching catching)
{
    Frame frame{ExceptionList(), OnException, catching, {}};
    const ScopeExit unlink([&frame] { ExceptionList() = frame.previous; });
    if (__builtin_setjmp(frame.resume) == 0)
    {
        ExceptionList() = &frame;
        call();
        return true;
    }
    return false;
}

void ReportContainedException(const char* place) noexcept
{
    // No allocation: the exception may well have been for want of memory.
    char line[160];
    std::snprintf(line, sizeof line, "$$$ [ 235-BackupDll ] %s - Exception !\n", place);
    OutputDebugStringA(line);
}
