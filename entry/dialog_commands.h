// The four commands that open the prepared Backup dialog.
#pragma once

#include "entry/KLBackup.h"

bool BackupCmd_DoModalAdvanced(const BackupAdvancedData& data);
bool BackupCmd_DoModalEasy(const BackupEasyData& data);
bool BackupCmd_DoModalDays(const BackupDaysData& data);
bool BackupCmd_RunSchedule(const BackupRunData& data);
