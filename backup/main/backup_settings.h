// What the backup dialogs remember from one backup to the next.
#pragma once

#include <string>

/// The folder of the last backup to a hard disk; empty when there has been none.
std::string LoadLastBackupPath();
void SaveLastBackupPath(const std::string& folder);

bool LoadIncludePlayer();
void SaveIncludePlayer(bool include);

/// False when the module runs from a network share or from a disc.
bool MaySaveBackupSettings();
