#include "backup/copy/destination_claims.h"

#include "backup/medium/log_databases.h"
#include "backup/medium/places.h"
#include "host/remote/client.h"

namespace
{
/// By the server's address, because one server can be reached through several connections.
std::string IdentityOf(const KL_FileRecord& source)
{
    const uint32_t server = source.Get_Connection();
    const std::string place = server ? QDSvrDll_LanPlaydeckClient_GetIPAndPort(server) + "|" : std::string();
    return place + ComparablePath(source.Path());
}
} // namespace

DestinationClaims::DestinationClaims(FileList& sources)
{
    for (KL_FileRecord& source : sources)
        if (source.Get_Connection() == 0 && source.Get_Full_File_Name())
            Claim(source, source.Path());
}

bool DestinationClaims::Claim(const KL_FileRecord& source, std::string_view destination)
{
    const std::string place = path::ToLower(destination);
    if (!m_logFolder.empty() && path::FolderOf(place) == m_logFolder && IsLogDatabaseName(path::NameOf(place)))
        return false;
    const std::string identity = IdentityOf(source);
    return m_holders.try_emplace(place, identity).first->second == identity;
}
