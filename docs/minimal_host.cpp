// The least that a host does: it loads the module, opens the Backup dialog and hears how the copy goes.
// It is built from the installed headers alone and links nothing of the module.
#include "entry/KLBackup.h"

#include <cstdio>

namespace
{
/// The highest: this host hears everything, and is offered records.
constexpr int kCallbackVersion = 3;

class Callback final : public IHostCallBack
{
    void OnBackupStart(int fileCount, uint32_t) override { std::printf("%d files\n", fileCount); }
    void OnFileProgress(int, uint32_t, uint32_t, const char*) override {}
    void OnFileDone(BOOL ok) override { std::puts(ok ? "  saved" : "  failed"); }
    void OnBackupDone(BOOL, uint32_t, uint32_t) override {}
    void OnDatabaseFilesCopied(char**, int) override {}
    void OnOperationBegin() override {}
    void OnOperationEnd() override {}

    /// 0 leaves each matter to the module.
    int OnCommand(KL_CMD*) override { return 0; }
};

template <typename Function>
Function* Export(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
} // namespace

int main()
{
    const HMODULE module = LoadLibraryA("KLBackup.dll");
    if (!module)
    {
        std::puts("KLBackup.dll and KLLQDServer.dll must lie beside this program.");
        return 1;
    }
    const auto start = Export<decltype(KelBackup_Initial)>(module, "KelBackup_Initial");
    const auto stop = Export<decltype(KelBackup_UnInit)>(module, "KelBackup_UnInit");
    const auto command = Export<decltype(KelBackup_Command2)>(module, "KelBackup_Command2");
    start();

    // This host has no window and gives no databases, so the module creates those of four cameras.
    const Backup_Basic header;
    BackupPrepareData prepare{.allowAddTimeFrame = 1, .cameraCount = 4, .user = "anna"};
    Callback callback;
    BackupAdvancedData dialog{.host = &callback, .callbackVersion = kCallbackVersion};
    const bool saved =
        command(BackupCommand::Prepare, &header, &prepare) && command(BackupCommand::DoModalAdvanced, &header, &dialog);
    std::puts(saved ? "The backup is complete." : "The backup failed or was cancelled.");

    command(BackupCommand::Release, &header, nullptr);
    stop();
    FreeLibrary(module);
    return saved ? 0 : 1;
}
