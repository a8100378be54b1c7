#include "deletion/local_deletion.h"

#include "foundation/path.h"
#include "foundation/records/database_object.h"
#include "host/operation_log.h"
#include "host/shared_state.h"

#include <set>

namespace
{
/// A caller may give a camera the record of another, whose database then removes its entry. The row's camera when the
/// record's database is not listed.
int CameraOf(const KL_FileRecord& record, const DatabaseList& databases, int row)
{
    KL_DatabaseObject* own = record.Get_Database();
    if (!own || own == databases.GetValueAt(row))
        return row;
    const int index = databases.Find(own);
    return index >= 0 ? index : row;
}
} // namespace

bool DeleteRecordedFile(KL_FileRecord& record)
{
    if (record.remote || record.Get_Connection() != 0 || !record.Get_Full_File_Name())
        return false;

    const std::string path(record.Path());
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;

    const bool readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    if (readOnly)
        SetFileAttributesA(path.c_str(), (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL);
    const bool deleted = DeleteFileA(path.c_str());
    if (readOnly && !deleted)
        SetFileAttributesA(path.c_str(), attributes);
    return deleted;
}

LocalDeletion::LocalDeletion(const KL_NetDeleteInfo& info) : m_info(info)
{
    TakenFiles taken;
    for (const auto& [index, found] : info.cameras)
    {
        CameraRecordings chosen = info.options.ChooseNew(index, *found, taken);
        if (CoversVideo(info.options.kind))
            Add(index, g_VideoDatabases, found->video, std::move(chosen.video));
        if (CoversAudio(info.options.kind))
            Add(index, g_AudioDatabases, found->audio, std::move(chosen.audio));
    }
}

void LocalDeletion::Add(int camera, const DatabaseList& databases, const FileList& found, FileList chosen)
{
    // The others' files are not ours to delete. The dialog counted them, so they are listed all the same, to fail.
    KL_DatabaseObject* database = databases.GetValueAt(camera);
    const bool isLocal = database && database->Get_Net_Connection() == 0;
    if (isLocal)
        for (const KL_FileRecord& record : found)
            if (const int number = CameraOf(record, databases, camera) + 1;
                m_loggedCameras.empty() || m_loggedCameras.back() != number)
                m_loggedCameras.push_back(number);
    for (KL_FileRecord& record : chosen)
    {
        // A caller may give records without their database; their entries are still the camera's to remove.
        KL_DatabaseObject* own = record.Get_Database();
        m_files.push_back({std::move(record), isLocal ? (own ? own : database) : nullptr});
    }
}

const KL_FileRecord& LocalDeletion::DeleteNext()
{
    Item& item = m_files[Total() - ++m_taken];
    item.outcome = item.localDatabase && DeleteRecordedFile(item.record) ? Outcome::Deleted : Outcome::Failed;
    return item.record;
}

void LocalDeletion::RemoveEntries()
{
    // One call for each run of records of one database. Like a server's, its answer does not say which entries it kept,
    // so a run that it did not remove in full is failed, and only the number that it removed counts as deleted.
    FileList run;
    std::vector<Item*> runItems;
    // A database has one entry for a name, however many files of that name were chosen, as a clip and its copy in
    // another folder are: it is asked about the entry once.
    std::set<std::pair<bool, std::string>> runEntries;
    KL_DatabaseObject* runDatabase = nullptr;
    const auto removeRun = [&] {
        if (!run.IsEmpty())
        {
            const int answer = runDatabase->Delete_Records(run.GetCount(), run.GetFirst(), TRUE);
            const int removed = std::clamp(answer, 0, run.GetCount());
            if (removed != run.GetCount())
            {
                m_removedOfFailed += removed;
                for (Item* item : runItems)
                    item->outcome = Outcome::Failed;
            }
        }
        run.RemoveAll();
        runItems.clear();
        runEntries.clear();
    };
    for (Item& item : m_files)
    {
        if (item.outcome != Outcome::Deleted)
            continue;
        if (item.localDatabase != runDatabase)
            removeRun();
        runDatabase = item.localDatabase;
        const KL_FileRecord& record = item.record;
        const std::string_view name = record.Is_Name_Empty() ? record.Path() : record.Name();
        if (runEntries.emplace(record.Is_KLDST_File(), path::ToLower(name)).second)
            run.Add(record);
        runItems.push_back(&item);
    }
    removeRun();
}

int LocalDeletion::DeletedCount() const
{
    return static_cast<int>(std::ranges::count(m_files, Outcome::Deleted, &Item::outcome)) + m_removedOfFailed;
}

FileList LocalDeletion::RecordsThatAre(Outcome outcome) const
{
    FileList records;
    for (const Item& item : m_files)
        if (item.outcome == outcome)
            records.Add(item.record);
    return records;
}

void LocalDeletion::WriteLog() const
{
    // The host has declined this deletion, or was never offered it, so it is not offered the entry either.
    if (const int deleted = DeletedCount(); deleted > 0)
        WriteDeletionLogEntry({}, {m_info.logValue, 0, deleted, m_loggedCameras, m_info.span});
}
