/*
 * Keeps one vector of clips for each track, sorted by start, with at most one clip for any second.
 * Put, Find and Remove all locate a clip by the same binary search, which is what keeps order and
 * identity in step. OfDays cuts a run of days out of a track without copying.
 */
#include "simulator/recorder/catalogue.h"

namespace sim
{
namespace
{
KL_SystemTime SecondOf(const Clip& clip)
{
    KL_SystemTime second = clip.start;
    second.Set_MilliSec(0);
    return second;
}

uint32_t DayOf(const Clip& clip)
{
    return clip.start.Get_Date_Key();
}

std::vector<Clip>::iterator PlaceOf(std::vector<Clip>& track, const Clip& clip)
{
    // Milliseconds are left out of the comparison, so 10:05:01.200 and 10:05:01.700 are the same
    // entry. A clip later than all others lands at the end, where inserting moves nothing.
    return std::ranges::lower_bound(track, SecondOf(clip), std::less(), SecondOf);
}
} // namespace

void Catalogue::Put(const Clip& clip)
{
    std::vector<Clip>& track = TrackOf(clip);
    if (Clip* known = Find(clip))
        *known = clip;
    else
        track.insert(PlaceOf(track, clip), clip);
}

Clip* Catalogue::Find(const Clip& clip)
{
    std::vector<Clip>& track = TrackOf(clip);
    const auto place = PlaceOf(track, clip);
    return place != track.end() && SecondOf(*place) == SecondOf(clip) ? &*place : nullptr;
}

bool Catalogue::Remove(const Clip& clip)
{
    if (!Find(clip))
        return false;
    std::vector<Clip>& track = TrackOf(clip);
    track.erase(PlaceOf(track, clip));
    return true;
}

std::span<const Clip> Catalogue::OfDays(const Track& track, uint32_t from, uint32_t to) const
{
    const auto found = m_tracks.find(track);
    // Reversed days would put the lower bound behind the upper one, which is no valid range. Both
    // days are included otherwise.
    if (found == m_tracks.end() || from > to)
        return {};
    const std::vector<Clip>& clips = found->second;
    return {std::ranges::lower_bound(clips, from, {}, DayOf), std::ranges::upper_bound(clips, to, {}, DayOf)};
}

std::vector<Clip> Catalogue::All() const
{
    std::vector<Clip> all;
    for (const auto& [track, clips] : m_tracks)
        all.insert(all.end(), clips.begin(), clips.end());
    return all;
}
} // namespace sim
