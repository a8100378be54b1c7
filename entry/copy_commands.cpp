#include "entry/copy_commands.h"

#include "backup/copy/copy_dialog.h"
#include "entry/command_map.h"
#include "entry/prepared_backup.h"

#include <memory>

namespace
{
/// False when the block lacks its target folder or its records.
template <typename Block>
bool FillFromBlock(KL_BackupCopyDlg& dialog, const Block& data)
{
    if (!data.targetFolder || !IsArrayGiven(data.records, data.count))
        return false;
    dialog.SetTargetFolder(data.targetFolder);
    for (KL_FileRecord record : RecordsOf(data.records, data.count))
    {
        record.camera = record.Camera_In_Name();
        dialog.GetSourceList().Add(std::move(record));
    }
    return true;
}

template <typename Block>
bool ChecksFolder(const Block& data)
{
    return BlockHas(data, data.checkFolder) && data.checkFolder;
}
} // namespace

bool BackupCmd_CopyDialog(const Backup_Basic& header, const BackupCopyData& data)
{
    const PreparedLanguage language;
    KL_BackupCopyDlg dialog(HandleOfHostWindow(header.parent), language.Get());
    return FillFromBlock(dialog, data) &&
           dialog.DoModal(KL_DeviceRecord(), {.checkFolder = ChecksFolder(data)}) == IDOK;
}

bool Backup2Cmd_CopyDialogModeless(const Backup2_Basic& header, Backup2CopyData& data)
{
    constexpr int kCallbackVersion = 1;
    auto dialog = std::make_unique<KL_BackupCopyDlg>(HandleOfHostWindow(header.parent), nullptr);
    dialog->SetHostCallback({kCallbackVersion, data.host});
    if (!FillFromBlock(*dialog, data) || !dialog->Create(ChecksFolder(data)))
        return false;
    data.dialog = static_cast<Window*>(dialog.release());
    return true;
}

void FreeCopyDialog(void* object)
{
    static_cast<KL_BackupCopyDlg*>(static_cast<Window*>(object))->Free();
}
