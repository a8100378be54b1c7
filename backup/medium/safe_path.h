// Names and folders come from servers, fail logs and the host's records. None of them may steer a file off the medium.
#pragma once

#include <string_view>

/// Whether a path, put behind a folder, names an ordinary file in or below that folder: it has no way up, no drive or
/// stream colon, no wildcard, no device name and no level that Windows would shorten by a trailing dot or blank.
bool StaysInsideFolder(std::string_view relativePath);
