// What the Prepare command makes for later commands, and the Release command ends.
#pragma once

#include "entry/KLBackup.h"
#include "foundation/language.h"
#include "foundation/mutex.h"
#include "host/backup_job.h"

#include <functional>
#include <memory>
#include <optional>

class KL_BackupDlg;

/// There whenever the dialog is.
inline std::unique_ptr<BackupJob> g_CurrentJob;
/// Held while the job is changed or copied, which a command may do while it waits for the host's databases: another
/// thread of the host may be filling the same job.
inline KL_Mutex g_CurrentJobLock;

// Both fail, and change nothing, while the dialog is open, its language is in use or the job is.
bool BackupCmd_Prepare(const Backup_Basic& header, const BackupPrepareData& data);
bool BackupCmd_Release();
/// As the process ends: the prepared dialog and job are left to the system, whatever state they are in.
void AbandonPreparedBackup();

/// Has `open` run the dialog, and gives the databases their days back afterwards. True when that answers IDOK. It is
/// not called when no dialog is prepared, or when that is open already.
bool OpenPreparedDialog(const std::function<int(KL_BackupDlg&)>& open);

/// The prepared job, in use for as long as this lives.
class PreparedJob
{
public:
    PreparedJob();
    PreparedJob(const PreparedJob&) = delete;
    PreparedJob& operator=(const PreparedJob&) = delete;
    ~PreparedJob();

    /// Null when no job is prepared.
    BackupJob* Get() const { return m_job; }

private:
    BackupJob* m_job = nullptr;
};

/// The prepared dialog's language, for another dialog. It is loaded anew: the prepared dialog has its own loaded only
/// while it is open, and only for its thread.
class PreparedLanguage
{
public:
    PreparedLanguage();
    PreparedLanguage(const PreparedLanguage&) = delete;
    PreparedLanguage& operator=(const PreparedLanguage&) = delete;
    ~PreparedLanguage();

    /// Null when no dialog is prepared.
    const KL_Language* Get() const { return m_language ? &*m_language : nullptr; }

private:
    std::optional<CLanguage> m_language;
};
