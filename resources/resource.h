// The numbers of the module's resources and dialog controls. Macros, because the resource compiler reads them too.
#pragma once

#define IDC_HAND_CURSOR 3044
