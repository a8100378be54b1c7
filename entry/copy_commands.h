// The two commands that copy records which the host has chosen itself.
#pragma once

#include "entry/KLBackup.h"

bool BackupCmd_CopyDialog(const Backup_Basic& header, const BackupCopyData& data);

bool Backup2Cmd_CopyDialogModeless(const Backup2_Basic& header, Backup2CopyData& data);
/// Takes back the window object that the command handed out.
void FreeCopyDialog(void* object);
