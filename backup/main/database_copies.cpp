/*
 * Copies local event databases into a temporary folder, one per call, and redirects each source
 * record to its copy. It also picks database paths out of a list of copied files and reports such
 * paths to the host.
 */
#include "backup/main/database_copies.h"

#include "backup/copy/pending_file.h"
#include "backup/medium/folder_layout.h"
#include "foundation/path.h"
#include "foundation/text.h"

TempDatabaseCopies::TempDatabaseCopies(const std::vector<KL_FileRecord*>& databases, std::string folder)
    : m_folder(std::move(folder))
{
    // Only the pointers are kept, so CopyNext changes the caller's own records.
    std::ranges::copy_if(databases, std::back_inserter(m_databases),
                         [](const KL_FileRecord* database) { return database->Get_Connection() == 0; });
}

uint64_t TempDatabaseCopies::Bytes() const
{
    uint64_t bytes = 0;
    for (const KL_FileRecord* database : m_databases)
        bytes += database->size;
    return bytes;
}

void TempDatabaseCopies::CopyNext()
{
    // The position moves on before anything can fail, so a database that cannot be copied is
    // passed over and IsDone() is still reached. Calling this once IsDone() is true makes at()
    // throw.
    KL_FileRecord& database = *m_databases.at(m_position++);
    KL_FileRecord copy;
    CreatedItems created;
    if (BuildBackupDestRecord(m_folder, {}, database, copy) != Placement::Placed ||
        !m_claims.Claim(database, copy.Path()) || !CopyLocalFile(std::string(database.Path()), copy.path, created))
        return;
    // The record changes only after placing, claiming and copying have all succeeded, so it never
    // names a copy that was not made.
    SafeStrCpy(database.name, copy.Name());
    SafeStrCpy(database.path, copy.Path());
    m_copies.emplace_back(copy.Path());
}

std::vector<std::string> DatabasePathsAmong(const FileList& copied)
{
    std::vector<std::string> paths;
    for (const KL_FileRecord& file : copied)
    {
        // Not the whole path: the backup's folder may have any name.
        const std::string name = path::ToLower(path::NameOf(file.Path()));
        if (path::Contains(name, ".mdb") || path::Contains(name, ".ldb"))
            paths.emplace_back(file.Path());
    }
    return paths;
}

void ReportDatabaseCopies(const KL_Callback& callback, std::vector<std::string> paths)
{
    // These pointers lead into `paths`, which this function owns, so they are valid only until it
    // returns.
    std::vector<char*> texts(paths.size());
    std::ranges::transform(paths, texts.begin(), [](std::string& text) { return text.data(); });
    if (IHostCallBack* host = callback.Get_Host(); host && !texts.empty())
        host->OnDatabaseFilesCopied(texts.data(), static_cast<int>(texts.size()));
}
