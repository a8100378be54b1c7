// The scenes of the walkthrough: each one gives a command to a freshly loaded module, works its dialogs as a user
// would, and checks what became of the files.
#pragma once

#include <string>
#include <vector>

namespace walkthrough
{
/// What a scene leaves behind: the folders it kept and the pictures it took, both below the output folder.
struct Outcome
{
    std::vector<std::string> lines;
    std::vector<std::string> problems;
};

/// `output` ends with a backslash; it holds a folder for each scene and screenshots\ for the pictures.
Outcome BackUpToFolder(const std::string& output);
Outcome ResumeLostDownload(const std::string& output);
Outcome BurnDisc(const std::string& output);
Outcome DeleteSpan(const std::string& output);
} // namespace walkthrough
