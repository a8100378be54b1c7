#include "framework/application.h"

#include "framework/exception_guard.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

BOOL Application::OnLoaderEvent(DWORD reason, const void* reserved)
{
    // After a refused attach the loader sends the detach as well.
    if (reason == DLL_PROCESS_ATTACH)
        return ContainExceptions("InitInstance", [this] { return InitInstance(); });
    if (reason == DLL_PROCESS_DETACH)
    {
        m_processEnding = reserved != nullptr;
        ContainExceptions("ExitInstance", [this] { return ExitInstance(); });
    }
    return TRUE;
}

HINSTANCE ModuleInstance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string LoadResourceString(UINT id)
{
    char text[1024];
    return {text, static_cast<size_t>(LoadStringA(ModuleInstance(), id, text, sizeof text))};
}
