// A file on its way to a destination. What is there already may be the only good copy, so it is not touched until the
// new file is whole.
#pragma once

#include "backup/copy/created_items.h"

/// Unless it is committed, whatever was written is deleted with the object.
class PendingFile
{
public:
    /// Creates the destination's folder.
    PendingFile(std::string destination, CreatedItems& created);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    /// Where to write: the destination when that is free, else a temporary file beside it. Empty on failure.
    const std::string& Path() const { return m_path; }
    bool Replaces() const { return m_replaces; }

    /// Makes what was written, and closed, the destination.
    bool Commit();

private:
    bool MoveOverDestination() const;

    std::string m_destination;
    CreatedItems& m_created;
    std::string m_path;
    bool m_replaces = false;
};

/// Any other failure to look says nothing about the file.
bool IsKnownToBeMissing(const std::string& file);

/// True when all of the source is at the destination afterwards. A source that is its own destination stays as it is.
bool CopyLocalFile(const std::string& source, const std::string& destination, CreatedItems& created);
