/*
 * Holds the recorders and the bookkeeping that the simulated libraries share. A recorder's place
 * in the list is its number, which makes up the upper half of its server values, and lookups rely
 * on that. CurrentSystem decides which system the libraries work on.
 */
#include "simulator/recorder/recording_system.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/wait.h"
#include "simulator/support/files.h"

namespace sim
{
RecordingSystem::RecordingSystem(const std::string& folder) : m_folder(path::WithBackslash(folder))
{
    // This computer must come first: Local takes the front of the list, and number 0 marks a
    // recorder as not remote.
    m_recorders->emplace_back(0, m_folder + "Recordings",
                              RecorderSettings{.address = "127.0.0.1", .computerName = "local", .root = ""});
}

Recorder& RecordingSystem::AddRecorder(const RecorderSettings& recorderSettings)
{
    const auto recorders = m_recorders.Lock();
    // The first remote recorder gets 1 and the folder "Remote1". As the list only grows, numbers
    // stay unique, and references to its elements stay valid.
    const size_t number = recorders->size();
    return recorders->emplace_back(number, m_folder + Format("Remote%zu", number), recorderSettings);
}

Recorder* RecordingSystem::RecorderOf(uint32_t server)
{
    for (const auto recorders = m_recorders.Lock(); Recorder & recorder : *recorders)
    {
        // Only the upper halves are compared, so the value of any connection leads to its
        // recorder, even after that connection is lost.
        if (HIWORD(recorder.Server()) == HIWORD(server))
            return &recorder;
    }
    return nullptr;
}

Recorder* RecordingSystem::RecorderAt(std::string_view address)
{
    for (const auto recorders = m_recorders.Lock(); Recorder & recorder : *recorders)
    {
        // This computer is passed over even if its address matches; of several remote recorders
        // with one address, the first is found.
        if (recorder.IsRemote() && recorder.Settings().address == address)
            return &recorder;
    }
    return nullptr;
}

void RecordingSystem::EndTransfers()
{
    std::list<Transfer> ending;
    // The swap moves no element, so references held by the threads stay valid, and the lock is
    // free again before the wait.
    ending.swap(*transfers.Lock());
    // All are told to halt before the first wait, so they can wind down at the same time.
    for (Transfer& transfer : ending)
        transfer.halted = true;
    for (const Transfer& transfer : ending)
        WaitAnsweringSentMessages(transfer.thread.Get(), INFINITE);
}

std::vector<std::string> RecordingSystem::Leaks()
{
    int connections = 0;
    for (const auto recorders = m_recorders.Lock(); const Recorder& recorder : *recorders)
        connections += recorder.OpenConnections();

    const std::pair<const char*, int> counts[] = {{"database objects", liveDatabases->size()},
                                                  {"arrays", liveArrays},
                                                  {"remote files", openFiles},
                                                  {"connections", connections},
                                                  {"wrong releases", wrongReleases}};
    std::vector<std::string> leaks;
    for (const auto& [what, count] : counts)
    {
        // A count below zero is reported too.
        if (count != 0)
            leaks.push_back(Format("%s: %d", what, count));
    }
    return leaks;
}

void RecordingSystem::EnterLifecycle(const char* entry)
{
    // Noted before the crash, so the call is on record even when the entry never returns.
    lifecycleCalls->emplace_back(entry);
    CrashIfWanted(entry);
}

void RecordingSystem::CrashIfWanted(const char* entry) const
{
    // No lock is held when it is raised, because nothing is unwound.
    const bool wanted = settings->crashingEntry == entry;
    if (wanted)
        RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
}

RecordingSystem& CurrentSystem()
{
    // The export is looked up once, but the program is asked again on each call, so it may offer
    // another system later, or none.
    static const auto offered = FindExport<RecordingSystem*()>(GetModuleHandleA(nullptr), kSystemExport);
    if (RecordingSystem* system = offered ? offered() : nullptr)
        return *system;
    // Made only when first needed, and then kept until the module ends.
    static RecordingSystem own(ProgramFolder());
    return own;
}
} // namespace sim
