// The two commands that copy records which the host has chosen itself.
#pragma once

#include "entry/KLBackup.h"

bool BackupCmd_CopyDialog(const Backup_Basic& header, const BackupCopyData& data);

bool Backup2Cmd_CopyDialogModeless(const Backup2_Basic& header, Backup2CopyData& data);
/// Takes back a window object that the command handed out, from any thread, and then clears the pointer. Any other
/// pointer is left alone.
void FreeCopyDialog(void*& object);
/// As the process ends: the dialogs that the host still holds, and the module's hold on itself, are left to the system.
void AbandonHandedOutDialogs();
