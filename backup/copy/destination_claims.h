// The layout can give two different recordings one place. The second would silently take the place of the first, or of
// a source, and both would be reported as saved.
#pragma once

#include "foundation/path.h"
#include "foundation/records/file_record.h"

#include <string>
#include <unordered_map>

class DestinationClaims
{
public:
    DestinationClaims() = default;
    /// The local sources hold their own places from the start. Completes their paths.
    explicit DestinationClaims(FileList& sources);

    /// Keeps the places of the log databases in that folder for them, which are written after the files.
    void ReserveLogDatabases(std::string_view folder) { m_logFolder = path::WithBackslash(path::ToLower(folder)); }

    /// False when the place is another file's, whatever its kind: the first to claim it keeps it. The same file may be
    /// listed twice.
    bool Claim(const KL_FileRecord& source, std::string_view destination);

private:
    std::unordered_map<std::string, std::string> m_holders; ///< both in lower case
    std::string m_logFolder;                                ///< in lower case, with a backslash
};
