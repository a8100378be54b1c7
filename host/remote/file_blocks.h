// What the remote-server client is handed to read a file of a remote recorder, or to have it sent.
#pragma once

#include "foundation/records/boundary.h"

#include <windows.h>

#include <cstdint>

enum class NetFileCommand : uint32_t
{
    Open = 0,
    Close = 1,
    Read = 2,
    Position = 4,
    Status = 11,
    Transfer = 12, ///< with a NetFileBlock it starts one, with a NetRestartBlock it takes a halted one up again
    Halt = 13,
};

/// The first server version that can send a file by itself.
inline constexpr uint32_t kFirstTransferVersion = 8;

/// Receives a file that the server sends. The library calls it on a thread of its own.
class IVCallBack
{
public:
    /// The deleting destructor's slot. The receiver belongs to whoever started the transfer, so it frees nothing.
    virtual void* Destroy(uint32_t /*flags*/) { return this; } // 0

    // Notices that the module has no use for. The callee removes the arguments, so their number must be exact.
    // clang-format off
    virtual int Notice1(uint32_t) { return 1; }
    virtual void Notice2(uint32_t) {}
    virtual void Notice3(uint32_t) {}
    virtual void Notice4(uint32_t, uint32_t, uint32_t) {}
    virtual void Notice5(uint32_t, uint32_t) {}
    virtual int Notice6(uint32_t, uint32_t) { return 0; }
    virtual void Notice7(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    virtual void Notice8(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Notice9(a, b, c, d, 0, 0); }
    virtual void Notice9(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    virtual void OnFileData(int /*requestId*/, const char* /*path*/, const void* /*data*/, uint32_t /*length*/,
                            BOOL /*last*/) {} // 10
    virtual int Notice11(uint32_t, uint32_t) { return 0; }
    // clang-format on

protected:
    ~IVCallBack() = default;
};

struct NetFileStatus
{
    int64_t created = 0;
    int64_t modified = 0;
    int64_t accessed = 0;
    uint64_t size = 0;
    uint8_t attributes = 0;
    uint8_t padding[3] = {}; ///< some builds of the library keep the attributes in a whole word
    char fullName[MAX_PATH] = {};
};
static_assert(sizeof(NetFileStatus) == 296);
KL_ASSERT_OFFSET(NetFileStatus, size, 24);
KL_ASSERT_OFFSET(NetFileStatus, attributes, 32);

struct NetFileHead
{
    uint32_t server = 0;
    uint32_t fileId = 0; ///< out of Open, where 0 means not opened; in for Close, Read and Position
    uint32_t reserved = 0;
};
static_assert(sizeof(NetFileHead) == 12);
KL_ASSERT_OFFSET(NetFileHead, fileId, 4);

/// The command says which of the bodies is meant; Close has none.
struct NetFileBlock : NetFileHead
{
    /// Binary, for reading, without keeping others out.
    static constexpr uint32_t kReadMode = 0x8040;

    struct OpenBody
    {
        const char* path;
        uint32_t mode;
        uint64_t size; ///< out
    };
    struct ReadBody
    {
        void* buffer;
        uint32_t bytesRead; ///< out
        uint64_t bytesWanted;
    };
    struct PositionBody
    {
        uint32_t reserved[2];
        uint64_t offset;
    };
    struct StatusBody
    {
        const char* path;
        NetFileStatus* record; ///< filled
    };
    struct TransferBody
    {
        uint32_t reserved;
        const char* path;
        IVCallBack* receiver;
        uint32_t padding;
        uint64_t bytesReceived; ///< where the transfer starts
    };

    explicit NetFileBlock(uint32_t serverValue, uint32_t file = 0) : NetFileHead{serverValue, file}, body{} {}

    uint32_t unused = 0;
    union {
        uint8_t body[32];
        OpenBody open;
        ReadBody read;
        PositionBody position;
        StatusBody status;
        TransferBody transfer;
    };
};
static_assert(sizeof(NetFileBlock) == 48);
KL_ASSERT_OFFSET(NetFileBlock, open.path, 16);
KL_ASSERT_OFFSET(NetFileBlock, open.mode, 20);
KL_ASSERT_OFFSET(NetFileBlock, open.size, 24);
KL_ASSERT_OFFSET(NetFileBlock, read.bytesRead, 20);
KL_ASSERT_OFFSET(NetFileBlock, read.bytesWanted, 24);
KL_ASSERT_OFFSET(NetFileBlock, position.offset, 24);
KL_ASSERT_OFFSET(NetFileBlock, status.record, 20);
KL_ASSERT_OFFSET(NetFileBlock, transfer.path, 20);
KL_ASSERT_OFFSET(NetFileBlock, transfer.receiver, 24);
KL_ASSERT_OFFSET(NetFileBlock, transfer.bytesReceived, 32);

struct NetHaltBlock
{
    int32_t requestId = 0;
    const char* path = nullptr;
};
static_assert(sizeof(NetHaltBlock) == 8);
KL_ASSERT_OFFSET(NetHaltBlock, path, 4);

struct NetRestartBlock
{
    int32_t requestId = 0;
    const char* path = nullptr;
    IVCallBack* receiver = nullptr;
    uint32_t reserved = 0;
    uint64_t bytesReceived = 0;
};
static_assert(sizeof(NetRestartBlock) == 24);
KL_ASSERT_OFFSET(NetRestartBlock, path, 4);
KL_ASSERT_OFFSET(NetRestartBlock, receiver, 8);
KL_ASSERT_OFFSET(NetRestartBlock, bytesReceived, 16);
