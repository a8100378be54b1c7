// The module that this code is linked into: its start-up and shut-down, and its resources.
#pragma once

#include <windows.h>

#include <string>

/// Base of the one application object, which the DLL's entry point starts and stops.
class Application
{
public:
    virtual ~Application() = default;

    /// False fails the load.
    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }

    /// The body of DllMain.
    BOOL OnLoaderEvent(DWORD reason, const void* reserved);

protected:
    /// During ExitInstance: the whole process is ending. Its other threads are gone, and libraries that were loaded
    /// after this one have already been shut down.
    bool IsProcessEnding() const { return m_processEnding; }

private:
    bool m_processEnding = false;
};

/// The caption of a message box that has none of its own.
inline constexpr const char* kApplicationTitle = "KLBackup";

HINSTANCE ModuleInstance();

/// Empty when the string table has no such text.
std::string LoadResourceString(UINT id);
