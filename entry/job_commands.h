// The commands by which the host fills the prepared job. They succeed also when they find nothing to add.
#pragma once

#include "entry/KLBackup.h"

bool BackupCmd_AddDaysByMask(const BackupAddByMaskData& data);
bool BackupCmd_AddDaysByCameraList(const BackupAddByListData& data);
bool BackupCmd_AddFile(const BackupAddFileData& data);
