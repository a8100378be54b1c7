// Which of a camera's recordings a deletion takes. The rows, the totals, the event list and both workers all ask here,
// so that none of them can see other files than the rest.
#pragma once

#include "foundation/records/event_kind.h"
#include "host/camera_search.h"

struct DeletionTotals
{
    int video = 0;
    int audio = 0;
    uint64_t bytes = 0;

    int Files() const { return video + audio; }
};

struct DeletionOptions
{
    EventKind kind = EventKind::All;
    bool includeNeverRecycle = false;
    bool includeDaylightSaving = false;

    bool operator==(const DeletionOptions&) const = default;

    /// Switches on whichever option would otherwise leave one of these records out.
    void Admit(const FileList& records);

    /// The records that go, of each kind that is covered.
    CameraRecordings Choose(const CameraRecordings& found) const;
    /// Adds what Choose would give.
    void AddTo(DeletionTotals& totals, const CameraRecordings& found) const;
};
