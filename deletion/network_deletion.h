// Deleting recordings through the database objects of remote servers, with one log entry for each server.
#pragma once

#include "deletion/delete_info.h"
#include "host/operation_log.h"

struct DeletionSummary
{
    uint64_t deleted = 0;
    FileList failed;
};

/// Not locked: one thread at a time.
class NetworkDeletion
{
public:
    explicit NetworkDeletion(const KL_NetDeleteInfo& info) : m_info(info) {}

    /// Does nothing for a camera that was not ticked.
    void DeleteCamera(int index);
    /// For what has been deleted so far, in the order in which the servers first deleted something.
    void WriteLog(const KL_Callback& callback) const;

    const DeletionSummary& Summary() const { return m_summary; }

private:
    void DeleteObjectRecords(KL_DatabaseObject* database, FileList records);
    void Count(uint32_t server, int cameraNumber, int deleted);

    const KL_NetDeleteInfo& m_info;
    DeletionSummary m_summary;
    std::vector<OperationLogEntry> m_entries;
    TakenFiles m_taken; ///< so that a file that two cameras list is asked for once
};
