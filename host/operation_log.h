// The recording system's logs of backups and deletions. An entry is offered to the host; when that does not take it,
// it goes to the remote-server client, which also shows the logs.
#pragma once

#include "host/callback.h"
#include "host/remote/log_blocks.h"

#include <string>
#include <vector>

class Window;

/// The logged-in user and the present time are added when it is written.
struct OperationLogEntry
{
    uint32_t mode = 0;   ///< for a backup, 1 when the dialog's kind is 1; for a deletion, the header's remote-log value
    uint32_t server = 0; ///< where the recordings are
    int fileCount = 0;
    std::vector<int> cameras; ///< their numbers, from 1, in the order in which the entry lists them
    MediaSpan span;
};

void WriteBackupLogEntry(const KL_Callback& callback, const OperationLogEntry& entry, int databaseFileCount,
                         const std::string& targetFolder);

/// Lists each camera once, in ascending order, and only those that a mask has a bit for. An entry that the host is not
/// to see goes with an empty callback.
void WriteDeletionLogEntry(const KL_Callback& callback, const OperationLogEntry& entry);

/// A camera's bit in a 64-bit mask; none for a number outside 1 to 64.
uint64_t CameraMaskBit(int cameraNumber);

/// False for a system whose dialogs hide the log viewer's button.
bool SystemKeepsLogs();
bool HasOperationLog(uint32_t mode, NetLogKind kind);
void ShowOperationLog(uint32_t mode, NetLogKind kind, const Window& owner);
