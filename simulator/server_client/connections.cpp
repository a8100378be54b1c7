// KLLQDServer.dll: its start and stop, and its connections to the simulated recorders.
#include "foundation/text.h"
#include "simulator/recorder/recording_system.h"
#include "simulator/server_client/arrays.h"

namespace
{
// A description that does not come back unchanged connects to nothing. An old fail log keeps only the port.
constexpr uint32_t kPort = 5611;
// Describe hands these out and CarriesDescription compares with them, in the same order.
constexpr uint32_t kValues[] = {11, 22, kPort, 44};
constexpr std::string_view kFourthText = "simulated";

// Callers may leave a text null, which a string_view cannot be built from; it counts as empty.
std::string_view TextOf(const char* text)
{
    return text ? text : "";
}

// Accepts two forms. With the fourth text, all four values must match; without it, only the port
// may be set. So 0, 0, 5611, 0 passes with no text, while 11, 22, 5611, 44 needs "simulated".
bool CarriesDescription(const NetConnectRequest& request)
{
    const uint32_t values[] = {request.value0, request.value1, request.value2, request.value3};
    const uint32_t portOnly[] = {0, 0, kPort, 0};
    const std::string_view text = TextOf(request.fourthText);
    return text.empty() ? std::ranges::equal(values, portOnly)
                        : std::ranges::equal(values, kValues) && text == kFourthText;
}

// The reply is its own storage: its address is the key under which the caller frees it through
// KelFreeArray, with the same kind.
void* LendReply(NetArrayKind kind)
{
    const auto reply = std::make_shared<NetFileList>();
    sim::LendArray(kind, reply.get(), reply);
    return reply.get();
}

// Zero means no connection. An unknown address or a wrong description leaves the replies
// untouched, but once these are lent the caller has both to free, whatever the recorder answers to
// the user and password.
uint32_t Connect(NetConnectRequest& request)
{
    sim::Recorder* recorder = sim::CurrentSystem().RecorderAt(TextOf(request.address));
    if (!recorder || !CarriesDescription(request))
        return 0;
    request.firstReply = LendReply(NetArrayKind::FirstConnectReply);
    request.secondReply = LendReply(NetArrayKind::SecondConnectReply);
    return recorder->Connect(TextOf(request.user), TextOf(request.password));
}

void Describe(const sim::RecorderSettings& recorder, KL_FailLogEntry& entry)
{
    std::ranges::copy(kValues, entry.values);
    CopyCut(entry.address, recorder.address);
    CopyCut(entry.user, recorder.user);
    CopyCut(entry.password, recorder.password);
    CopyCut(entry.fourthText, kFourthText);
}
} // namespace

BOOL WINAPI KelLQSvr_Initial()
{
    sim::CurrentSystem().EnterLifecycle(__func__);
    return TRUE;
}

void WINAPI KelLQSvr_UnInit()
{
    sim::CurrentSystem().EnterLifecycle(__func__);
    // No transfer may go on once the library has been stopped.
    sim::CurrentSystem().EndTransfers();
}

uint32_t WINAPI KelNet_DatabaseType(uint32_t /*which*/)
{
    return sim::CurrentSystem().settings->databaseType;
}

uint32_t WINAPI KelNetClient_Command2(NetClientCommand command, uint32_t* server, void* block)
{
    // Handled before the lookup below, because here the server value is a result and names no
    // recorder yet.
    if (command == NetClientCommand::Connect)
    {
        *server = Connect(*static_cast<NetConnectRequest*>(block));
        return *server != 0;
    }

    // The remaining commands need a known server; for any other the answer is 0, which also serves
    // as "no" for IsAlive.
    sim::Recorder* recorder = sim::CurrentSystem().RecorderOf(*server);
    if (!recorder)
        return 0;
    switch (command)
    {
    case NetClientCommand::Close:
        recorder->Disconnect(*server);
        return TRUE;
    case NetClientCommand::IsAlive:
        return recorder->IsAlive(*server);
    case NetClientCommand::Version:
        return recorder->Settings().version;
    case NetClientCommand::Describe:
        Describe(recorder->Settings(), *static_cast<KL_FailLogEntry*>(block));
        return TRUE;
    default:
        return 0;
    }
}

// For an unknown server the caller's port and buffer stay as they were.
void WINAPI KelLanPlaydeckClient_GetIPAndPort(uint32_t server, uint32_t* port, char* address, uint32_t size)
{
    if (const sim::Recorder* recorder = sim::CurrentSystem().RecorderOf(server))
    {
        *port = kPort;
        CopyCut({address, size}, recorder->Settings().address);
    }
}

void WINAPI KelLanPlaydeckClient_GetComputerName(uint32_t server, char* name, uint32_t size)
{
    if (const sim::Recorder* recorder = sim::CurrentSystem().RecorderOf(server))
        CopyCut({name, size}, recorder->Settings().computerName);
}
