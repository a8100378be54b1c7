/*
 * Packs the paths of a file list into one CF_HDROP block and gives it to the clipboard. The paths
 * are joined before the clipboard is opened, so a list that yields none leaves the old content
 * alone.
 */
#include "backup/disc/clipboard.h"

#include "foundation/trace.h"
#include "framework/handles.h"

#include <shlobj.h>

namespace
{
/// Each path with its terminator.
std::string JoinedPaths(FileList& files)
{
    std::string paths;
    for (KL_FileRecord& file : files)
    {
        // A clip whose full name cannot be had is logged and skipped; the other files still go.
        if (file.Is_Clip() && !file.Get_Full_File_Name())
            DebugTrace("$$$ [ 235-BackupDll ] KL_BackupCopyDlg::OnCopyFileToClipboard - GetEventFullFileName !\n");
        else if (!file.Is_Path_Empty())
            paths.append(file.Path()).push_back('\0');
    }
    return paths;
}

UniqueGlobal DroppedFiles(std::string_view paths)
{
    // The block is zeroed, and the zeros after the last path end the list.
    constexpr size_t kEndBytes = 4;
    // The one path "C:\a" takes 20 bytes of head, 5 with its terminator and 4 at the end, 29 in
    // all. The zeroed fWide field marks the paths as narrow characters.
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + paths.size() + kEndBytes));
    auto* head = static_cast<DROPFILES*>(block ? GlobalLock(block.Get()) : nullptr);
    if (!head)
        return {};
    head->pFiles = sizeof *head;
    std::ranges::copy(paths, reinterpret_cast<char*>(head + 1));
    GlobalUnlock(block.Get());
    return block;
}
} // namespace

void CopyFilesToClipboard(HWND owner, FileList& files)
{
    const std::string paths = JoinedPaths(files);
    if (paths.empty())
        return;

    if (!OpenClipboard(owner))
        return DebugTrace("$$$ [ 235-BackupDll ] KL_BackupCopyDlg::OnCopyFileToClipboard - OpenClipboard !\n");
    const ScopeExit close([] { CloseClipboard(); });
    if (!EmptyClipboard())
        return DebugTrace("$$$ [ 235-BackupDll ] KL_BackupCopyDlg::OnCopyFileToClipboard - EmptyClipboard !\n");

    UniqueGlobal block = DroppedFiles(paths);
    if (!block)
        return DebugTrace("$$$ [ 235-BackupDll ] KL_BackupCopyDlg::OnCopyFileToClipboard - GlobalAlloc !\n");
    if (!SetClipboardData(CF_HDROP, block.Get()))
        return DebugTrace("$$$ [ 235-BackupDll ] KL_BackupCopyDlg::OnCopyFileToClipboard - SetClipboardData !\n");
    // After success the system owns the memory, so it must not be freed here.
    block.Release();
}
