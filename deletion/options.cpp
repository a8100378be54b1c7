#include "deletion/options.h"

#include "foundation/path.h"
#include "foundation/records/database_object.h"
#include "host/shared_state.h"

#include <functional>

namespace
{
bool Passes(const DeletionOptions& options, const KL_FileRecord& record)
{
    return (options.includeNeverRecycle || !record.Is_Never_Recycle()) &&
           (options.includeDaylightSaving || !record.Is_KLDST_File());
}

/// Whether a record that passes the options is to be taken: `filter(record, isVideo)`.
using Filter = std::function<bool(const KL_FileRecord&, bool)>;
const Filter kEveryRecord = [](const KL_FileRecord&, bool) { return true; };

Filter NewIn(TakenFiles& taken, int camera)
{
    return [&taken, camera](const KL_FileRecord& record, bool isVideo) { return taken.Take(camera, isVideo, record); };
}

/// Calls `visit(record, isVideo)` for each record that goes and that the filter lets through.
template <typename Visit>
void ForEachChosen(const DeletionOptions& options, const CameraRecordings& found, const Filter& filter,
                   const Visit& visit)
{
    for (const bool isVideo : {true, false})
        if (isVideo ? CoversVideo(options.kind) : CoversAudio(options.kind))
            for (const KL_FileRecord& record : isVideo ? found.video : found.audio)
                if (Passes(options, record) && filter(record, isVideo))
                    visit(record, isVideo);
}

CameraRecordings Collect(const DeletionOptions& options, const CameraRecordings& found, const Filter& filter)
{
    CameraRecordings chosen;
    ForEachChosen(options, found, filter, [&](const KL_FileRecord& record, bool isVideo) {
        (isVideo ? chosen.video : chosen.audio).Add(record);
    });
    return chosen;
}

void Count(const DeletionOptions& options, DeletionTotals& totals, const CameraRecordings& found, const Filter& filter)
{
    ForEachChosen(options, found, filter, [&](const KL_FileRecord& record, bool isVideo) {
        ++(isVideo ? totals.video : totals.audio);
        totals.bytes += record.size;
    });
}

enum OwnerKind
{
    kDatabase,
    kConnection,
    kCamera,
};
} // namespace

bool TakenFiles::Name::operator<(const Name& other) const
{
    const auto order =
        std::tie(owner, isVideo, daylightSaving) <=> std::tie(other.owner, other.isVideo, other.daylightSaving);
    return std::is_neq(order) ? std::is_lt(order) : path::CompareNoCase(name, other.name) < 0;
}

bool TakenFiles::PathLess::operator()(std::string_view left, std::string_view right) const
{
    return path::CompareNoCase(left, right) < 0;
}

bool TakenFiles::Take(int camera, bool isVideo, const KL_FileRecord& record)
{
    const std::string_view name = record.Is_Name_Empty() ? record.Path() : record.Name();
    if (name.empty())
        return true;

    // A record without its database is still the camera's, as the deletion treats it.
    std::pair<int, uintptr_t> owner{kDatabase, reinterpret_cast<uintptr_t>(record.Get_Database())};
    if (record.remote)
        owner = {kConnection, record.owner};
    else if (!owner.second)
        owner.second = reinterpret_cast<uintptr_t>((isVideo ? g_VideoDatabases : g_AudioDatabases).GetValueAt(camera));
    if (!owner.second)
        owner = {kCamera, camera};

    Files& files = m_taken[{owner, isVideo, record.Is_KLDST_File(), name}];
    const std::string_view path = record.Path();
    if (path.empty())
        return !std::exchange(files.withoutPath, true) && files.paths.empty();
    const bool stoodFor = files.withoutPath && files.paths.empty();
    return files.paths.insert(path).second && !stoodFor;
}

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
    return Collect(*this, found, kEveryRecord);
}

void DeletionOptions::AddTo(DeletionTotals& totals, const CameraRecordings& found) const
{
    Count(*this, totals, found, kEveryRecord);
}

CameraRecordings DeletionOptions::ChooseNew(int camera, const CameraRecordings& found, TakenFiles& taken) const
{
    return Collect(*this, found, NewIn(taken, camera));
}

void DeletionOptions::AddNewTo(DeletionTotals& totals, int camera, const CameraRecordings& found,
                               TakenFiles& taken) const
{
    Count(*this, totals, found, NewIn(taken, camera));
}
