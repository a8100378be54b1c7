// The second backup map: dialogs that need no preparation.
#include "backup/disc/disc_dialog.h"
#include "backup/main/hard_disk_dialog.h"
#include "entry/command_map.h"
#include "entry/copy_commands.h"

namespace
{
/// The block says whether the header's parent is a handle or a window object.
HWND ParentOf(const Backup2_Basic& header, bool isHandle)
{
    return isHandle ? static_cast<HWND>(const_cast<void*>(header.parent)) : HandleOfHostWindow(header.parent);
}

bool Backup2Cmd_BurnDialog(const Backup2_Basic& header, const Backup2BurnData& data)
{
    return header.parent && KL_Backup2CDDlg(ParentOf(header, data.parentIsHandle)).DoModal(data.folder) == IDOK;
}

bool Backup2Cmd_HDDialog(const Backup2_Basic& header, const Backup2HDData& data)
{
    if (!header.parent)
        return false;
    KL_Backup2HDDlg dialog(ParentOf(header, data.parentIsHandle), data.language, {data.callbackVersion, data.host},
                           data.span);
    return dialog.DoModal() == IDOK;
}
} // namespace

void InitBackup2CommandTable()
{
    g_Backup2Commands.Add(Backup2Command::CopyDialogModeless, Backup2Cmd_CopyDialogModeless);
    g_Backup2Commands.Add(Backup2Command::BurnDialog, Backup2Cmd_BurnDialog);
    g_Backup2Commands.Add(Backup2Command::HDDialog, Backup2Cmd_HDDialog);
}
