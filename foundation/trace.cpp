#include "foundation/trace.h"

#include <windows.h>

void DebugTrace(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatList(format, arguments);
    va_end(arguments);
    OutputDebugStringA(line.c_str());
}
