// Takes the sources of a run to their places, one after the other. It has no window and opens no box.
#pragma once

#include "backup/copy/copy_control.h"
#include "backup/copy/copy_run.h"
#include "backup/copy/destination_claims.h"
#include "backup/medium/places.h"

/// A file counts as copied only when all of it is at its destination. One that fails does not end the run, and leaves
/// an earlier file at its destination as it was.
class CopyEngine
{
public:
    /// Works on the calling thread, on which the observer is called too; OnRunEnd is always the last call.
    static void Run(CopyRun& run, CopyControl& control, CopyObserver& observer);

private:
    CopyEngine(CopyRun& run, CopyControl& control, CopyObserver& observer);

    void CopyAll();
    void CopySource(int index);
    Placement Place(KL_FileRecord& source, KL_FileRecord& destination);
    bool CopyLocal(const FileStart& file);
    bool Fetch(const FileStart& file, const KL_FileRecord& source, KL_FileRecord& destination);
    void Keep(KL_FileRecord& source, KL_FileRecord destination);

    CopyRun& m_run;
    CopyControl& m_control;
    CopyObserver& m_observer;
    DestinationClaims m_claims;
};
