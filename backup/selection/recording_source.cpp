#include "backup/selection/recording_source.h"

#include "foundation/records/database_object.h"
#include "host/shared_state.h"

namespace
{
enum class ServerMode
{
    Local,
    OneServer,
    SeveralServers,
};

/// The recorders that keep event databases, object indexes and bookmarks.
bool IsExtraFileCameraType(int type)
{
    constexpr int kTypes[] = {0, 4, 100, 101, 102, 103};
    return std::ranges::count(kTypes, type) > 0;
}
} // namespace

std::optional<uint32_t> SurveyRecordingSource(BackupOptions& options)
{
    ServerMode mode = ServerMode::Local;
    uint32_t lastServer = 0;
    bool hasSideFiles = true;
    for (KL_DatabaseObject* database : g_VideoDatabases)
    {
        if (!database || !database->Is_Opened())
            continue;
        hasSideFiles = IsExtraFileCameraType(database->Get_Camera_Type());
        const uint32_t server = database->Get_Net_Connection();
        if (server == 0)
            mode = ServerMode::Local;
        else if (const uint32_t previous = std::exchange(lastServer, server); previous != server)
            mode = previous == 0 ? ServerMode::OneServer : ServerMode::SeveralServers;
    }

    options.databasesOffered = options.objectIndexOffered = hasSideFiles && mode != ServerMode::SeveralServers;
    options.bookmarksOffered = hasSideFiles;
    if (mode == ServerMode::SeveralServers)
        return std::nullopt;
    if (mode == ServerMode::Local)
        return 0;

    // The first camera speaks for all. Its place is empty when its objects could not be created.
    KL_DatabaseObject* first = g_VideoDatabases.GetValueAt(0);
    first = first ? first : g_AudioDatabases.GetValueAt(0);
    return first ? first->Get_Net_Connection() : lastServer;
}
