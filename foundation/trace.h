// The log: one line for each event, to the debugger output, from any thread.
#pragma once

#include "foundation/text.h"

/// Lines have the form "$$$ [ 235-tag ] place - message ( details )\n" and are written out in full where they are
/// logged, so that a line from the field can be searched for.
KL_PRINTF_LIKE void DebugTrace(const char* format, ...);
