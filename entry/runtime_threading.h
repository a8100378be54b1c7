// The C++ run time's own threading, which the module supplies itself.
#pragma once

/// Frees what the run time keeps for the calling thread, which is ending. Called from DllMain: Windows 2000 tells a
/// DLL loaded at run time of a thread's end in no other way.
void ReleaseRuntimeThreadData();

/// The process is ending: its other threads are gone, and one of them may have been killed while it held the run time's
/// lock. From here on the lock is taken whoever held it, and what the run time kept for threads is left to the system.
void AbandonRuntimeThreads();
