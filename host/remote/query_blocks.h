// What the remote-server client is asked about a server and its side files, and the lists that it answers with.
#pragma once

#include "foundation/records/file_record.h"
#include "host/remote/request.h"

#include <span>

enum class NetOtherCommand : uint32_t
{
    DatabaseFiles = 3,    ///< NetSpanQuery
    ObjectIndexFiles = 4, ///< NetSpanQuery, with its camera
    IsReady = 8,          ///< ServerAccess
    BookmarkFiles = 10,   ///< NetBookmarkQuery
};

/// What a server is asked to be ready for.
enum class ServerAccess : uint32_t
{
    Deletion = 2,
    Backup = 0x10,
};

struct NetBlock
{
    uint32_t server = 0;
    uint32_t reserved = 0;
    ServerAccess access = {};
    uint8_t rest[52] = {};
};
static_assert(sizeof(NetBlock) == 64);
KL_ASSERT_OFFSET(NetBlock, access, 8);

#pragma pack(push, 4)
/// One file of a reply. The texts belong to the library.
struct NetFileEntry
{
    static constexpr uint32_t kFlag4 = 4;

    uint32_t reserved0[2] = {};
    FileState state = {};
    FileKind kind = {};
    uint32_t daylightSaving = 0;
    uint32_t camera = 0;
    uint32_t flags = 0;
    uint64_t size = 0;
    uint32_t hostWord = 0;
    uint32_t reserved40[3] = {};
    const char* start = "";
    const char* end = "";
    const char* name = "";
    const char* folder = "";
    uint32_t reserved68 = 0;
    const char* path = ""; ///< when empty, it is the folder followed by the name

    bool Is_KLDST() const { return daylightSaving == 1; }
    bool Has_Flag4() const { return (flags & kFlag4) != 0; }
};
#pragma pack(pop)
static_assert(sizeof(NetFileEntry) == 76);
KL_ASSERT_OFFSET(NetFileEntry, state, 8);
KL_ASSERT_OFFSET(NetFileEntry, kind, 12);
KL_ASSERT_OFFSET(NetFileEntry, daylightSaving, 16);
KL_ASSERT_OFFSET(NetFileEntry, camera, 20);
KL_ASSERT_OFFSET(NetFileEntry, flags, 24);
KL_ASSERT_OFFSET(NetFileEntry, size, 28);
KL_ASSERT_OFFSET(NetFileEntry, hostWord, 36);
KL_ASSERT_OFFSET(NetFileEntry, start, 52);
KL_ASSERT_OFFSET(NetFileEntry, end, 56);
KL_ASSERT_OFFSET(NetFileEntry, name, 60);
KL_ASSERT_OFFSET(NetFileEntry, folder, 64);
KL_ASSERT_OFFSET(NetFileEntry, path, 72);

/// A reply, in the layout of the library's array class. It goes back as NetArrayKind::ReplyList.
struct NetFileList
{
    const void* table = nullptr;
    NetFileEntry* data = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t growth = 0;

    std::span<const NetFileEntry> Entries() const { return {data, data && count > 0 ? static_cast<size_t>(count) : 0}; }
};
static_assert(sizeof(NetFileList) == 20);
KL_ASSERT_OFFSET(NetFileList, data, 4);
KL_ASSERT_OFFSET(NetFileList, count, 8);

struct NetSpanQuery
{
    uint32_t modeKind = 0;
    int32_t cameraIndex = 0;
    uint64_t totalBytes = 0; ///< out
    MediaSpan span;
    NetFileList* reply = nullptr; ///< out
    uint32_t reserved = 0;
};

struct NetBookmarkQuery
{
    uint32_t modeKind = 0;
    uint32_t reserved4 = 0;
    uint64_t totalBytes = 0;      ///< out
    NetFileList* reply = nullptr; ///< out
    uint32_t reserved20 = 0;
};

using NetSpanRequest = NetRequest<NetOtherCommand, NetSpanQuery>;
static_assert(sizeof(NetSpanRequest) == 64);
KL_ASSERT_OFFSET(NetSpanRequest, payload.modeKind, 8);
KL_ASSERT_OFFSET(NetSpanRequest, payload.cameraIndex, 12);
KL_ASSERT_OFFSET(NetSpanRequest, payload.totalBytes, 16);
KL_ASSERT_OFFSET(NetSpanRequest, payload.span, 24);
KL_ASSERT_OFFSET(NetSpanRequest, payload.reply, 56);

using NetBookmarkRequest = NetRequest<NetOtherCommand, NetBookmarkQuery>;
static_assert(sizeof(NetBookmarkRequest) == 32);
KL_ASSERT_OFFSET(NetBookmarkRequest, payload.modeKind, 8);
KL_ASSERT_OFFSET(NetBookmarkRequest, payload.totalBytes, 16);
KL_ASSERT_OFFSET(NetBookmarkRequest, payload.reply, 24);
