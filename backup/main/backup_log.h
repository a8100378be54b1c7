// What the recording system's log is told about a backup.
#pragma once

#include "host/operation_log.h"
#include "host/schedule.h"

/// One for each server, in the order in which the frame's cameras bring them up; the file count is that of the object
/// indexes. A frame none of whose cameras is known still gets an entry, for this computer.
std::vector<OperationLogEntry> BackupLogEntries(const KL_Schedule& frame, uint32_t mode);

void WriteBackupLog(const TimeFrameList& frames, uint32_t mode, const std::string& targetFolder,
                    const KL_Callback& callback);
