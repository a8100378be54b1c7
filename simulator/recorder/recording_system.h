// Everything that KlDBMan.dll and KLLQDServer.dll serve and remember. Any thread may use it.
#pragma once

#include "host/remote/log_blocks.h"
#include "simulator/recorder/recorder.h"

#include <functional>
#include <list>

namespace sim
{
/// A backup or a deletion, as it was logged through the remote-server client.
struct LogEntry
{
    NetLogKind kind = {};
    uint32_t mode = 0;
    uint32_t server = 0;
    std::string user;
    std::string targetFolder;
    uint32_t databaseFileCount = 0;
    uint32_t fileCount = 0;
    uint64_t cameraMask = 0;
    KL_SystemTime time;
    MediaSpan span;
};

struct ViewerRequest
{
    uint32_t mode = 0;
    NetLogKind kind = {};
    HWND owner = nullptr;
};

struct LibrarySettings
{
    /// The recorder that the objects made by KlDBMan.dll serve; this computer when null.
    Recorder* createdDatabasesServe = nullptr;
    /// The requests for a database object, counted from 1, that get none.
    std::set<int> failCreations;
    /// The name of an entry that raises an access violation: a start or stop entry, or one that makes or releases a
    /// database object.
    std::string crashingEntry;
    uint32_t databaseType = 0;
    /// Stands in for the log viewer's window.
    std::function<void(const ViewerRequest&)> showLogViewer;
};

/// A file that is being sent, on a thread of its own.
struct Transfer
{
    uint32_t server = 0;
    int32_t requestId = 0;
    std::string path;
    std::atomic<bool> halted = false;
    UniqueHandle thread;
};

class RecordingSystem
{
public:
    /// This computer's archive is "Recordings" in the folder, and those of remote recorders lie beside it.
    explicit RecordingSystem(const std::string& folder);
    ~RecordingSystem() { EndTransfers(); }

    Recorder& Local() { return m_recorders->front(); }
    Recorder& AddRecorder(const RecorderSettings& settings = {});

    /// Null when the value or the address is nobody's.
    Recorder* RecorderOf(uint32_t server);
    Recorder* RecorderAt(std::string_view address);

    /// Halts the transfers and waits for their threads; due before the module or the library is unloaded.
    void EndTransfers();

    /// What the module has taken from the libraries and not given back, or given back wrongly; one line for each kind.
    std::vector<std::string> Leaks();

    /// Notes a call of a start or stop entry, and crashes if that is wanted of it.
    void EnterLifecycle(const char* entry);
    void CrashIfWanted(const char* entry) const;

    Guarded<LibrarySettings> settings;

    Guarded<std::vector<LogEntry>> logEntries;
    Guarded<std::vector<ViewerRequest>> viewerRequests;
    /// The names of the start and stop entries, as they were called.
    Guarded<std::vector<std::string>> lifecycleCalls;

    // The libraries' own bookkeeping.
    Guarded<std::set<const KL_DatabaseObject*>> liveDatabases;
    Guarded<std::list<Transfer>> transfers;
    std::atomic<int> databaseRequests = 0;
    std::atomic<int> liveArrays = 0;
    std::atomic<int> openFiles = 0;
    /// Objects, arrays and files that came back twice, under the wrong kind, or were never handed out.
    std::atomic<int> wrongReleases = 0;

private:
    std::string m_folder;
    Guarded<std::list<Recorder>> m_recorders;
};

/// The export through which a program offers the libraries its recording system; see Simulation.
inline constexpr const char* kSystemExport = "SimulatedRecordingSystem";

/// For the libraries: the system that the program offers, or else one of their own in the program's folder.
RecordingSystem& CurrentSystem();
} // namespace sim
