// What the Prepare command makes for later commands, and the Release command ends.
#pragma once

#include "entry/KLBackup.h"
#include "host/backup_job.h"

#include <memory>

inline std::unique_ptr<BackupJob> g_CurrentJob;

bool BackupCmd_Prepare(const Backup_Basic& header, const BackupPrepareData& data);
bool BackupCmd_Release();
