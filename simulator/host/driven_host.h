// A whole host for tests and benchmarks: a recording system, an installed module, and a thread that gives it commands.
#pragma once

#include "simulator/discs/simulated_discs.h"
#include "simulator/driver/driver.h"
#include "simulator/host/host_callback.h"
#include "simulator/host/installation.h"
#include "simulator/host/module.h"
#include "simulator/recorder/simulation.h"

namespace sim
{
class DrivenHost
{
public:
    /// The module is installed in a new folder below `installationParent`, or below the user's temporary folder.
    explicit DrivenHost(const std::string& installationParent = {}) : installation(installationParent) {}
    ~DrivenHost();

    /// Loads the module when it is first asked for, so the installation and the system can be shaped before.
    const Module& Dll();
    /// Until this is first asked for, the module finds no optical drive. They go when it is unloaded.
    const SimulatedDiscs& Discs();
    /// Unloads the module and no more, as a host would. Shutdown also clears away what a test has left behind.
    void Unload();
    void Shutdown();

    /// Gives a command on the host's thread and returns at once. A block that has a name is used in place, so its out
    /// fields can be read; a temporary is kept until the command ends; nullptr is no block.
    template <typename Id, typename Block = std::nullptr_t>
    driver::RunningCall Start(Id id, Block&& block = nullptr)
    {
        return ui.Start([&dll = Dll(), given = headers, id, data = Keep(std::forward<Block>(block))] {
            return given.Give(dll, id, data.get());
        });
    }

    /// For a command that needs no driving.
    template <typename Id, typename Block = std::nullptr_t>
    int Give(Id id, Block&& block = nullptr)
    {
        return Start(id, std::forward<Block>(block)).Result();
    }

    Simulation system;
    Recorder& local = system.Local();
    Installation installation;
    HostCallback callback;
    driver::UiThread ui;
    /// What the next commands get; their parent is the host's window.
    CommandHeaders headers{ui.Window().Object()};

private:
    template <typename Block>
    static std::shared_ptr<void> Keep(Block&& block)
    {
        using Plain = std::remove_cvref_t<Block>;
        static_assert(!std::is_pointer_v<Plain>, "pass the block itself");
        if constexpr (std::is_null_pointer_v<Plain>)
            return nullptr;
        else if constexpr (std::is_same_v<Block, Plain&>)
            return {&block, [](void*) {}};
        else
            return std::make_shared<Plain>(block);
    }

    std::unique_ptr<Module> m_module;
    std::unique_ptr<SimulatedDiscs> m_discs;
};
} // namespace sim
