// Asking the remote-server client for the files that go with a span's clips: event databases, bookmarks and object
// indexes. It answers for this computer too, as server 0. Every call waits for the server.
#pragma once

#include "host/remote/query_blocks.h"
#include "host/schedule.h"

KL_FileGroup QueryDatabaseFiles(uint32_t server, uint32_t modeKind, const MediaSpan& span);
KL_FileGroup QueryBookmarkFiles(uint32_t server, uint32_t modeKind);
/// Asks the camera's own server.
KL_FileGroup ReCheckObjIdxFile(int cameraIndex, uint32_t modeKind, const MediaSpan& span);

/// The group's bytes are the library's total, whatever the entries add up to.
KL_FileGroup Load_Net_Files(uint32_t server, uint64_t totalBytes, const NetFileList* reply);
