#include "host/backup_job.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "host/clip_lookup.h"

namespace
{
/// A clip of the repeated hour has the same name as the ordinary clip of its time, and is another file all the same.
std::string IdentityOf(const KL_FileRecord& record)
{
    std::string identity = path::ToLower(record.Name());
    if (record.Is_KLDST_File())
        identity += '\0';
    return identity;
}

bool ComesBefore(const KL_FileRecord& left, const KL_FileRecord& right)
{
    const int order = path::CompareNoCase(left.Name(), right.Name());
    return order != 0 ? order < 0 : left.Is_KLDST_File() < right.Is_KLDST_File();
}
} // namespace

void BackupJob::AddPoints(std::span<const SYSTEMTIME> points, std::span<const Camera> cameras)
{
    for (const SYSTEMTIME& time : points)
        for (const Camera& camera : cameras)
            AddPoint(time, camera);

    for (FrameCamera& camera : m_frame.cameras)
    {
        m_cameraIndexes[camera.key].video.FinishSorting(camera.video);
        m_cameraIndexes[camera.key].audio.FinishSorting(camera.audio);
    }
}

void BackupJob::AddPoint(const KL_SystemTime& time, const Camera& camera)
{
    CameraIndex& index = m_cameraIndexes[camera.index];
    if (index.video.Covers(time))
        return;
    std::optional<KL_FileRecord> clip = FindVideoFileAt(camera.id, camera.index, time);
    if (!clip)
        return;

    // Before the frame's lists are looked at: the host may fill the job again from within its databases' calls, which
    // can move them.
    FileList audio = FindAudioFilesAt(camera.id, camera.index, clip->Span());
    FrameCamera& files = m_frame.Camera(camera.index);
    index.video.AddInOrder(files.video, std::move(*clip));
    for (KL_FileRecord& record : audio)
        index.audio.AddInOrder(files.audio, std::move(record));
}

void BackupJob::AddClip(KL_FileRecord record, FileKind kind, const char* entryName)
{
    const bool isVideo = kind == FileKind::Video;
    record.kind = kind;
    if (entryName)
    {
        record.kind = isVideo ? FileKind::NamedVideo : FileKind::NamedAudio;
        CopyCut(record.start, entryName);
    }

    const int key = entryName ? NamedEntryKey : record.Camera_In_Name() - 1;
    FrameCamera& files = m_frame.Camera(key);
    CameraIndex& index = m_cameraIndexes[key];
    (isVideo ? index.video : index.audio).Add(isVideo ? files.video : files.audio, std::move(record));
}

bool BackupJob::AddDatabaseFile(KL_FileRecord record, std::string_view fileName)
{
    record.kind = FileKind::EventDatabase;
    if (!SafeStrCpy(record.name, fileName))
        return false;
    m_databaseIndex.Add(m_frame.databaseFiles, std::move(record));
    return true;
}

void BackupJob::ListIndex::Add(KL_FileGroup& list, KL_FileRecord record)
{
    // Points mostly ascend, and the hint then spares the search.
    const size_t countBefore = m_spans.size();
    const MediaSpan span = record.Span();
    m_spans.try_emplace(m_spans.end(), IdentityOf(record), span);
    if (m_spans.size() == countBefore)
        return;

    m_latest = std::max({m_latest, span.start, span.end});
    m_inOrder = m_inOrder && (list.files.IsEmpty() || ComesBefore(*list.files.GetLast(), record));
    list.Add(std::move(record));
}

void BackupJob::ListIndex::AddInOrder(KL_FileGroup& list, KL_FileRecord record)
{
    const int countBefore = list.Count();
    Add(list, std::move(record));
    m_sortDue = m_sortDue || (list.Count() != countBefore && !m_inOrder);
}

void BackupJob::ListIndex::FinishSorting(KL_FileGroup& list)
{
    if (!std::exchange(m_sortDue, false))
        return;
    std::ranges::sort(list.files, ComesBefore);
    m_inOrder = true;
}

bool BackupJob::ListIndex::Covers(const KL_SystemTime& time) const
{
    if (time > m_latest)
        return false;
    for (auto clip = m_spans.rbegin(); clip != m_spans.rend() && clip->second.start <= time; ++clip)
        if (clip->second.Contains(time))
            return true;
    return false;
}
