#include "host/remote/connection.h"

#include "foundation/text.h"
#include "host/remote/client.h"

bool IsConnectionAlive(uint32_t server)
{
    return QDSvrDll_NetClient_Command2(NetClientCommand::IsAlive, &server, nullptr) != 0;
}

uint32_t ServerVersion(uint32_t server)
{
    return QDSvrDll_NetClient_Command2(NetClientCommand::Version, &server, nullptr);
}

KL_FailLogEntry DescribeConnection(uint32_t server)
{
    KL_FailLogEntry description;
    QDSvrDll_NetClient_Command2(NetClientCommand::Describe, &server, &description);
    return description;
}

UniqueConnection::UniqueConnection(const KL_FailLogEntry& description)
{
    // The description comes out of a file, whose texts need not be terminated.
    const std::string address(FieldText(description.address));
    const std::string user(FieldText(description.user));
    const std::string password(FieldText(description.password));
    const std::string fourthText(FieldText(description.fourthText));
    NetConnectRequest request{.value2 = description.values[2],
                              .address = address.c_str(),
                              .user = user.c_str(),
                              .password = password.c_str(),
                              .value0 = description.values[0],
                              .fourthText = fourthText.c_str(),
                              .value1 = description.values[1],
                              .value3 = description.values[3]};
    QDSvrDll_NetClient_Command2(NetClientCommand::Connect, &m_server, &request);
    QDSvrDll_FreeArray(NetArrayKind::FirstConnectReply, &request.firstReply);
    QDSvrDll_FreeArray(NetArrayKind::SecondConnectReply, &request.secondReply);
}

UniqueConnection::~UniqueConnection()
{
    if (m_server != 0)
        QDSvrDll_NetClient_Command2(NetClientCommand::Close, &m_server, nullptr);
}
