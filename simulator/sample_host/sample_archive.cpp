/*
 * Fills an archive with the same pattern of short clips for each camera on three days, and works
 * out the span of a day.
 */
#include "simulator/sample_host/sample_archive.h"

#include "foundation/text.h"

namespace
{
constexpr int kDays = 3;
constexpr int kClipMilliseconds = 2'000;

struct Event
{
    int minuteOfDay;
    FileState state = FileState::Normal;
    bool daylightSaving = false;
};

// The two entries at minute 90 share a start and differ only in the daylight-saving flag.
constexpr Event kEvents[] = {
    {.minuteOfDay = 90},   {.minuteOfDay = 90, .daylightSaving = true},
    {.minuteOfDay = 495},  {.minuteOfDay = 730, .state = FileState::NeverRecycle},
    {.minuteOfDay = 1060},
};

void AddEvent(sim::Archive& archive, int camera, KL_SystemTime start, const Event& event)
{
    // The camera number shifts the start by as many minutes, so cameras differ: minute 495 becomes
    // 08:16 for camera 1 and 08:17 for camera 2.
    start.Add_Minute(event.minuteOfDay + camera);
    // Today's later events have not happened yet and are left out.
    if (start > KL_SystemTime::Now())
        return;
    for (const FileKind kind : {FileKind::Video, FileKind::Audio})
        archive.Add({camera, start, kClipMilliseconds, kind, event.state, event.daylightSaving});
    if (event.state == FileState::NeverRecycle)
        archive.AddObjectIndex(camera, start);
}
} // namespace

void FillSampleArchive(sim::Archive& archive, std::span<const sim::Camera> cameras)
{
    for (int daysAgo = 0; daysAgo < kDays; ++daysAgo)
        archive.AddEventDatabase(WholeDay(daysAgo).start);

    int number = 0;
    for (const sim::Camera& camera : cameras)
    {
        archive.SetCamera(++number, camera);
        archive.AddBookmark(Format("Cam%02d\\Marks.bmk", number));
        for (int daysAgo = 0; daysAgo < kDays; ++daysAgo)
        {
            for (const Event& event : kEvents)
                AddEvent(archive, number, WholeDay(daysAgo).start, event);
        }
    }
}

MediaSpan WholeDay(int daysAgo)
{
    MediaSpan day;
    day.start.Copy_Date(KL_SystemTime::Now());
    day.start.Sub_Day(daysAgo);
    day.end = day.start;
    // A day on and a second back gives 23:59:59 of the same day, so neighbouring days do not
    // overlap.
    day.end.Add_Day(1);
    day.end.Sub_Second(1);
    return day;
}
