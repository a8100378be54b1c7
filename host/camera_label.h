// The text by which every list of the module shows a camera.
#pragma once

#include "foundation/records/database_object.h"
#include "host/callback.h"

#include <string>

struct CameraLabelInfo
{
    int camera = 0; ///< counts from 1
    std::string label;
    std::string cameraName;
    std::string hostName;
};

/// "Gate", "Recorder - Gate", or with `cameraWord` and the number for a camera without a name. The video database
/// knows the names and the number; without one the host is asked for the names of `cameraNumber`.
CameraLabelInfo MakeCameraLabel(KL_DatabaseObject* database, std::string_view cameraWord, int cameraNumber,
                                const KL_Callback& callback = {});

/// False for an empty name and for "local", which both mean this computer.
bool IsRemoteHostName(std::string_view hostName);
