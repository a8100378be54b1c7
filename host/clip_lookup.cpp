/*
 * Finds what a camera recorded around a point in time or within a span, by querying its database
 * object from the shared lists. Both lookups have the database load the days concerned before they
 * query it by time text. The video lookup tries the clip before the time, then the one after, and
 * falls back to whichever lies nearer.
 */
#include "host/clip_lookup.h"

#include "host/day_ranges.h"
#include "host/shared_state.h"

namespace
{
constexpr int kLongestClipMinutes = 5;
constexpr int kWidestGapSeconds = 5;
constexpr int64_t kWidestGap = kWidestGapSeconds * KL_SystemTime::kSecond;

using Candidate = std::optional<KL_FileRecord>;
using NeighbourQuery = decltype(&KL_DatabaseObject::Get_Prev_File);

// The member pointer lets one body serve both directions. A record without loadable times counts
// as no neighbour, because the callers go on to compare its span.
Candidate Neighbour(KL_DatabaseObject& database, NeighbourQuery query, uint32_t cameraId, const std::string& time)
{
    KL_FileRecord record;
    if (!(database.*query)(cameraId, 0, time.c_str(), &record) || record.Is_Kind6())
        return std::nullopt;
    record.Get_Full_File_Name();
    if (!record.Has_Times() && !record.Load_Times())
        return std::nullopt;
    return record;
}

/// On a tie it is the next clip.
Candidate Nearer(const Candidate& previous, const Candidate& next, const KL_SystemTime& time)
{
    const bool hasPrevious = previous && !previous->Is_Name_Empty();
    const bool hasNext = next && !next->Is_Name_Empty();
    if (!hasPrevious && !hasNext)
        return std::nullopt;
    // A missing side counts as infinitely far, so the minimum below is the distance to the side
    // that exists.
    const int64_t sincePrevious = hasPrevious ? time.Diff_MilliSec(previous->Span().end) : INT64_MAX;
    const int64_t untilNext = hasNext ? next->Span().start.Diff_MilliSec(time) : INT64_MAX;
    const int64_t gap = std::min(sincePrevious, untilNext);
    // A lone neighbour with a negative gap ends after the time, or starts before it, although its
    // span was already found not to hold the time.
    const bool aloneOnWrongSide = hasPrevious != hasNext && gap < 0;
    if (gap > kWidestGap || aloneOnWrongSide)
        return std::nullopt;
    // If the previous clip ended 3 s before the time and the next starts 2 s after it, the gap is
    // 2 s and the next one is returned. At 6 s on both sides the check above has already returned
    // nothing.
    return sincePrevious < untilNext ? previous : next;
}
} // namespace

std::optional<KL_FileRecord> FindVideoFileAt(uint32_t cameraId, int cameraIndex, const KL_SystemTime& time)
{
    // Just after midnight the clip may have begun the day before, and just before it the next one may begin the day
    // after, of the next year too.
    MediaSpan days{time, time};
    // For 00:02 on 1 January this gives 23:57 on 31 December, so both days get loaded.
    days.start.Sub_Minute(kLongestClipMinutes);
    days.end.Add_Second(kWidestGapSeconds);
    KL_DatabaseObject* database = g_VideoDatabases.GetValueAt(cameraIndex);
    if (!database || !OpenDaysOf(*database, days))
        return std::nullopt;

    const std::string text = time.To_String();
    Candidate previous = Neighbour(*database, &KL_DatabaseObject::Get_Prev_File, cameraId, text);
    if (previous && previous->Span().Contains(time))
        return previous;
    Candidate next = Neighbour(*database, &KL_DatabaseObject::Get_Next_File, cameraId, text);
    if (next && next->Span().Contains(time))
        return next;
    return Nearer(previous, next, time);
}

FileList FindAudioFilesAt(uint32_t cameraId, int cameraIndex, const MediaSpan& span)
{
    KL_DatabaseObject* database = g_AudioDatabases.GetValueAt(cameraIndex);
    if (!database)
        return {};
    OpenDaysOf(*database, span);

    const std::string start = span.start.To_String();
    // Eight files give a limit of 7; none give 0, where a plain subtraction would give -1.
    const int limit = std::max(database->Count_Files_From(cameraId, start.c_str(), 0, 0, 0), 1) - 1;
    KL_FileRecord* records = nullptr;
    const int count =
        database->Get_Files_In_Span(cameraId, start.c_str(), span.end.To_String().c_str(), &records, limit);
    if (!records)
        return {};

    // Set up before the copying, so the database gets its array back even if adding to the list
    // throws.
    const ScopeExit giveBack([&] { database->Free_Files(&records); });
    FileList found;
    for (int index = 0; index < count; ++index)
        found.Add(records[index]);
    return found;
}
