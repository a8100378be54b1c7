#include "simulator/server_client/transfers.h"

#include "foundation/path.h"
#include "framework/wait.h"
#include "simulator/recorder/recording_system.h"
#include "simulator/server_client/served_file.h"

namespace sim
{
namespace
{
constexpr uint32_t kPieceSize = 32 << 10;

struct Sender
{
    ServedFile file;
    IVCallBack& receiver;
    const Transfer* transfer = nullptr;
};

DWORD WINAPI Send(void* parameter)
{
    const std::unique_ptr<Sender> sender(static_cast<Sender*>(parameter));
    ServedFile& file = sender->file;
    const Transfer& transfer = *sender->transfer;
    std::vector<char> piece(kPieceSize);
    for (bool ended = false; !ended;)
    {
        const uint32_t wanted = file.AwaitTurn(kPieceSize);
        const bool halted = transfer.halted;
        if (halted && !file.Source().FaultsFor(file.Path()).pieceAfterHalt)
            break;
        const uint32_t length = file.Read(piece.data(), wanted);
        if (length == 0 && !file.IsConnected())
            break;
        const bool last = length == 0 || file.IsAtEnd();
        sender->receiver.OnFileData(transfer.requestId, file.Path().c_str(), length ? piece.data() : nullptr, length,
                                    last);
        ended = last || halted;
    }
    return 0;
}
} // namespace

bool StartTransfer(Recorder& recorder, uint32_t server, const NetRestartBlock& request)
{
    if (recorder.Settings().version < kFirstTransferVersion)
        return false;
    auto sender = std::make_unique<Sender>(Sender{{recorder, server, request.path}, *request.receiver});
    if (!sender->file)
        return false;
    sender->file.Seek(request.bytesReceived);

    const auto transfers = CurrentSystem().transfers.Lock();
    transfers->remove_if([](const Transfer& earlier) { return IsSignalled(earlier.thread.Get()); });
    Transfer& transfer = transfers->emplace_back();
    transfer.server = server;
    transfer.requestId = request.requestId;
    transfer.path = request.path;
    sender->transfer = &transfer;
    transfer.thread.Reset(CreateThread(nullptr, 0, Send, sender.release(), 0, nullptr));
    return true;
}

bool HaltTransfer(Recorder& recorder, uint32_t server, const NetHaltBlock& request)
{
    if (!recorder.IsAlive(server) || recorder.FaultsFor(request.path).refuseHalt)
        return false;
    bool found = false;
    for (const auto transfers = CurrentSystem().transfers.Lock(); Transfer & transfer : *transfers)
    {
        if (transfer.server == server && transfer.requestId == request.requestId &&
            path::EqualsNoCase(transfer.path, request.path))
            found = transfer.halted = true;
    }
    return found;
}
} // namespace sim
