// The Backup dialog's Resume button, which completes a download from its fail log.
#include "backup/main/backup_dialog.h"

#include "backup/copy/copy_dialog.h"
#include "backup/copy/resumed_backup.h"
#include "backup/main/hard_disks.h"
#include "foundation/dialogs/file_dialog.h"
#include "foundation/text.h"

void KL_BackupDlg::OnResume()
{
    KL_FileDlg picker(FilePurpose::Open, GetText(IDS_FAIL_LOG_FILE), Handle());
    ResumedBackup backup;
    // A cancelled picker and a log that cannot be loaded both end here without a message.
    if (picker.DoModal() != IDOK || !backup.Load(picker.GetPathName()))
        return;
    if (!backup.TargetFolderExists())
    {
        MessageBoxIds(IDS_FOLDER_ISNT_EXIST, IDS_RESUME_FAIL);
        return;
    }
    // Listed anew: the user may just have plugged the disk in, or made room on it.
    const DeviceList disks = ListHardDisks();
    // Points into the local list, which therefore has to last until the copy is done.
    const KL_DeviceRecord* drive = backup.FindTargetDrive(disks);
    if (!drive)
        return;

    // Null means that the connections stand; otherwise the entry names the server for the message.
    if (const KL_FailLogEntry* server = backup.Reconnect())
    {
        LangMessageBox(
            FillPlaceholders(GetText(IDS_CONNECT_FAIL), {FieldText(server->address), FieldText(server->user)}),
            GetText(IDS_ERROR));
        return;
    }
    // An exact fit is accepted.
    if (drive->capacity < backup.TotalBytes())
    {
        MessageBoxIds(IDS_NOT_ENOUGH_SPACE, IDS_ERROR);
        return;
    }
    // Missing files are reported, but the others are still copied.
    if (backup.MissingCount() > 0)
        MessageBoxIds(IDS_FILES_WASNT_EXIST, IDS_ERROR);
    // The boxes above let messages through, and the host may have destroyed this window meanwhile.
    if (backup.Sources().IsEmpty() || !Exists())
        return;

    KL_BackupCopyDlg copy(Handle(), GetLanguage(), m_discs.Burner());
    copy.SetHostCallback(m_callback);
    copy.SetTargetFolder(backup.TargetFolder());
    copy.GetSourceList() = backup.Sources();
    copy.SetResumeOffsets(backup.Offsets());
    // The result is not used: a resumed download leaves the Backup dialog open and does not make
    // it answer IDOK.
    copy.DoModal(*drive, {.makeLogDatabases = true});
}
