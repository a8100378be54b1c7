#include "deletion/network_deletion.h"

#include "deletion/local_deletion.h"
#include "foundation/records/database_object.h"
#include "host/shared_state.h"

void NetworkDeletion::DeleteCamera(int index)
{
    const auto camera = std::ranges::find(m_info.cameras, index, &KL_NetDeleteInfo::Camera::index);
    if (camera == m_info.cameras.end())
        return;
    CameraRecordings chosen = m_info.options.ChooseNew(index, *camera->found, m_taken);
    DeleteObjectRecords(g_VideoDatabases.GetValueAt(index), std::move(chosen.video));
    DeleteObjectRecords(g_AudioDatabases.GetValueAt(index), std::move(chosen.audio));
}

void NetworkDeletion::DeleteObjectRecords(KL_DatabaseObject* database, FileList records)
{
    if (!database)
    {
        m_summary.failed.Append(records);
        return;
    }

    // The first camera decides the route, so this one may be local; such a database only drops the entries, and its
    // answer means what a server's does.
    const uint32_t server = database->Get_Net_Connection();
    FileList asked;
    for (KL_FileRecord& record : records)
    {
        const bool ready = server != 0 ? record.Get_Full_File_Name() : DeleteRecordedFile(record);
        (ready ? asked : m_summary.failed).Add(std::move(record));
    }
    if (asked.IsEmpty())
        return;

    // A database does not say which ones it kept, and may count what it did not remove: it can account for no more
    // files than it was asked about.
    const int answer = database->Delete_Records(asked.GetCount(), asked.GetFirst(), TRUE);
    const int deleted = std::clamp(answer, 0, asked.GetCount());
    if (deleted != asked.GetCount())
        m_summary.failed.Append(asked);
    if (deleted > 0)
        Count(server, database->Get_Camera_No(), deleted);
}

void NetworkDeletion::Count(uint32_t server, int cameraNumber, int deleted)
{
    auto entry = std::ranges::find(m_entries, server, &OperationLogEntry::server);
    if (entry == m_entries.end())
        entry = m_entries.insert(entry, {m_info.logValue, server, 0, {}, m_info.span});
    entry->fileCount += deleted;
    entry->cameras.push_back(cameraNumber);
    m_summary.deleted += deleted;
}

void NetworkDeletion::WriteLog(const KL_Callback& callback) const
{
    for (const OperationLogEntry& entry : m_entries)
        WriteDeletionLogEntry(callback, entry);
}
