// Leaving a deletion to the host, which is told no files: only the span, the cameras and the options.
#pragma once

#include "deletion/delete_info.h"
#include "host/callback.h"

/// True when the host has taken all of it upon itself.
bool HostDelete(const KL_NetDeleteInfo& info, const KL_Callback& callback);
