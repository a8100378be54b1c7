// A recorder's database entries. They exist apart from the files, so the two can disagree.
#pragma once

#include "simulator/recorder/clip.h"

#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace sim
{
/// The clips of one camera and kind, either the ordinary ones or those of the repeated hour.
struct Track
{
    int camera = 0;
    FileKind kind = FileKind::Video;
    bool daylightSaving = false;

    bool operator<(const Track& other) const
    {
        return std::tie(camera, kind, daylightSaving) < std::tie(other.camera, other.kind, other.daylightSaving);
    }
};

/// A clip is identified by its track and its start to the second.
class Catalogue
{
public:
    void Put(const Clip& clip);
    Clip* Find(const Clip& clip);
    bool Remove(const Clip& clip);

    /// In order of time; valid until the next change.
    std::span<const Clip> OfDays(const Track& track, uint32_t from, uint32_t to) const;
    std::vector<Clip> All() const;

private:
    std::vector<Clip>& TrackOf(const Clip& clip) { return m_tracks[{clip.camera, clip.kind, clip.daylightSaving}]; }

    std::map<Track, std::vector<Clip>> m_tracks;
};
} // namespace sim
