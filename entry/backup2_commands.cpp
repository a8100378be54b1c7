// The second backup map: dialogs that need no preparation.
#include "entry/command_map.h"

void InitBackup2CommandTable() {}
