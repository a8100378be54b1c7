#include "entry/dialog_commands.h"

#include "backup/main/backup_dialog.h"
#include "entry/command_map.h"
#include "entry/prepared_backup.h"

namespace
{
/// Of the hosts whose blocks do not say.
constexpr int32_t kUsualCallbackVersion = 2;

template <typename Block>
KL_Callback CallbackOf(const Block& data)
{
    return {BlockHas(data, data.callbackVersion) ? data.callbackVersion : kUsualCallbackVersion, data.host};
}
} // namespace

bool BackupCmd_DoModalAdvanced(const BackupAdvancedData& data)
{
    return OpenPreparedDialog(
        [&](KL_BackupDlg& dialog) { return dialog.DoModal_Advanced(CallbackOf(data), data.centreOn); });
}

bool BackupCmd_DoModalEasy(const BackupEasyData& data)
{
    // Opened over one list alone, the dialog would offer a backup that leaves the host's other records out.
    if (!IsArrayGiven(data.videoRecords, data.videoCount) || !IsArrayGiven(data.audioRecords, data.audioCount))
        return false;
    // The kind names the clips that give the span; any other word names none, and so gives no span.
    if (data.audio != FALSE && data.audio != TRUE)
        return false;
    const GivenClips clips{data.cameraIndex, data.audio != FALSE, RecordsOf(data.videoRecords, data.videoCount),
                           RecordsOf(data.audioRecords, data.audioCount)};
    return OpenPreparedDialog([&](KL_BackupDlg& dialog) {
        return dialog.DoModal_Easy({kUsualCallbackVersion, data.host}, clips);
    });
}

bool BackupCmd_DoModalDays(const BackupDaysData& data)
{
    std::optional<bool> includeRollback;
    if (BlockHas(data, data.flags))
        includeRollback = (data.flags & BackupDaysData::kIncludeDaylightSaving) != 0;
    return OpenPreparedDialog([&](KL_BackupDlg& dialog) {
        return dialog.DoModal_Days(CallbackOf(data), data.centreOn, data.span, includeRollback);
    });
}

bool BackupCmd_RunSchedule(const BackupRunData& data)
{
    MediaSpan span = data.span;
    if (span.end.Is_Time_Empty())
        span.end.Set_Time(23, 59, 59, 0);
    return OpenPreparedDialog([&](KL_BackupDlg& dialog) {
        LockGuard filling(g_CurrentJobLock);
        g_CurrentJob->SetSpan(span.InOrder());
        const KL_Schedule frame = g_CurrentJob->Frame();
        filling.Unlock();
        return dialog.DoModal_Schedule({0, data.host}, frame);
    });
}
