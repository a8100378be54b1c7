// The recorder goes on writing to its event databases, so a disc is burnt from copies of them. The host hears of those
// copies, and of the ones that a backup to a hard disk has made.
#pragma once

#include "backup/copy/destination_claims.h"
#include "host/callback.h"

#include <string>
#include <vector>

class TempDatabaseCopies
{
public:
    /// The records must outlive it. Those on a server are left out: their paths mean nothing on this computer.
    TempDatabaseCopies(const std::vector<KL_FileRecord*>& databases, std::string folder);

    int Count() const { return static_cast<int>(m_databases.size()); }
    uint64_t Bytes() const;
    /// How many have had their turn.
    int Position() const { return m_position; }
    bool IsDone() const { return m_position == Count(); }

    /// The record then names the copy. When none can be made, it stays as it is.
    void CopyNext();
    /// The paths of the copies that were made.
    const std::vector<std::string>& Copies() const { return m_copies; }

private:
    std::vector<KL_FileRecord*> m_databases;
    std::string m_folder;
    int m_position = 0;
    DestinationClaims m_claims;
    std::vector<std::string> m_copies;
};

/// The paths of the event databases, and of their lock files, among what a run has copied.
std::vector<std::string> DatabasePathsAmong(const FileList& copied);

/// For a host of any version. It is not called without a path.
void ReportDatabaseCopies(const KL_Callback& callback, std::vector<std::string> paths);
