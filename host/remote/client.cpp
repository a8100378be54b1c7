#include "host/remote/client.h"

#include "foundation/trace.h"
#include "framework/exception_guard.h"

BOOL QDSvrDll_Initial()
{
    BOOL started = FALSE;
    if (!RunGuarded([&] { started = KelLQSvr_Initial(); }))
        DebugTrace("$$$ [ 235-KlLQDSvrLoader ] QDSvrDll_Initial - Exception !\n");
    return started;
}

void QDSvrDll_UnInit()
{
    if (!RunGuarded([] { KelLQSvr_UnInit(); }))
        DebugTrace("$$$ [ 235-KlLQDSvrLoader ] QDSvrDll_UnInit - Exception !\n");
}

uint32_t QDSvrDll_Net_DatabaseType(uint32_t which)
{
    return KelNet_DatabaseType(which);
}

bool QDSvrDll_NetFile_Command(NetFileCommand command, NetFileBlock* block)
{
    return KelNetFile_Command(command, block);
}

bool QDSvrDll_NetFile_Command2(NetFileCommand command, NetFileHead* target, void* block)
{
    return KelNetFile_Command2(command, target, block);
}

uint32_t QDSvrDll_NetClient_Command2(NetClientCommand command, uint32_t* server, void* block)
{
    return KelNetClient_Command2(command, server, block);
}

std::string QDSvrDll_LanPlaydeckClient_GetIPAndPort(uint32_t server)
{
    uint32_t port = 0;
    char address[64] = {};
    KelLanPlaydeckClient_GetIPAndPort(server, &port, address, sizeof address);
    return std::string(FieldText(address));
}

std::string QDSvrDll_LanPlaydeckClient_GetComputerName(uint32_t server)
{
    char name[MAX_PATH] = {};
    KelLanPlaydeckClient_GetComputerName(server, name, sizeof name);
    return std::string(FieldText(name));
}

bool QDSvrDll_NetOther_Command(NetOtherCommand command, NetBlock* block)
{
    return KelNetOther_Command(command, block);
}

bool QDSvrDll_NetOther_Command2(NetOtherCommand command, NetTarget target, void* payload)
{
    return KelNetOther_Command2(command, &target, payload);
}

void QDSvrDll_NetLog_Command(NetLogCommand command, NetLogBlock* block)
{
    KelNetLog_Command(command, block);
}

bool QDSvrDll_NetLog_Command2(NetLogCommand command, NetTarget target, void* payload)
{
    return KelNetLog_Command2(command, &target, payload);
}

bool IsServerReady(uint32_t server, ServerAccess access)
{
    return server == 0 || QDSvrDll_NetOther_Command2(NetOtherCommand::IsReady, {server}, &access);
}
