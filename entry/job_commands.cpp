#include "entry/job_commands.h"

#include "entry/command_map.h"
#include "entry/prepared_backup.h"
#include "host/day_ranges.h"
#include "host/record_from_path.h"

#include <limits>

namespace
{
bool AddPoints(const SYSTEMTIME* points, int count, const std::vector<BackupJob::Camera>& cameras)
{
    const PreparedJob job;
    if (!job.Get() || !IsArrayGiven(points, count))
        return false;
    const DatabaseFocusGuard focus;
    // Across the searches in the host's databases, from which the host may give a command that fills the job again.
    const LockGuard filling(g_CurrentJobLock);
    job.Get()->AddPoints({points, static_cast<size_t>(std::max(count, 0))}, cameras);
    return true;
}
} // namespace

bool BackupCmd_AddDaysByMask(const BackupAddByMaskData& data)
{
    std::vector<BackupJob::Camera> cameras;
    for (int index = 0; index < std::numeric_limits<decltype(data.cameraMask)>::digits; ++index)
        if (data.cameraMask >> index & 1)
            cameras.push_back({index, 0});
    return AddPoints(data.points, data.pointCount, cameras);
}

bool BackupCmd_AddDaysByCameraList(const BackupAddByListData& data)
{
    if (!IsArrayGiven(data.cameraIndexes, data.cameraCount) || !IsArrayGiven(data.cameraIds, data.cameraCount))
        return false;
    std::vector<BackupJob::Camera> cameras(std::max(data.cameraCount, 0));
    for (size_t at = 0; at < cameras.size(); ++at)
        cameras[at] = {static_cast<int>(data.cameraIndexes[at]), data.cameraIds[at]};
    return AddPoints(data.points, data.pointCount, cameras);
}

bool BackupCmd_AddFile(const BackupAddFileData& data)
{
    const PreparedJob job;
    if (!job.Get() || !data.path)
        return false;
    const std::optional<KL_FileRecord> record = MakeFileRecordFromPath(data.path, 0);
    if (!record)
        return false;

    const LockGuard filling(g_CurrentJobLock);
    switch (data.type)
    {
    case BackupAddFileData::Type::Video:
        job.Get()->AddClip(*record, FileKind::Video, data.name);
        break;
    case BackupAddFileData::Type::Audio:
        job.Get()->AddClip(*record, FileKind::Audio, data.name);
        break;
    case BackupAddFileData::Type::EventDatabase:
        // Unlike a clip's, its name on the medium is not put together again from the time text.
        return job.Get()->AddDatabaseFile(*record, FileNameOnServer(data.path));
    }
    return true;
}
