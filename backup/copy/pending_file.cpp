#include "backup/copy/pending_file.h"

#include "backup/copy/file_identity.h"
#include "foundation/path.h"

#include <windows.h>

namespace
{
/// Any other failure to look says nothing about the file.
bool IsKnownToBeMissing(const std::string& file)
{
    return GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND;
}
} // namespace

PendingFile::PendingFile(std::string destination, CreatedItems& created)
    : m_destination(std::move(destination)), m_created(created)
{
    const std::string folder = path::FolderOf(m_destination);
    if (!created.CreateFolder(folder))
        return;

    m_replaces = !IsKnownToBeMissing(m_destination);
    char temporary[MAX_PATH] = {};
    if (!m_replaces)
        m_path = m_destination;
    else if (GetTempFileNameA(folder.c_str(), "~KL", 0, temporary))
        m_path = temporary;
}

PendingFile::~PendingFile()
{
    if (!m_path.empty())
        DeleteOwnFile(m_path);
}

bool PendingFile::Commit()
{
    if (m_path.empty() || (m_replaces && !MoveOverDestination()))
        return false;
    if (!m_replaces)
        m_created.AddFile(m_destination);
    m_path.clear();
    return true;
}

bool PendingFile::MoveOverDestination() const
{
    const auto move = [&] { return MoveFileExA(m_path.c_str(), m_destination.c_str(), MOVEFILE_REPLACE_EXISTING); };
    if (move())
        return true;

    // The earlier copy of a read-only recording is read-only too.
    const DWORD attributes = GetFileAttributesA(m_destination.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    SetFileAttributesA(m_destination.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (move())
        return true;
    SetFileAttributesA(m_destination.c_str(), attributes);
    return false;
}

bool CopyLocalFile(const std::string& source, const std::string& destination, CreatedItems& created)
{
    PendingFile file(destination, created);
    if (file.Replaces() && IsSameFile(source, destination))
        return true;
    return !file.Path().empty() && CopyFileA(source.c_str(), file.Path().c_str(), FALSE) && file.Commit();
}
