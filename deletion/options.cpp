#include "deletion/options.h"

namespace
{
bool Passes(const DeletionOptions& options, const KL_FileRecord& record)
{
    return (options.includeNeverRecycle || !record.Is_Never_Recycle()) &&
           (options.includeDaylightSaving || !record.Is_KLDST_File());
}

/// Calls `visit(record, isVideo)` for each record that goes.
template <typename Visit>
void ForEachChosen(const DeletionOptions& options, const CameraRecordings& found, const Visit& visit)
{
    for (const bool isVideo : {true, false})
        if (isVideo ? CoversVideo(options.kind) : CoversAudio(options.kind))
            for (const KL_FileRecord& record : isVideo ? found.video : found.audio)
                if (Passes(options, record))
                    visit(record, isVideo);
}
} // namespace

void DeletionOptions::Admit(const FileList& records)
{
    for (const KL_FileRecord& record : records)
    {
        includeNeverRecycle |= record.Is_Never_Recycle();
        includeDaylightSaving |= record.Is_KLDST_File();
    }
}

CameraRecordings DeletionOptions::Choose(const CameraRecordings& found) const
{
    CameraRecordings chosen;
    ForEachChosen(*this, found, [&](const KL_FileRecord& record, bool isVideo) {
        (isVideo ? chosen.video : chosen.audio).Add(record);
    });
    return chosen;
}

void DeletionOptions::AddTo(DeletionTotals& totals, const CameraRecordings& found) const
{
    ForEachChosen(*this, found, [&](const KL_FileRecord& record, bool isVideo) {
        ++(isVideo ? totals.video : totals.audio);
        totals.bytes += record.size;
    });
}
