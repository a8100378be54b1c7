#include "backup/medium/log_databases.h"

#include "foundation/file.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "host/libraries/database_manager.h"

#include <set>

namespace
{
std::string LogNameOf(FileKind kind, int camera)
{
    return Format(kind == FileKind::Video ? "Backup%d.db" : "BackupA%d.db", camera);
}

/// The player would list the recordings of an earlier backup, too, for these cameras.
void DeleteEarlierLogs(std::string_view folder, const FileList& copied)
{
    constexpr int kAlwaysClearedCameras = 32;
    std::set<std::string> names;
    for (int camera = 1; camera <= kAlwaysClearedCameras; ++camera)
        names.insert({LogNameOf(FileKind::Video, camera), LogNameOf(FileKind::Audio, camera)});
    for (const KL_FileRecord& record : copied)
        if (record.Is_Clip())
            names.insert(LogNameOf(record.kind, record.Camera_In_Name()));

    for (const std::string& name : names)
        DeleteFileA(path::Join(folder, name).c_str());
}
} // namespace

FileList WriteLogDatabases(std::string_view folder, FileList& copied, ExistingLogs existing)
{
    FileList written;
    if (std::ranges::none_of(copied, &KL_FileRecord::Is_Clip))
        return written;
    const UniqueDatabase database = DBManDll_CretaeNetDBMan();
    if (!database)
        return written;
    if (existing == ExistingLogs::StartAnew)
        DeleteEarlierLogs(folder, copied);

    for (KL_FileRecord& record : copied)
    {
        if (!record.Is_Clip())
            continue;
        KL_FileRecord log;
        log.kind = FileKind::Relative;
        SafeStrCpy(log.name, LogNameOf(record.kind, record.Camera_In_Name()));
        if (!SafeStrCpy(log.path, path::Join(folder, log.Name())) ||
            !database->Open_Database_File(log.path, !KL_File::GetStatus(log.path)))
            continue;
        database->Add_File_Record(&record);
        database->Close_Database();
        if (!written.Contains(log))
            written.Add(log);
    }
    return written;
}
