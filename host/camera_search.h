// Which recordings of one camera fall into a span. The backup and the deletion choose from the same search.
#pragma once

#include "host/callback.h"
#include "host/remote/query_blocks.h"

#include <functional>
#include <optional>

struct CameraRecordings
{
    FileList video;
    FileList audio;
};

/// Asks the camera's databases, which then have the span's days loaded; for a camera without any it asks the host.
/// Records come in their source's order, and have their times only where the search needed them.
///
/// For a worker thread. `stop` is asked before each database entry, so it must be cheap; once it says yes there is no
/// result, never a partial one.
std::optional<CameraRecordings> FindRecordings(int cameraIndex, const MediaSpan& span, ServerAccess purpose,
                                               const KL_Callback& callback, const std::function<bool()>& stop = {});
