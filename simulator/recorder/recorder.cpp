/*
 * Gives out records, connections and database objects for one recorder. The recorder's number sits
 * in the upper half of its server values, and a counter in the lower half tells its connections
 * apart. Connections, faults and database objects each have their own lock.
 */
#include "simulator/recorder/recorder.h"

#include "foundation/path.h"
#include "simulator/recorder/database.h"

namespace sim
{
// Recorder 2 has the server value 0x00020000 itself, and its first call of Connect yields
// 0x00020001.
Recorder::Recorder(uint16_t number, const std::string& folder, const RecorderSettings& settings)
    : Archive(folder, settings.root), m_settings(settings), m_server(MAKELONG(0, number))
{
    Reconnect();
}

// Defined here because the map's unique_ptr needs the complete Database type to destroy it.
Recorder::~Recorder() = default;

KL_FileRecord Recorder::Record(const Recording& recording)
{
    KL_FileRecord record = CompleteRecord(recording);
    // A side file on this computer matches neither case and stays without an owner.
    if (record.Is_Clip())
        record.Set_Database(DatabaseOf(recording.clip.camera, recording.clip.kind));
    else if (IsRemote())
        record.Set_Connection(m_server);
    return record;
}

std::vector<KL_FileRecord> Recorder::Records(const std::vector<Recording>& recordings)
{
    std::vector<KL_FileRecord> records(recordings.size());
    std::ranges::transform(recordings, records.begin(), [this](const Recording& each) { return Record(each); });
    return records;
}

uint32_t Recorder::Connect(std::string_view user, std::string_view password)
{
    if (faults->refuseConnect || user != m_settings.user || password != m_settings.password)
        return 0;
    const auto connections = m_connections.Lock();
    const uint32_t server = m_server + ++connections->made;
    connections->alive.insert(server);
    connections->open.insert(server);
    return server;
}

void Recorder::Disconnect(uint32_t server)
{
    const auto connections = m_connections.Lock();
    connections->alive.erase(server);
    connections->open.erase(server);
}

RecorderFaults Recorder::FaultsFor(std::string_view file) const
{
    RecorderFaults all = faults.Copy();
    if (all.onlyFile.empty() || path::Contains(path::ToLower(file), path::ToLower(all.onlyFile)))
        return all;
    // Other files get no faults at all, not even those that the setting is not meant to limit.
    return {};
}

KL_DatabaseObject* Recorder::DatabaseOf(int camera, FileKind kind)
{
    // The lock spans the lookup and the creation, so two threads asking for the same track get the
    // same object.
    const auto databases = m_databases.Lock();
    std::unique_ptr<Database>& database = (*databases)[{camera, kind}];
    if (!database)
    {
        database = std::make_unique<Database>(*this);
        database->Open(camera, kind, FALSE, FALSE);
    }
    return database.get();
}
} // namespace sim
