// The INI file in which an installation lists the files, folders and skins of one playback program.
#pragma once

#include "backup/medium/player_files.h"
#include "foundation/profile.h"

/// Whatever is listed but does not exist is passed over.
PlayerFiles LoadPlayerFileList(const ProfileFile& listFile);
