// The backup map, and those of its commands that stand alone.
#include "backup/disc/burner_query.h"
#include "backup/disc/disc_dialog.h"
#include "entry/command_map.h"
#include "entry/copy_commands.h"
#include "entry/dialog_commands.h"
#include "entry/job_commands.h"
#include "entry/prepared_backup.h"
#include "foundation/system_facts.h"

namespace
{
// Takes the block as a pointer because a null one is accepted: nothing is written, and the command
// still answers 1.
bool BackupCmd_GetDiskFreeSpace(BackupFreeSpaceData* data)
{
    if (data)
        data->freeBytes = data->path ? GetDiskFreeBytes(data->path) : 0;
    return true;
}

// A null parent is not refused here, unlike in Backup2Cmd_BurnDialog, which then answers false
// without making the dialog. Any result but IDOK counts as failure.
bool BackupCmd_BurnFolder(const Backup_Basic& header, const BackupBurnData& data)
{
    return KL_Backup2CDDlg(HandleOfHostWindow(header.parent)).DoModal(data.folder) == IDOK;
}

bool BackupCmd_HasBurner()
{
    return HasBurner();
}
} // namespace

// InitInstance runs this while the DLL loads, so it only registers handlers. Dispatch later looks
// them up by id and calls each with header and block, whatever parameters the function here
// declares. Ids 9 to 14 get no entry, so they answer 0.
void InitBackupCommandTable()
{
    g_BackupCommands.Add(BackupCommand::DoModalAdvanced, BackupCmd_DoModalAdvanced);
    g_BackupCommands.Add(BackupCommand::DoModalEasy, BackupCmd_DoModalEasy);
    g_BackupCommands.Add(BackupCommand::DoModalDays, BackupCmd_DoModalDays);
    g_BackupCommands.Add(BackupCommand::Prepare, BackupCmd_Prepare);
    g_BackupCommands.Add(BackupCommand::AddDaysByMask, BackupCmd_AddDaysByMask);
    g_BackupCommands.Add(BackupCommand::AddFile, BackupCmd_AddFile);
    g_BackupCommands.Add(BackupCommand::RunSchedule, BackupCmd_RunSchedule);
    g_BackupCommands.Add(BackupCommand::Release, BackupCmd_Release);
    g_BackupCommands.Add(BackupCommand::GetDiskFreeSpace, BackupCmd_GetDiskFreeSpace);
    g_BackupCommands.Add(BackupCommand::CopyDialog, BackupCmd_CopyDialog);
    g_BackupCommands.Add(BackupCommand::BurnFolder, BackupCmd_BurnFolder);
    g_BackupCommands.Add(BackupCommand::HasBurner, BackupCmd_HasBurner);
    g_BackupCommands.Add(BackupCommand::AddDaysByCameraList, BackupCmd_AddDaysByCameraList);
}
