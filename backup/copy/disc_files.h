// Laying a run's sources out for a burner that reads them from where they are. Each adds to the run's copied list, and
// counts the files that are refused as failed. A source that is still a server's has not arrived, and is passed over:
// its path is no path on this computer. After a download run, so is a local one of a kind that has no place on any
// medium, which the run has counted already.
#pragma once

#include "backup/copy/copy_run.h"

/// For the burning SDK. A source joins the run's list together with its place, so the two lists stay in step. When
/// the run makes log databases, their places are kept for AddNeroLogDatabases.
void AddNeroDiscFiles(CopyRun& run, std::string_view discRoot, FileList sources);
void AddNeroLogDatabases(CopyRun& run, std::string_view discRoot, FileList logDatabases);

/// For the clipboard.
void AddPasteDiscFiles(CopyRun& run, FileList& sources);
