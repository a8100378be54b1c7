// The six exports that take a command, and the one that tells whether any is running.
#include "entry/command_map.h"
#include "foundation/trace.h"
#include "framework/exception_guard.h"
#include "host/shared_state.h"

namespace
{
/// A count, because a host's callback or another of its threads may give a command while one runs.
std::atomic<int> g_runningCommands = 0;

template <typename Id, typename Header>
uint32_t Dispatch(const char* entry, const CommandMap<Id, Header>& commands, Id id, const Header* header, void* data)
{
    return ContainExceptions(entry, [&] {
        const auto* handler = commands.Lookup(id);
        if (!handler)
        {
            DebugTrace("$$$ [ 235-BackupDll ] %s - Lookup Fail ( CmdID : %d ).\n", entry, static_cast<int>(id));
            return false;
        }

        // A set-up call that another thread is in the middle of ends first. The handler holds no lock.
        LockGuard setUp(g_GlobalLock);
        ++g_runningCommands;
        const ScopeExit ended([] { --g_runningCommands; });
        setUp.Unlock();
        return (*handler)(header, data);
    });
}

/// For a record in which the block follows the header.
template <typename Id, typename Header>
uint32_t Split(uint32_t(WINAPI* entry)(Id, const Header*, void*), Id id, void* record)
{
    auto* header = static_cast<Header*>(record);
    return entry(id, header, header ? header + 1 : nullptr);
}
} // namespace

BOOL WINAPI KelBackup_RunningBackupOrDelete()
{
    return g_runningCommands > 0;
}

uint32_t WINAPI KelBackup_Command(BackupCommand id, void* record)
{
    return Split(KelBackup_Command2, id, record);
}

uint32_t WINAPI KelBackup_Command2(BackupCommand id, const Backup_Basic* header, void* data)
{
    return Dispatch("KelBackup_Command2", g_BackupCommands, id, header, data);
}

uint32_t WINAPI KelBackup2_Command1(Backup2Command id, void* record)
{
    return Split(KelBackup2_Command2, id, record);
}

uint32_t WINAPI KelBackup2_Command2(Backup2Command id, const Backup2_Basic* header, void* data)
{
    return Dispatch("KelBackup2_Command2", g_Backup2Commands, id, header, data);
}

uint32_t WINAPI KelDelete_Command(DeleteCommand id, void* record)
{
    return Split(KelDelete_Command2, id, record);
}

uint32_t WINAPI KelDelete_Command2(DeleteCommand id, const DI_Basic* header, void* data)
{
    return Dispatch("KelDelete_Command2", g_DeleteCommands, id, header, data);
}
