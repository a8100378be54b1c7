// The playback programs that a medium can carry, as the list files in the module's folder describe them.
#pragma once

#include "foundation/records/file_record.h"
#include "host/callback.h"

#include <string>

struct PlayerFiles
{
    FileList files;
    uint64_t bytes = 0;

    /// A file that does not exist is passed over. It goes into the medium's top folder.
    void AddIfPresent(const std::string& path);
    void Add(FileKind kind, std::string_view name, std::string_view path, uint64_t size);
};

/// With the settings that it reads from the medium, which are written now, and the host's further files.
/// `cameraWord` names the cameras that have no name.
PlayerFiles LoadFullPlayer(const std::string& cameraWord, const KL_Callback& callback);
/// The player for single files.
PlayerFiles LoadSoloPlayer();
