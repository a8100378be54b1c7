#include "simulator/host/driven_host.h"

#include <cstdio>

namespace sim
{
namespace
{
BOOL CALLBACK DestroyIfFrom(HWND window, LPARAM module)
{
    if (GetWindowLongA(window, GWL_HINSTANCE) == module)
        DestroyWindow(window);
    return TRUE;
}
} // namespace

DrivenHost::~DrivenHost()
{
    try
    {
        Shutdown();
    }
    catch (const std::exception& failure)
    {
        std::printf("The module was not shut down: %s\n", failure.what());
    }
}

const Module& DrivenHost::Dll()
{
    if (!m_module)
        ui.Run([this] { m_module = std::make_unique<Module>(installation / Installation::kModule); });
    return *m_module;
}

const SimulatedDiscs& DrivenHost::Discs()
{
    if (!m_discs)
        m_discs = std::make_unique<SimulatedDiscs>(Dll().Handle());
    return *m_discs;
}

void DrivenHost::Unload()
{
    system.EndTransfers();
    m_discs.reset();
    ui.Run([this] { m_module.reset(); });
}

void DrivenHost::Shutdown()
{
    if (!m_module)
        return;
    // A window or a worker that outlived the module's code would bring the whole program down.
    ui.Run([module = Dll().Handle()] {
        EnumThreadWindows(GetCurrentThreadId(), DestroyIfFrom, reinterpret_cast<LPARAM>(module));
    });
    Give(BackupCommand::Release);
    Unload();
}
} // namespace sim
