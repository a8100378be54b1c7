// The system's file and folder pickers.
#pragma once

#include "simulator/driver/window.h"

namespace driver
{
/// For opening and for saving.
Window WaitForFilePicker();
/// The edit control that takes the file name.
Window NameBoxOf(const Window& filePicker);
/// Waits for a file picker, types the path and clicks its OK button. A question about overwriting is left open.
void ChooseFile(const std::string& path);

Window WaitForFolderPicker();
/// Selects a folder without confirming it. Only the drives that Wine found when it started are offered.
void SelectFolder(const Window& folderPicker, const std::string& folder);
/// Waits for a folder picker, selects the folder and confirms it.
void ChooseFolder(const std::string& folder);
} // namespace driver
