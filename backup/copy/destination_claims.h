// The layout can give two different recordings one place. The second would silently take the place of the first, or of
// a source, and both would be reported as saved.
#pragma once

#include "foundation/records/file_record.h"

#include <string>
#include <unordered_map>

class DestinationClaims
{
public:
    DestinationClaims() = default;
    /// The local sources hold their own places from the start. Completes their paths.
    explicit DestinationClaims(FileList& sources);

    /// False when the place is another recording's. The same file may be listed twice, and a player's files are meant
    /// to override one another.
    bool Claim(const KL_FileRecord& source, std::string_view destination);

private:
    std::unordered_map<std::string, std::string> m_holders; ///< both in lower case
};
