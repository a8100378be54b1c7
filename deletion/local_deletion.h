// Deleting recordings from this computer's disks, one file at a time, and then their database entries.
#pragma once

#include "deletion/delete_info.h"
#include "host/shared_state.h"

/// Fills the record's path on the way. A read-only file is deleted too, and stays read-only if that fails. A record of
/// a remote server is refused: its path would name some other file here.
bool DeleteRecordedFile(KL_FileRecord& record);

/// Not locked: one thread at a time.
class LocalDeletion
{
public:
    explicit LocalDeletion(const KL_NetDeleteInfo& info);

    int Total() const { return static_cast<int>(m_files.size()); }
    int Taken() const { return m_taken; }
    bool IsDone() const { return m_taken == Total(); }

    /// Works from the end of the list. The record stays where it is, unchanged from now on.
    const KL_FileRecord& DeleteNext();
    /// Of the files deleted so far; once. Until this has run, the databases list files that are gone. Those whose
    /// entries a database keeps are failed from then on.
    void RemoveEntries();

    int DeletedCount() const;
    /// In the order of the list. Files that were never tried are not among them.
    FileList Failed() const { return RecordsThatAre(Outcome::Failed); }

    /// Writes no entry when nothing was deleted.
    void WriteLog() const;

private:
    enum class Outcome
    {
        Untried,
        Deleted,
        Failed,
    };

    struct Item
    {
        KL_FileRecord record;
        /// Where its entry goes: the record's own, or else its camera's; null when the camera is not this computer's.
        KL_DatabaseObject* localDatabase;
        Outcome outcome = Outcome::Untried;
    };

    void Add(int camera, const DatabaseList& databases, const FileList& found, FileList chosen);
    FileList RecordsThatAre(Outcome outcome) const;

    const KL_NetDeleteInfo& m_info;
    std::vector<Item> m_files;
    int m_taken = 0;
    /// Entries that a database removed of a run that it did not remove in full, which is failed.
    int m_removedOfFailed = 0;
    std::vector<int> m_loggedCameras; ///< their numbers
};
