// KLBackup.dll as a host has it: a loaded library and its exports, nothing more.
#pragma once

#include "entry/KLBackup.h"
#include "framework/handles.h"
#include "simulator/recorder/recorder.h"

#include <string>

namespace sim
{
class Module
{
    UniqueLibrary m_imported; ///< only where Windows cannot find it by itself
    UniqueLibrary m_library;

public:
    /// Throws std::runtime_error when the library does not load or lacks an export.
    explicit Module(const std::string& path);

    HMODULE Handle() const { return m_library.Get(); }

    /// Replaces the module's database lists by all cameras of a recorder.
    void UseCameras(Recorder& recorder) const;

#define KL_MODULE_EXPORT(name) decltype(::name)* const name = reinterpret_cast<decltype(::name)*>(Export(#name))
    KL_MODULE_EXPORT(KelBackup_Initial);
    KL_MODULE_EXPORT(KelBackup_UnInit);
    KL_MODULE_EXPORT(KelBackup_SetDatabase);
    KL_MODULE_EXPORT(KelBackup_SetCache);
    KL_MODULE_EXPORT(KelBackup_SetLoginInInfor);
    KL_MODULE_EXPORT(KelBackup_SetDBManDMIPC);
    KL_MODULE_EXPORT(KelBackup_RunningBackupOrDelete);
    KL_MODULE_EXPORT(KelBackup_FreeObject);
    KL_MODULE_EXPORT(KelBackup_Command);
    KL_MODULE_EXPORT(KelBackup_Command2);
    KL_MODULE_EXPORT(KelBackup2_Command1);
    KL_MODULE_EXPORT(KelBackup2_Command2);
    KL_MODULE_EXPORT(KelDelete_Command);
    KL_MODULE_EXPORT(KelDelete_Command2);
#undef KL_MODULE_EXPORT

private:
    void* Export(const char* name) const;
};

/// The headers of the three command families, and the entry that each belongs to.
struct CommandHeaders
{
    explicit CommandHeaders(const void* parent) : backup{parent}, backup2{parent}, deletion{.parent = parent} {}

    // clang-format off
    int Give(const Module& to, BackupCommand id, void* data) const { return to.KelBackup_Command2(id, &backup, data); }
    int Give(const Module& to, Backup2Command id, void* data) const { return to.KelBackup2_Command2(id, &backup2, data); }
    int Give(const Module& to, DeleteCommand id, void* data) const { return to.KelDelete_Command2(id, &deletion, data); }
    // clang-format on

    Backup_Basic backup;
    Backup2_Basic backup2;
    DI_Basic deletion;
};
} // namespace sim
