// What the remote-server client is handed to describe a connection, and to make it again later.
#pragma once

#include "foundation/records/boundary.h"

#include <cstdint>

enum class NetClientCommand : uint32_t
{
    Close = 3,
    IsAlive = 4,
    Version = 5,
    Connect = 17,  ///< takes a NetConnectRequest; the server value stays 0 when it fails
    Describe = 19, ///< fills a KL_FailLogEntry
};

/// How to reach a server again. The values and the fourth text are the library's own and go back to it unchanged.
struct KL_FailLogEntry
{
    uint32_t values[4] = {};
    char address[260] = {};
    char user[260] = {};
    char password[260] = {}; ///< plain in memory, scrambled in a fail log
    char fourthText[260] = {};
};
static_assert(sizeof(KL_FailLogEntry) == 1056);
KL_ASSERT_OFFSET(KL_FailLogEntry, address, 16);
KL_ASSERT_OFFSET(KL_FailLogEntry, user, 276);
KL_ASSERT_OFFSET(KL_FailLogEntry, password, 536);
KL_ASSERT_OFFSET(KL_FailLogEntry, fourthText, 796);

/// The numbered values are those of KL_FailLogEntry.
struct NetConnectRequest
{
    uint32_t reserved0 = 0;
    uint32_t value2 = 0;
    const char* address = nullptr;
    const char* user = nullptr;
    const char* password = nullptr;
    uint32_t value0 = 0;
    const char* fourthText = nullptr;
    uint32_t value1 = 0;
    uint32_t value3 = 0;
    uint32_t reserved36[5] = {};
    void* firstReply = nullptr;  ///< out; NetArrayKind::FirstConnectReply
    void* secondReply = nullptr; ///< out; NetArrayKind::SecondConnectReply
};
static_assert(sizeof(NetConnectRequest) == 64);
KL_ASSERT_OFFSET(NetConnectRequest, value2, 4);
KL_ASSERT_OFFSET(NetConnectRequest, address, 8);
KL_ASSERT_OFFSET(NetConnectRequest, user, 12);
KL_ASSERT_OFFSET(NetConnectRequest, password, 16);
KL_ASSERT_OFFSET(NetConnectRequest, value0, 20);
KL_ASSERT_OFFSET(NetConnectRequest, fourthText, 24);
KL_ASSERT_OFFSET(NetConnectRequest, value1, 28);
KL_ASSERT_OFFSET(NetConnectRequest, value3, 32);
KL_ASSERT_OFFSET(NetConnectRequest, firstReply, 56);
KL_ASSERT_OFFSET(NetConnectRequest, secondReply, 60);
