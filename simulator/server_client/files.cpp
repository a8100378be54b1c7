// KLLQDServer.dll: the commands on a recorder's files.
#include "foundation/text.h"
#include "host/remote/entries.h"
#include "simulator/recorder/recording_system.h"
#include "simulator/server_client/served_file.h"
#include "simulator/server_client/transfers.h"

namespace
{
using sim::Recorder;
using sim::ServedFile;

/// By server value and file id.
Guarded<std::map<std::pair<uint32_t, uint32_t>, std::shared_ptr<ServedFile>>> g_openFiles;
// Incremented before use, so the first id is 1 and 0 can stand for no file.
std::atomic<uint32_t> g_lastFileId = 0;

// Returns a shared pointer and holds the lock only for the search. A file that is closed on
// another thread while a read waits therefore lives until that read is done, and other files are
// not held up meanwhile.
std::shared_ptr<ServedFile> OpenFileOf(const NetFileHead& head)
{
    const auto files = g_openFiles.Lock();
    const auto found = files->find({head.server, head.fileId});
    return found == files->end() ? nullptr : found->second;
}

bool Open(Recorder& recorder, NetFileBlock& block)
{
    // Recorded before anything can fail, so refused attempts show up in fileRequests too.
    recorder.fileRequests->push_back({NetFileCommand::Open, block.open.path});
    // Stays zero when the open fails, whatever the caller had in the block.
    block.fileId = 0;
    auto file = std::make_shared<ServedFile>(recorder, block.server, block.open.path);
    if (!*file || block.open.mode != NetFileBlock::kReadMode)
        return false;
    block.fileId = ++g_lastFileId;
    block.open.size = file->Size();
    g_openFiles->emplace(std::pair(block.server, block.fileId), std::move(file));
    ++sim::CurrentSystem().openFiles;
    return true;
}

// A file is found only by the server and id it was opened with. Closing it twice, or under another
// server, changes nothing but the count of wrong releases.
bool Close(const NetFileBlock& block)
{
    const bool wasOpen = g_openFiles->erase({block.server, block.fileId}) != 0;
    if (wasOpen)
        --sim::CurrentSystem().openFiles;
    else
        ++sim::CurrentSystem().wrongReleases;
    return wasOpen;
}

bool Read(NetFileBlock& block)
{
    const std::shared_ptr<ServedFile> file = OpenFileOf(block);
    if (!file)
        return false;
    // AwaitTurn may hold the call back, and its result, not the caller's wish, is the number of
    // bytes to read.
    block.read.bytesRead = file->Read(block.read.buffer, file->AwaitTurn(block.read.bytesWanted));
    // Reading no bytes is a success at the end of a file, as long as the connection stands and
    // failReadAtEnd is not set. With bytes in hand the answer is true even if the connection has
    // gone since.
    return block.read.bytesRead > 0 || (file->IsConnected() && !file->Source().FaultsFor(file->Path()).failReadAtEnd);
}

bool Position(const NetFileBlock& block)
{
    const std::shared_ptr<ServedFile> file = OpenFileOf(block);
    if (!file)
        return false;
    // The offset is recorded and applied even on a lost connection; only the answer tells the
    // caller.
    file->Source().fileRequests->push_back({NetFileCommand::Position, file->Path(), block.position.offset});
    file->Seek(block.position.offset);
    return file->IsConnected();
}

bool IsNeverRecycle(const Recorder& recorder, const std::string& file)
{
    const std::optional<sim::Clip> named = sim::Clip::FromPath(file);
    // Kept in a variable because entry points into it and is read after the search. A file whose
    // name does not parse as a clip, or that has no entry, does not count as never-recycle.
    const auto entries = recorder.Entries();
    const sim::Clip* entry = named ? entries->Find(*named) : nullptr;
    return entry && entry->state == FileState::NeverRecycle;
}

bool Status(const Recorder& recorder, const NetFileBlock& block)
{
    const std::string file = sim::ResolvePath(recorder, block.server, block.status.path);
    WIN32_FILE_ATTRIBUTE_DATA found{};
    if (!GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &found))
        return false;
    NetFileStatus& status = *block.status.record;
    // Joins the two halves, low one first: a high half of 1 and a low half of 0 make 4,294,967,296
    // bytes.
    status.size = ULARGE_INTEGER{{found.nFileSizeLow, found.nFileSizeHigh}}.QuadPart;
    // Never-recycle is reported as the system attribute, on top of what the file has on disk.
    status.attributes = found.dwFileAttributes | (IsNeverRecycle(recorder, file) ? FILE_ATTRIBUTE_SYSTEM : 0);
    // The caller gets back the path it asked for, not the resolved one.
    CopyCut(status.fullName, block.status.path);
    return true;
}

// Serves both entry points: refusal names the fault that applies, refuseTransfer for the first
// command and refuseRestart for the second. The request is recorded first, so a refused one can
// still be seen, and a refusal keeps StartTransfer from being called.
bool Transfer(Recorder& recorder, uint32_t server, const NetRestartBlock& request, bool sim::RecorderFaults::*refusal)
{
    recorder.fileRequests->push_back({NetFileCommand::Transfer, request.path, request.bytesReceived});
    return !(recorder.FaultsFor(request.path).*refusal) && sim::StartTransfer(recorder, server, request);
}
} // namespace

BOOL WINAPI KelNetFile_Command(NetFileCommand command, NetFileBlock* block)
{
    Recorder* recorder = sim::CurrentSystem().RecorderOf(block->server);
    if (!recorder)
        return FALSE;
    switch (command)
    {
    case NetFileCommand::Open:
        return Open(*recorder, *block);
    case NetFileCommand::Close:
        return Close(*block);
    case NetFileCommand::Read:
        return Read(*block);
    case NetFileCommand::Position:
        return Position(*block);
    case NetFileCommand::Status:
        return Status(*recorder, *block);
    case NetFileCommand::Transfer:
        return Transfer(*recorder, block->server,
                        {.path = block->transfer.path,
                         .receiver = block->transfer.receiver,
                         .bytesReceived = block->transfer.bytesReceived},
                        &sim::RecorderFaults::refuseTransfer);
    default:
        return FALSE;
    }
}

// The server stands in the head here and the rest in a separate block, whose type follows from the
// command: NetRestartBlock for Transfer, NetHaltBlock for Halt. Other commands, and unknown
// servers, get FALSE without the block being read.
BOOL WINAPI KelNetFile_Command2(NetFileCommand command, NetFileHead* target, void* block)
{
    Recorder* recorder = sim::CurrentSystem().RecorderOf(target->server);
    if (recorder && command == NetFileCommand::Transfer)
    {
        return Transfer(*recorder, target->server, *static_cast<NetRestartBlock*>(block),
                        &sim::RecorderFaults::refuseRestart);
    }
    if (recorder && command == NetFileCommand::Halt)
    {
        const auto& request = *static_cast<NetHaltBlock*>(block);
        const bool halted = sim::HaltTransfer(*recorder, target->server, request);
        // Recorded only after HaltTransfer has returned, and whether or not it halted anything,
        // whereas a transfer is recorded before it starts.
        recorder->fileRequests->push_back({command, request.path});
        return halted;
    }
    return FALSE;
}
