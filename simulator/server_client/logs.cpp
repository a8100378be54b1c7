// KLLQDServer.dll: the backup log and the deletion log.
#include "host/remote/entries.h"
#include "simulator/recorder/recording_system.h"
#include "simulator/support/window_object.h"

namespace
{
template <typename Body>
sim::LogEntry MakeEntry(NetLogKind kind, const NetLogBlock& block, const Body& body)
{
    sim::LogEntry entry;
    entry.kind = kind;
    entry.mode = block.mode;
    entry.server = block.server;
    entry.user = body.user;
    entry.fileCount = body.fileCount;
    entry.cameraMask = body.cameraMask;
    entry.time = body.time;
    entry.span = {body.start, body.end};
    return entry;
}

bool HasLog(NetLogKind kind)
{
    return std::ranges::count(*sim::CurrentSystem().logEntries.Lock(), kind, &sim::LogEntry::kind) > 0;
}

void ShowViewer(uint32_t mode, const NetLogViewerBlock& block)
{
    sim::RecordingSystem& system = sim::CurrentSystem();
    const auto* owner = static_cast<const WindowObject*>(block.owner);
    const sim::ViewerRequest request{mode, block.kind, owner ? owner->handle : nullptr};
    system.viewerRequests->push_back(request);
    if (const auto show = system.settings->showLogViewer)
        show(request);
}
} // namespace

void WINAPI KelNetLog_Command(NetLogCommand command, NetLogBlock* block)
{
    if (command == NetLogCommand::AddBackup)
    {
        sim::LogEntry entry = MakeEntry(NetLogKind::Backup, *block, block->backup);
        entry.targetFolder = block->backup.targetFolder;
        entry.databaseFileCount = block->backup.databaseFileCount;
        sim::CurrentSystem().logEntries->push_back(entry);
    }
    if (command == NetLogCommand::AddDeletion)
        sim::CurrentSystem().logEntries->push_back(MakeEntry(NetLogKind::Deletion, *block, block->deletion));
}

BOOL WINAPI KelNetLog_Command2(NetLogCommand command, NetTarget* target, void* payload)
{
    if (command == NetLogCommand::HasLog)
        return HasLog(*static_cast<NetLogKind*>(payload));
    if (command != NetLogCommand::ShowViewer)
        return FALSE;
    ShowViewer(target->value, *static_cast<NetLogViewerBlock*>(payload));
    return TRUE;
}
