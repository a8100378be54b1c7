#include "backup/copy/pending_file.h"

#include "backup/copy/file_identity.h"
#include "foundation/file.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/handles.h"

#include <windows.h>

#include <algorithm>

namespace
{
constexpr size_t kLongestPath = MAX_PATH - 1;
constexpr std::string_view kExtension = ".tmp";
constexpr int kMostDigits = 4;
constexpr int kBitsPerDigit = 4;

/// Of a temporary name no longer than `room`, which is at least 1.
int DigitsFor(size_t room)
{
    return static_cast<int>(std::min<size_t>(room, kMostDigits + 1)) - 1;
}

/// "~KL", four hex digits and ".tmp", or as much of that as fits into `room`: without ".tmp", then without "KL", then
/// with fewer digits.
std::string TemporaryName(uint32_t number, size_t room)
{
    std::string name = Format("~KL%.*X", DigitsFor(room), number);
    if (name.size() + kExtension.size() <= room)
        name += kExtension;
    else if (name.size() > room)
        name.erase(1, 2);
    return name;
}

/// Creates a file of its own beside the destination, with a path no longer than the destination's or the longest
/// path, so that an earlier file can be replaced wherever a first one can be written. Empty when none can be had.
std::string CreateTemporaryBeside(const std::string& destination)
{
    const std::string folder = path::FolderOf(destination);
    const size_t room =
        std::max(kLongestPath - std::min(kLongestPath, folder.size()), destination.size() - folder.size());
    if (room == 0)
        return {};

    const uint32_t names = 1U << (kBitsPerDigit * DigitsFor(room));
    const uint32_t first = GetTickCount();
    for (uint32_t i = 0; i < names; ++i)
    {
        std::string temporary = folder + TemporaryName((first + i) & (names - 1), room);
        const UniqueHandle file(
            CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            return temporary;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_SHARING_VIOLATION)
            break;
    }
    return {};
}
} // namespace

bool IsKnownToBeMissing(const std::string& file)
{
    if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = GetLastError();
    // Before a run has made the folders of its places, their files are missing with them.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

PendingFile::PendingFile(std::string destination, CreatedItems& created)
    : m_destination(std::move(destination)), m_created(created)
{
    const std::string folder = path::FolderOf(m_destination);
    if (!created.CreateFolder(folder))
        return;

    m_replaces = !IsKnownToBeMissing(m_destination);
    m_path = m_replaces ? CreateTemporaryBeside(m_destination) : m_destination;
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
