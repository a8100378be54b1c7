// What the full player reads from a medium about this site: the camera names and the picture for a blank screen.
#pragma once

#include "backup/medium/player_files.h"
#include "foundation/profile.h"

/// Writes the settings into the module folder's KelLan.ini, and returns the further files that go with them.
PlayerFiles PreparePlayerIni(const ProfileFile& listFile, const std::string& cameraWord);
