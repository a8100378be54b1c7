// What the remote-server client is handed to log a backup or a deletion, and to show those logs.
#pragma once

#include "foundation/system_time.h"
#include "host/remote/request.h"

enum class NetLogCommand : uint32_t
{
    AddBackup = 0,   ///< NetLogBlock::backup
    AddDeletion = 1, ///< NetLogBlock::deletion
    HasLog = 3,      ///< NetLogKind
    ShowViewer = 4,  ///< NetLogViewerBlock
};

enum class NetLogKind : uint32_t
{
    Backup = 0,
    Deletion = 1,
};

/// In a camera mask, bit 0 is camera 1.
struct NetLogBlock
{
    struct BackupEntry
    {
        const char* user;
        const char* targetFolder;
        uint32_t databaseFileCount;
        uint32_t fileCount;
        uint64_t cameraMask;
        uint64_t reserved;
        SYSTEMTIME time;
        SYSTEMTIME start;
        SYSTEMTIME end;
    };
    struct DeletionEntry
    {
        const char* user;
        uint32_t fileCount;
        uint64_t cameraMask;
        uint64_t reserved;
        SYSTEMTIME time;
        SYSTEMTIME start;
        SYSTEMTIME end;
    };

    uint32_t mode = 0;
    uint32_t server = 0;
    union {
        uint8_t payload[80] = {};
        BackupEntry backup;
        DeletionEntry deletion;
    };
};
static_assert(sizeof(NetLogBlock) == 88);
KL_ASSERT_OFFSET(NetLogBlock, server, 4);
KL_ASSERT_OFFSET(NetLogBlock, backup.user, 8);
KL_ASSERT_OFFSET(NetLogBlock, backup.targetFolder, 12);
KL_ASSERT_OFFSET(NetLogBlock, backup.databaseFileCount, 16);
KL_ASSERT_OFFSET(NetLogBlock, backup.fileCount, 20);
KL_ASSERT_OFFSET(NetLogBlock, backup.cameraMask, 24);
KL_ASSERT_OFFSET(NetLogBlock, backup.time, 40);
KL_ASSERT_OFFSET(NetLogBlock, backup.start, 56);
KL_ASSERT_OFFSET(NetLogBlock, backup.end, 72);
KL_ASSERT_OFFSET(NetLogBlock, deletion.fileCount, 12);
KL_ASSERT_OFFSET(NetLogBlock, deletion.cameraMask, 16);
KL_ASSERT_OFFSET(NetLogBlock, deletion.time, 32);
KL_ASSERT_OFFSET(NetLogBlock, deletion.start, 48);
KL_ASSERT_OFFSET(NetLogBlock, deletion.end, 64);

using NetRequest_HasLog = NetRequest<NetLogCommand, NetLogKind>;
static_assert(sizeof(NetRequest_HasLog) == 12);
KL_ASSERT_OFFSET(NetRequest_HasLog, payload, 8);

struct NetLogViewerBlock
{
    uint32_t show = 1;
    NetLogKind kind = {};
    const void* owner = nullptr; ///< a window object
    uint32_t reserved = 0;
};
static_assert(sizeof(NetLogViewerBlock) == 16);
KL_ASSERT_OFFSET(NetLogViewerBlock, kind, 4);
KL_ASSERT_OFFSET(NetLogViewerBlock, owner, 8);
