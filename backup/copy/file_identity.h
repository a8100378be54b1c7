// One file can have many paths: short names, links, substituted drives, a share of this very computer.
#pragma once

#include <string>

/// Whether two paths are known to lead to the same file or folder. False when a file system cannot tell.
bool IsSameFile(const std::string& left, const std::string& right);
