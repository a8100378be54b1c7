#include "host/operation_log.h"

#include "foundation/text.h"
#include "host/records.h"
#include "host/remote/client.h"
#include "host/shared_state.h"

namespace
{
constexpr int kMaskBits = 64;

uint64_t MaskOf(const std::vector<int>& cameras)
{
    uint64_t mask = 0;
    for (const int camera : cameras)
        mask |= CameraMaskBit(camera);
    return mask;
}

std::vector<int> CamerasIn(uint64_t mask)
{
    std::vector<int> cameras;
    for (int camera = 1; camera <= kMaskBits; ++camera)
        if (mask & CameraMaskBit(camera))
            cameras.push_back(camera);
    return cameras;
}

/// A list that is too long ends after a whole number: half of one would name another camera.
void ListCameras(std::span<char> field, const std::vector<int>& cameras)
{
    std::string text;
    for (const int camera : cameras)
    {
        const std::string next = Format(text.empty() ? "%d" : ", %d", camera);
        if (text.size() + next.size() >= field.size())
            break;
        text += next;
    }
    CopyCut(field, text);
}

template <typename Body>
void FillCountAndTimes(Body& body, const OperationLogEntry& entry)
{
    body.fileCount = entry.fileCount;
    body.time = KL_SystemTime::Now();
    body.start = entry.span.start;
    body.end = entry.span.end;
}

void FillForHost(KLADB_CMD_ADD_DATA::EntryDetails& details, const OperationLogEntry& entry,
                 const std::vector<int>& cameras)
{
    FillCountAndTimes(details, entry);
    CopyCut(details.user, g_LoginUser);
    ListCameras(details.cameras, cameras);
}

template <typename Body>
void FillForServer(NetLogBlock& block, Body& body, const OperationLogEntry& entry)
{
    block.mode = entry.mode;
    block.server = entry.server;
    FillCountAndTimes(body, entry);
    body.user = g_LoginUser.c_str();
    body.cameraMask = MaskOf(entry.cameras);
}

bool OfferToHost(const KL_Callback& callback, KLADB_CMD_ADD_DATA& record, uint32_t server)
{
    KLBKCB_COMMAND_OTHERDLL_DATA envelope;
    envelope.inner = &record;
    envelope.server = server;
    return callback.Offer(envelope);
}
} // namespace

void WriteBackupLogEntry(const KL_Callback& callback, const OperationLogEntry& entry, int databaseFileCount,
                         const std::string& targetFolder)
{
    KLADB_CMD_ADD_DATA record(KLADB_CMD_ADD_DATA::Kind::Backup);
    FillForHost(record.backup.details, entry, entry.cameras);
    record.backup.databaseFileCount = databaseFileCount;
    // A folder that does not fit the record is not cut into another one: the block, which only points to it, goes.
    if (SafeStrCpy(record.backup.targetFolder, targetFolder) && OfferToHost(callback, record, 0))
        return;

    NetLogBlock block;
    FillForServer(block, block.backup, entry);
    block.backup.databaseFileCount = databaseFileCount;
    block.backup.targetFolder = targetFolder.c_str();
    QDSvrDll_NetLog_Command(NetLogCommand::AddBackup, &block);
}

void WriteDeletionLogEntry(const KL_Callback& callback, const OperationLogEntry& entry)
{
    KLADB_CMD_ADD_DATA record(KLADB_CMD_ADD_DATA::Kind::Deletion);
    FillForHost(record.deletion, entry, CamerasIn(MaskOf(entry.cameras)));
    if (OfferToHost(callback, record, entry.server))
        return;

    NetLogBlock block;
    FillForServer(block, block.deletion, entry);
    QDSvrDll_NetLog_Command(NetLogCommand::AddDeletion, &block);
}

uint64_t CameraMaskBit(int cameraNumber)
{
    return cameraNumber >= 1 && cameraNumber <= kMaskBits ? uint64_t{1} << (cameraNumber - 1) : 0;
}

bool SystemKeepsLogs()
{
    return QDSvrDll_Net_DatabaseType(0) != kDatabaseTypeWithoutLogs;
}

bool HasOperationLog(uint32_t mode, NetLogKind kind)
{
    NetRequest_HasLog request{.command = NetLogCommand::HasLog, .payload = kind};
    return QDSvrDll_NetLog_SendRequest({mode}, &request);
}

void ShowOperationLog(uint32_t mode, NetLogKind kind, const Window& owner)
{
    NetLogViewerBlock block{.kind = kind, .owner = &owner};
    QDSvrDll_NetLog_Command2(NetLogCommand::ShowViewer, {mode}, &block);
}
