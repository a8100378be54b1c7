#include "backup/medium/log_databases.h"

#include "foundation/file.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "host/libraries/database_manager.h"

#include <map>
#include <set>

namespace
{
std::string LogNameOf(FileKind kind, int camera)
{
    return Format(kind == FileKind::Video ? "Backup%d.db" : "BackupA%d.db", camera);
}

/// The player would list the recordings of an earlier backup, too, for these cameras. Answers those that stay.
std::set<std::string> DeleteEarlierLogs(std::string_view folder, const FileList& copied)
{
    constexpr int kAlwaysClearedCameras = 32;
    std::set<std::string> names;
    for (int camera = 1; camera <= kAlwaysClearedCameras; ++camera)
        names.insert({LogNameOf(FileKind::Video, camera), LogNameOf(FileKind::Audio, camera)});
    for (const KL_FileRecord& record : copied)
        if (record.Is_Clip())
            names.insert(LogNameOf(record.kind, record.Camera_In_Name()));

    std::set<std::string> staying;
    for (const std::string& name : names)
    {
        std::string log = path::Join(folder, name);
        // A folder of that name is no earlier log, and keeps its attributes.
        if (const std::optional<FileStatus> status = KL_File::GetStatus(log);
            status && (status->IsFolder() || !DeleteOwnFile(log)))
            staying.insert(std::move(log));
    }
    return staying;
}

/// The paths, in lower case, of the records that an open database lists. A library that does not tell lists none.
std::set<std::string> ListedPaths(KL_DatabaseObject& database)
{
    constexpr int kEntryParts = 2;
    std::set<std::string> paths;
    for (int part = 0; part < kEntryParts; ++part)
    {
        for (int index = 0, count = database.Get_Entry_Count(part); index < count; ++index)
        {
            KL_FileRecord entry;
            database.Get_Entry(part, index, &entry);
            paths.insert(path::ToLower(entry.Path()));
        }
    }
    return paths;
}
} // namespace

WrittenLogs WriteLogDatabases(std::string_view folder, FileList& copied, ExistingLogs existing)
{
    WrittenLogs written;
    if (std::ranges::none_of(copied, &KL_FileRecord::Is_Clip))
        return written;
    const UniqueDatabase database = DBManDll_CretaeNetDBMan();
    if (!database)
        return written;
    std::set<std::string> failed; ///< each counts once, however many of its clips it misses
    if (existing == ExistingLogs::StartAnew)
        failed = DeleteEarlierLogs(folder, copied);

    // A run that completes an earlier one may fetch a file again that an earlier completion has listed already.
    std::map<std::string, std::set<std::string>> listed; ///< by database
    for (KL_FileRecord& record : copied)
    {
        if (!record.Is_Clip())
            continue;
        KL_FileRecord log;
        log.kind = FileKind::Relative;
        SafeStrCpy(log.name, LogNameOf(record.kind, record.Camera_In_Name()));
        if (!SafeStrCpy(log.path, path::Join(folder, log.Name())))
        {
            failed.insert(path::Join(folder, log.Name()));
            continue;
        }
        if (failed.contains(log.path))
            continue;
        const std::optional<FileStatus> status = KL_File::GetStatus(log.path);
        const bool exists = status.has_value();
        // An earlier log is added to, read-only or not, as an earlier recording is replaced.
        if (exists && (status->attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesA(log.path, status->attributes & ~FILE_ATTRIBUTE_READONLY);
        if (!database->Open_Database_File(log.path, !exists))
        {
            failed.insert(log.path);
            continue;
        }
        const auto [paths, isFirst] = listed.try_emplace(log.path);
        if (isFirst && exists)
            paths->second = ListedPaths(*database);
        if (paths->second.insert(path::ToLower(record.Path())).second)
            database->Add_File_Record(&record);
        database->Close_Database();
        if (!written.databases.Contains(log))
            written.databases.Add(log);
    }
    written.failedCount = static_cast<int>(failed.size());
    return written;
}

bool IsLogDatabaseName(std::string_view name)
{
    constexpr std::string_view kExtension = ".db";
    const std::string lower = path::ToLower(name);
    if (!lower.ends_with(kExtension))
        return false;
    const std::string_view stem = std::string_view(lower).substr(0, lower.size() - kExtension.size());
    const auto isNumbered = [&](std::string_view word) {
        const std::string_view number = stem.substr(std::min(word.size(), stem.size()));
        return stem.starts_with(word) && !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    };
    return isNumbered("backupa") || isNumbered("backup");
}
