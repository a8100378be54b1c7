#include "backup/copy/copy_engine.h"

#include "backup/copy/download.h"
#include "backup/copy/pending_file.h"
#include "backup/medium/folder_layout.h"
#include "framework/exception_guard.h"

void CopyEngine::Run(CopyRun& run, CopyControl& control, CopyObserver& observer)
{
    run.stopped = !ContainExceptions("CopyEngine::Run", [&] {
        CopyEngine(run, control, observer).CopyAll();
        return !control.IsStopped();
    });

    // What a resumed run has fetched belongs to the earlier backup that it completes.
    if (control.IsDiscarded() && !run.IsResuming())
    {
        run.created.RemoveAll();
        run.copied.RemoveAll();
    }
    observer.OnRunEnd();
}

CopyEngine::CopyEngine(CopyRun& run, CopyControl& control, CopyObserver& observer)
    : m_run(run), m_control(control), m_observer(observer), m_claims(run.sources)
{
    if (run.makesLogDatabases && !run.downloadOnly)
        m_claims.ReserveLogDatabases(run.targetFolder);
}

void CopyEngine::CopyAll()
{
    m_run.created.CreateFolder(m_run.targetFolder);
    for (int index = 0; index < m_run.sources.GetCount() && !m_control.IsStopped(); ++index)
    {
        CopySource(index);
        m_control.Checkpoint(m_observer);
    }
}

void CopyEngine::CopySource(int index)
{
    KL_FileRecord& source = *m_run.sources.GetAt(index);
    KL_FileRecord destination;
    if (const Placement placement = Place(source, destination); placement != Placement::Placed)
    {
        if (placement == Placement::Refused)
            ++m_run.failedCount;
        return;
    }

    const FileStart file{index + 1, source.Get_Connection(), source.size, std::string(source.Path()),
                         std::string(destination.Path())};
    m_observer.OnFileStart(file);
    m_control.Checkpoint(m_observer);
    if (m_control.IsStopped())
        return;

    if (file.server ? Fetch(file, source, destination) : CopyLocal(file))
        Keep(source, std::move(destination));
    else
        ++m_run.failedCount;
}

Placement CopyEngine::Place(KL_FileRecord& source, KL_FileRecord& destination)
{
    // The disc takes a local file from where it is; a kind that has no place anywhere fails all the same.
    if (m_run.downloadOnly && source.Get_Connection() == 0)
        return PlacementWithoutRule(source.kind);

    const Placement placement = BuildBackupDestRecord(m_run.targetFolder, m_run.openerFolder, source, destination);
    if (placement != Placement::Placed)
        return placement;
    if (!m_claims.Claim(source, destination.Path()))
        return Placement::Refused;
    // The claims give each place to one file of the run, so whatever is at it now was there before the run.
    if (!m_run.keepsEarlierFiles || source.Get_Connection() == 0)
        return placement;
    const std::string file(destination.Path());
    const bool isEarlierDownload = m_run.earlierDownloads && m_run.earlierDownloads->HasFile(file);
    return isEarlierDownload || IsKnownToBeMissing(file) ? placement : Placement::Refused;
}

bool CopyEngine::CopyLocal(const FileStart& file)
{
    const bool saved = CopyLocalFile(file.source, file.destination, m_run.created);
    m_observer.OnFileDone(saved);
    return saved;
}

bool CopyEngine::Fetch(const FileStart& file, const KL_FileRecord& source, KL_FileRecord& destination)
{
    const bool hasOffset = std::ssize(m_run.resumeOffsets) == m_run.sources.GetCount();
    const Download download{file, hasOffset ? m_run.resumeOffsets[file.number - 1] : 0, m_control, m_observer,
                            m_run.created};

    std::optional<DownloadResult> result = m_control.MayDownload() ? DownloadPushed(download) : std::nullopt;
    if (!result)
    {
        result = m_control.MayDownload() ? DownloadInChunks(download)
                                         : DownloadResult{false, download.StartOffset(file.size)};
        if (!m_control.IsStopped())
            m_observer.OnFileDone(result->saved);
    }

    if (result->saved)
        destination.size = result->bytes;
    else
        m_run.failedDownloads.push_back({result->bytes, &source});
    return result->saved;
}

void CopyEngine::Keep(KL_FileRecord& source, KL_FileRecord destination)
{
    if (!m_run.downloadOnly)
    {
        m_run.copied.Add(std::move(destination));
        return;
    }
    destination.kind = source.kind;
    destination.Set_Database(nullptr);
    source = std::move(destination);
}
