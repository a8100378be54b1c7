// This computer or another one: an archive, the ways to reach it, and what can go wrong on them. Any thread may use it.
#pragma once

#include "foundation/records/database_object.h"
#include "host/remote/file_blocks.h"
#include "simulator/recorder/archive.h"
#include "simulator/recorder/gate.h"

#include <atomic>
#include <set>

namespace sim
{
/// Server versions: the one is read in chunks, the other sends a file by itself.
inline constexpr uint32_t kChunkingVersion = kFirstTransferVersion - 1;
inline constexpr uint32_t kPushingVersion = kFirstTransferVersion;

struct RecorderSettings
{
    std::string address = "192.0.2.10";
    std::string computerName = "GATEHOUSE";
    std::string user = "operator";
    std::string password = "open sesame";
    uint32_t version = kPushingVersion;
    /// How its paths begin, with the last separator; "/recordings/" makes it a recorder that uses slashes.
    std::string root = "V:\\Recordings\\";
};

/// They hold until they are changed: recorder.faults->refuseOpen = true.
struct RecorderFaults
{
    /// Once so many more bytes have been served, the next one loses every connection there is. It strikes once.
    std::optional<uint64_t> loseConnectionAfter = {};
    /// New connections fail, as they do with a wrong user or password.
    bool refuseConnect = false;
    /// It answers "no" when asked whether it is ready for a backup or a deletion.
    bool notReady = false;
    /// Delete_Records answers so many more than it removed, as a database that counts some other way may.
    int overstatedDeletions = 0;

    /// Limits the faults below to the files whose path contains this, in any case.
    std::string onlyFile = {};
    /// On both routes; the connection stays alive.
    bool refuseOpen = false;
    /// Files seem to end here: a read gives no bytes, and a transfer makes its last call.
    std::optional<uint64_t> endFileAt = {};
    /// A read that finds the end of the file fails outright.
    bool failReadAtEnd = false;
    /// It will not send the file by itself, whatever its version.
    bool refuseTransfer = false;
    bool refuseHalt = false;
    bool refuseRestart = false;
    /// One more piece arrives under the halted request's id. The receiver must still be there for it.
    bool pieceAfterHalt = false;
    /// Delete_Records leaves the file and its entry, and does not count it. This computer's never deletes the file.
    bool refuseDeletion = false;
};

/// A successful or refused Open, Position, Transfer (also a restart) or Halt.
struct FileRequest
{
    NetFileCommand command = {};
    std::string path;
    uint64_t offset = 0;
};

struct MarkCall
{
    int camera = 0;
    FileKind kind = {};
    int mode = 0;
    std::vector<std::string> names;
};

class Database;

class Recorder : public Archive
{
public:
    /// The upper half of a server value is the recorder's number, so 0 is this computer.
    Recorder(uint16_t number, const std::string& folder, const RecorderSettings& settings);
    ~Recorder();

    const RecorderSettings& Settings() const { return m_settings; }
    /// The host's own connection to it, which its database objects report.
    uint32_t Server() const { return m_server; }
    bool IsRemote() const { return m_server != 0; }

    /// The host's object for a camera; it lives as long as the recorder.
    KL_DatabaseObject* Video(int camera) { return DatabaseOf(camera, FileKind::Video); }
    KL_DatabaseObject* Audio(int camera) { return DatabaseOf(camera, FileKind::Audio); }

    /// With times and path, as a host hands it to a command. A clip's record belongs to its database object, and a
    /// side file's to the connection.
    KL_FileRecord Record(const Recording& recording);
    std::vector<KL_FileRecord> Records(const std::vector<Recording>& recordings);

    /// A further connection; 0 when it is refused.
    uint32_t Connect(std::string_view user, std::string_view password);
    void Disconnect(uint32_t server);
    bool IsAlive(uint32_t server) const { return m_connections->alive.contains(server); }
    /// Those made with Connect and not yet closed, lost or not.
    int OpenConnections() const { return static_cast<int>(m_connections->open.size()); }
    void LoseConnections() { m_connections->alive.clear(); }
    /// Brings the host's own connection back.
    void Reconnect() { m_connections->alive.insert(m_server); }

    /// The faults that apply to one file.
    RecorderFaults FaultsFor(std::string_view file) const;

    Guarded<RecorderFaults> faults;

    // Where work can be held: const auto hold = recorder.transfers.HoldAfter(1000).
    Gate transfers; ///< bytes served, on both routes and over all files
    Gate searches;  ///< entries read through Get_Entry
    Gate deletions; ///< calls of Delete_Records

    // What has been asked of it.
    Guarded<std::vector<FileRequest>> fileRequests;
    Guarded<std::vector<MarkCall>> markCalls;
    std::atomic<uint64_t> bytesServed = 0;

private:
    struct Connections
    {
        std::set<uint32_t> alive;
        std::set<uint32_t> open;
        uint16_t made = 0;
    };

    KL_DatabaseObject* DatabaseOf(int camera, FileKind kind);

    RecorderSettings m_settings;
    uint32_t m_server;
    Guarded<Connections> m_connections;
    Guarded<std::map<Track, std::unique_ptr<Database>>> m_databases;
};
} // namespace sim
