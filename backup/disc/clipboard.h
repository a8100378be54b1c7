// Hands files to an outside disc writer program.
#pragma once

#include "foundation/records/file_record.h"

/// Puts the records' paths on the clipboard as dropped files; without any, the clipboard stays as it is. A failure is
/// logged.
void CopyFilesToClipboard(HWND owner, FileList& files);
