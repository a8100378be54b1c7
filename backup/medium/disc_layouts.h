// Where each kind of file goes when nothing is copied, and a burner reads the files from where they are.
//
// Both layouts complete the source as the folder layout does. An event database of a recent day may still be written
// to, so the burner gets a copy of it in the cache folder.
#pragma once

#include "backup/medium/places.h"

/// For the burning SDK: the place below `discRoot`. The files of `sourceRoot` keep their relative paths. A cache copy's
/// path goes into the source.
Placement BuildNeroDiscRecord(std::string_view discRoot, std::string_view sourceRoot, KL_FileRecord& source,
                              KL_FileRecord& destination);

/// For pasting into a disc writer program, which takes no folders: the file that goes on the clipboard. An object index
/// is copied to a name that spells its camera and day.
Placement BuildPasteDiscRecord(KL_FileRecord& source, KL_FileRecord& destination);
