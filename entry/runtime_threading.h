// The C++ run time's own threading, which the module supplies itself.
#pragma once

/// Frees what the run time keeps for the calling thread, which is ending. Called from DllMain: Windows 2000 tells a
/// DLL loaded at run time of a thread's end in no other way.
void ReleaseRuntimeThreadData();
