// The database objects that the module creates for a host that has given it none.
//
// They are owned here, apart from the lists that point to them: the host may put its own objects into those at any
// time, and records in the job still point to ours afterwards. So ours stay until the module is unloaded.
#pragma once

/// Fills the video list and the audio list, each only when it is empty. The caller holds g_GlobalLock.
void CreateMissingDatabases(int cameraCount, bool openFlag);

/// The video objects and then the audio objects, each from the last to the first.
void ReleaseCreatedDatabases();
/// For when their library can no longer be called.
void AbandonCreatedDatabases();
