#include "entry/copy_commands.h"

#include "backup/copy/copy_dialog.h"
#include "entry/command_map.h"
#include "entry/prepared_backup.h"

#include "framework/application.h"
#include "host/shared_state.h"

#include <memory>
#include <optional>
#include <vector>

namespace
{
/// A hidden copy dialog that the host holds. Its window and worker run the module's code until it is freed, so it
/// keeps the module loaded, whenever the host lets go of that.
struct HandedOutDialog
{
    Window* dialog;
    UniqueLibrary module;
};

/// Under g_GlobalLock. Only what is in here is ever freed.
std::vector<HandedOutDialog> g_handedOut;

UniqueLibrary LoadThisModule()
{
    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(ModuleInstance(), file, MAX_PATH);
    return UniqueLibrary(length > 0 && length < MAX_PATH ? LoadLibraryA(file) : nullptr);
}

bool HandOut(HandedOutDialog handedOut)
{
    const LockGuard lock(g_GlobalLock);
    if (!lock)
        return false;
    g_handedOut.push_back(std::move(handedOut));
    return true;
}

std::optional<HandedOutDialog> TakeBack(const void* object)
{
    const LockGuard lock(g_GlobalLock);
    const auto found = std::ranges::find(g_handedOut, object, &HandedOutDialog::dialog);
    if (!lock || found == g_handedOut.end())
        return std::nullopt;
    HandedOutDialog handedOut = std::move(*found);
    g_handedOut.erase(found);
    return handedOut;
}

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
    UniqueLibrary module = LoadThisModule();
    auto dialog = std::make_unique<KL_BackupCopyDlg>(HandleOfHostWindow(header.parent), nullptr);
    dialog->SetHostCallback({kCallbackVersion, data.host});
    if (!module || !FillFromBlock(*dialog, data) || !dialog->Create(ChecksFolder(data)))
        return false;
    Window* const handedOut = dialog.get();
    if (!HandOut({handedOut, std::move(module)}))
        return false;
    std::ignore = dialog.release();
    data.dialog = handedOut;
    return true;
}

void FreeCopyDialog(void*& object)
{
    std::optional<HandedOutDialog> handedOut = TakeBack(object);
    if (!handedOut)
        return;
    if (!static_cast<KL_BackupCopyDlg*>(handedOut->dialog)->Free())
    {
        HandOut(std::move(*handedOut));
        return;
    }
    object = nullptr;
    // The host holds the module too, for as long as it calls it.
    handedOut->module.Reset();
}

void AbandonHandedOutDialogs()
{
    // Not even under g_GlobalLock: its holder may have been killed. Their threads are gone.
    for (HandedOutDialog& handedOut : g_handedOut)
        std::ignore = handedOut.module.Release();
}
