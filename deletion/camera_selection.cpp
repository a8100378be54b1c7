#include "deletion/camera_selection.h"

void CameraSelection::SetSpan(const MediaSpan& span)
{
    Abandon();
    m_span = span;
    m_searching.reset();
    m_queue.RemoveAll();
    for (int index = 0; index < kMaxCameras; ++index)
    {
        Camera& camera = m_cameras[index];
        camera.given = false;
        camera.recordings.reset();
        if (camera.ticked)
            Enqueue(index);
    }
}

void CameraSelection::Give(int camera, const CameraRecordings& records)
{
    // A caller's list may name a file twice; the row and the event list show it once.
    TakenFiles taken;
    CameraRecordings once;
    for (const bool isVideo : {true, false})
        for (const KL_FileRecord& record : isVideo ? records.video : records.audio)
            if (taken.Take(camera, isVideo, record))
                (isVideo ? once.video : once.audio).Add(record);
    m_cameras[camera].given = true;
    m_cameras[camera].recordings = std::make_shared<const CameraRecordings>(std::move(once));
}

void CameraSelection::Tick(int camera)
{
    m_cameras[camera].ticked = true;
    if (!m_cameras[camera].recordings)
        Enqueue(camera);
}

void CameraSelection::TickAndRefresh(int camera)
{
    m_cameras[camera].ticked = true;
    if (!m_cameras[camera].given)
        Enqueue(camera);
}

void CameraSelection::Enqueue(int camera)
{
    if (m_searching != camera && !m_queue.Contains(camera))
        m_queue.Add(camera);
}

bool CameraSelection::IsAnyTicked() const
{
    return std::ranges::any_of(m_cameras, &Camera::ticked);
}

std::optional<CameraSelection::Search> CameraSelection::TakeSearch()
{
    int camera = 0;
    if (!m_queue.GetFirst(&camera, true))
        return std::nullopt;
    m_searching = camera;
    return Search{camera, m_span, m_generation};
}

bool CameraSelection::Publish(const Search& search, CameraRecordings found)
{
    if (IsStale(search))
        return false;
    m_cameras[search.camera].recordings = std::make_shared<const CameraRecordings>(std::move(found));
    m_searching.reset();
    return true;
}

SharedRecordings CameraSelection::Recordings(int camera) const
{
    const SharedRecordings& known = m_cameras[camera].recordings;
    return known ? known : std::make_shared<const CameraRecordings>();
}

DeletionTotals CameraSelection::Totals(const DeletionOptions& options) const
{
    DeletionTotals totals;
    TakenFiles taken;
    for (int index = 0; index < kMaxCameras; ++index)
        if (const Camera& camera = m_cameras[index]; camera.ticked && camera.recordings)
            options.AddNewTo(totals, index, *camera.recordings, taken);
    return totals;
}

std::optional<KL_NetDeleteInfo> CameraSelection::Plan(const DeletionOptions& options, uint32_t logValue) const
{
    if (IsBusy() || Totals(options).Files() == 0)
        return std::nullopt;

    KL_NetDeleteInfo info{logValue, m_span, options, {}};
    for (int index = 0; index < kMaxCameras; ++index)
        if (m_cameras[index].ticked)
            info.cameras.push_back({index, Recordings(index)});
    return info;
}
