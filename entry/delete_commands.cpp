// The delete map: the ways into the deletion dialog.
#include "entry/command_map.h"

void InitDeleteCommandTable() {}
