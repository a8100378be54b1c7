// The files that an outside program would get by pasting.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

inline std::vector<std::string> FilesOnClipboard()
{
    std::vector<std::string> files;
    if (!OpenClipboard(nullptr))
        return files;
    if (auto* drop = static_cast<HDROP>(GetClipboardData(CF_HDROP)))
    {
        char path[MAX_PATH];
        while (DragQueryFileA(drop, files.size(), path, sizeof path) > 0)
            files.emplace_back(path);
    }
    CloseClipboard();
    return files;
}
