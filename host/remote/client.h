// The module's only way into the remote-server client: one thin wrapper for each entry, and the few questions that
// several dialogs ask. Nothing here locks or retries.
#pragma once

#include "host/remote/entries.h"

#include <string>

/// These two survive a crash of the library; the start then answers FALSE.
BOOL QDSvrDll_Initial();
void QDSvrDll_UnInit();

uint32_t QDSvrDll_Net_DatabaseType(uint32_t which);

/// Takes a null array too, and leaves the pointer null.
template <typename Array>
void QDSvrDll_FreeArray(NetArrayKind kind, Array** array)
{
    void* taken = std::exchange(*array, nullptr);
    if (taken)
        KelFreeArray(kind, &taken);
}

bool QDSvrDll_NetFile_Command(NetFileCommand command, NetFileBlock* block);
bool QDSvrDll_NetFile_Command2(NetFileCommand command, NetFileHead* target, void* block);
uint32_t QDSvrDll_NetClient_Command2(NetClientCommand command, uint32_t* server, void* block);

/// The address alone; nobody needs the port.
std::string QDSvrDll_LanPlaydeckClient_GetIPAndPort(uint32_t server);
std::string QDSvrDll_LanPlaydeckClient_GetComputerName(uint32_t server);

bool QDSvrDll_NetOther_Command(NetOtherCommand command, NetBlock* block);
bool QDSvrDll_NetOther_Command2(NetOtherCommand command, NetTarget target, void* payload);

template <typename Payload>
void QDSvrDll_NetOther_SendRequest(NetTarget target, NetRequest<NetOtherCommand, Payload>* request)
{
    QDSvrDll_NetOther_Command2(request->command, target, request->GetPayload());
}

void QDSvrDll_NetLog_Command(NetLogCommand command, NetLogBlock* block);
bool QDSvrDll_NetLog_Command2(NetLogCommand command, NetTarget target, void* payload);

template <typename Payload>
bool QDSvrDll_NetLog_SendRequest(NetTarget target, NetRequest<NetLogCommand, Payload>* request)
{
    return QDSvrDll_NetLog_Command2(request->command, target, request->GetPayload());
}

/// This computer, server 0, is always ready and is not asked.
bool IsServerReady(uint32_t server, ServerAccess access);

/// A query for a list of files. It gives the reply back to the library when it goes.
template <typename Request>
struct NetListRequest : Request
{
    explicit NetListRequest(NetOtherCommand query) : Request{query} {}
    NetListRequest(const NetListRequest&) = delete;
    NetListRequest& operator=(const NetListRequest&) = delete;
    ~NetListRequest() { QDSvrDll_FreeArray(NetArrayKind::ReplyList, &this->payload.reply); }
};

struct NetRequest_SpanFiles : NetListRequest<NetSpanRequest>
{
    NetRequest_SpanFiles() : NetListRequest(NetOtherCommand::DatabaseFiles) {}
};

struct NetRequest_ObjIdx : NetListRequest<NetSpanRequest>
{
    NetRequest_ObjIdx() : NetListRequest(NetOtherCommand::ObjectIndexFiles) {}
};

struct NetRequest_Cmd10 : NetListRequest<NetBookmarkRequest>
{
    NetRequest_Cmd10() : NetListRequest(NetOtherCommand::BookmarkFiles) {}
};
