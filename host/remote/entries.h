// The entries of KLLQDServer.dll, the client for recorders on other computers. The module imports them
// (KLLQDServer.def) and calls them through host/remote/client.h.
//
// A server is named by a value that the library hands out; 0 is this computer. A result of 0 is a failure or a "no".
#pragma once

#include "host/remote/connection_blocks.h"
#include "host/remote/file_blocks.h"
#include "host/remote/log_blocks.h"
#include "host/remote/query_blocks.h"

/// The arrays that the library allocates.
enum class NetArrayKind : uint32_t
{
    FirstConnectReply = 1,
    ReplyList = 4,
    SecondConnectReply = 5,
};

/// The answer of KelNet_DatabaseType for a system that keeps no logs to view.
inline constexpr uint32_t kDatabaseTypeWithoutLogs = 4;

extern "C"
{
    BOOL WINAPI KelLQSvr_Initial();
    void WINAPI KelLQSvr_UnInit();
    uint32_t WINAPI KelNet_DatabaseType(uint32_t which);
    void WINAPI KelFreeArray(NetArrayKind kind, void** array);

    BOOL WINAPI KelNetFile_Command(NetFileCommand command, NetFileBlock* block);
    BOOL WINAPI KelNetFile_Command2(NetFileCommand command, NetFileHead* target, void* block);

    uint32_t WINAPI KelNetClient_Command2(NetClientCommand command, uint32_t* server, void* block);
    void WINAPI KelLanPlaydeckClient_GetIPAndPort(uint32_t server, uint32_t* port, char* address, uint32_t size);
    void WINAPI KelLanPlaydeckClient_GetComputerName(uint32_t server, char* name, uint32_t size);

    BOOL WINAPI KelNetOther_Command(NetOtherCommand command, NetBlock* block);
    BOOL WINAPI KelNetOther_Command2(NetOtherCommand command, NetTarget* target, void* payload);

    void WINAPI KelNetLog_Command(NetLogCommand command, NetLogBlock* block);
    BOOL WINAPI KelNetLog_Command2(NetLogCommand command, NetTarget* target, void* payload);
}
