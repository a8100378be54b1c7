// Names and folders come from servers, fail logs and the host's records. None of them may steer a file off the medium.
#pragma once

#include <string_view>

/// Whether a path, put behind a folder, names an ordinary file in or below that folder: it has no way up, no drive or
/// stream colon, no wildcard and no device name.
bool StaysInsideFolder(std::string_view relativePath);
