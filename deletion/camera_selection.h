// The span, the ticked cameras, what has been found for each, and the queue of those still to be searched.
//
// A camera has recordings here only if they are of the present span, and a ticked camera without any is queued or being
// searched. So once nothing is busy, the totals count everything that the ticks and the span stand for.
#pragma once

#include "deletion/delete_info.h"

#include <array>
#include <atomic>
#include <optional>

/// Cameras are indexes below kMaxCameras. The dialog and its search thread use it under their lock.
class CameraSelection
{
public:
    static constexpr int kMaxCameras = 128;

    struct Search
    {
        int camera;
        MediaSpan span;
        unsigned generation;
    };

    static bool IsCamera(int index) { return index >= 0 && index < kMaxCameras; }

    const MediaSpan& Span() const { return m_span; }
    /// Forgets all that was found or given, and queues the ticked cameras.
    void SetSpan(const MediaSpan& span);
    /// The caller's own records, each file once, which stand in for any search of that camera.
    void Give(int camera, const CameraRecordings& records);

    /// Queues the camera unless its recordings are known or on their way.
    void Tick(int camera);
    /// Searches the camera even if that has been done before, to pick up newer recordings.
    void TickAndRefresh(int camera);
    /// A search that is queued still takes place.
    void Untick(int camera) { m_cameras[camera].ticked = false; }
    bool IsAnyTicked() const;

    /// Takes the first camera off the queue; it counts as being searched until Publish.
    std::optional<Search> TakeSearch();
    /// Whether the search's result is no longer wanted. The only operation that needs no lock.
    bool IsStale(const Search& search) const { return search.generation != m_generation; }
    /// False when the result is stale, and dropped.
    bool Publish(const Search& search, CameraRecordings found);
    /// Makes the running search stale, for good: it is not queued again.
    void Abandon() { ++m_generation; }
    bool IsBusy() const { return m_searching || !m_queue.IsEmpty(); }

    /// Never null: a camera that is yet to be searched has none.
    SharedRecordings Recordings(int camera) const;
    /// Over the ticked cameras, with each file once.
    DeletionTotals Totals(const DeletionOptions& options) const;
    /// Nothing while a search is queued or running, or when no file would go.
    std::optional<KL_NetDeleteInfo> Plan(const DeletionOptions& options, uint32_t logValue) const;

private:
    struct Camera
    {
        bool ticked = false;
        bool given = false;
        SharedRecordings recordings;
    };

    void Enqueue(int camera);

    MediaSpan m_span;
    std::array<Camera, kMaxCameras> m_cameras;
    KL_Array<int> m_queue;
    std::optional<int> m_searching;
    std::atomic<unsigned> m_generation = 0;
};
