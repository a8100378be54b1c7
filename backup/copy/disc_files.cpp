#include "backup/copy/disc_files.h"

#include "backup/copy/destination_claims.h"
#include "backup/medium/disc_layouts.h"
#include "backup/medium/places.h"

namespace
{
bool Enter(CopyRun& run, Placement placement, KL_FileRecord& destination)
{
    if (placement == Placement::Placed)
        run.copied.Add(std::move(destination));
    else if (placement == Placement::Refused)
        ++run.failedCount;
    return placement == Placement::Placed;
}

/// A download that failed keeps its server's record, whose path names nothing on this computer, or another file. After
/// a download run, a local file of a kind that has no place on any medium has been counted as failed already.
bool IsToBeLaidOut(const CopyRun& run, const KL_FileRecord& source)
{
    return source.Get_Connection() == 0 &&
           !(run.downloadOnly && PlacementWithoutRule(source.kind) == Placement::Refused);
}

void AddNeroFiles(CopyRun& run, std::string_view discRoot, FileList sources, bool keepLogPlaces)
{
    DestinationClaims claims(sources);
    if (keepLogPlaces)
        claims.ReserveLogDatabases(discRoot);
    for (const KL_FileRecord& chosen : sources)
    {
        if (!IsToBeLaidOut(run, chosen))
            continue;
        // The layout may point the source at a cache copy, which says nothing about which recording it is.
        KL_FileRecord source = chosen;
        KL_FileRecord destination;
        Placement placement = BuildNeroDiscRecord(discRoot, run.targetFolder, source, destination);
        if (placement == Placement::Placed && !claims.Claim(chosen, destination.Path()))
            placement = Placement::Refused;
        if (Enter(run, placement, destination))
            run.sources.Add(std::move(source));
    }
}
} // namespace

void AddNeroDiscFiles(CopyRun& run, std::string_view discRoot, FileList sources)
{
    AddNeroFiles(run, discRoot, std::move(sources), run.makesLogDatabases);
}

void AddNeroLogDatabases(CopyRun& run, std::string_view discRoot, FileList logDatabases)
{
    AddNeroFiles(run, discRoot, std::move(logDatabases), false);
}

void AddPasteDiscFiles(CopyRun& run, FileList& sources)
{
    for (KL_FileRecord& source : sources)
    {
        if (!IsToBeLaidOut(run, source))
            continue;
        KL_FileRecord destination;
        Enter(run, BuildPasteDiscRecord(source, destination), destination);
    }
}
