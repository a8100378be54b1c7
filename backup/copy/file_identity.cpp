#include "backup/copy/file_identity.h"

#include "framework/handles.h"

#include <optional>
#include <tuple>

namespace
{
/// Cloned volumes share their serial number and their indexes, so the size and the time must agree as well.
using Identity = std::tuple<DWORD, DWORD, DWORD, DWORD, DWORD, DWORD>;

std::optional<Identity> IdentityOf(const std::string& path)
{
    const UniqueHandle file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!file || !GetFileInformationByHandle(file.Get(), &facts) || (!facts.nFileIndexHigh && !facts.nFileIndexLow))
        return std::nullopt;
    return Identity{facts.dwVolumeSerialNumber, facts.nFileIndexHigh, facts.nFileIndexLow,
                    facts.nFileSizeHigh,        facts.nFileSizeLow,   facts.ftLastWriteTime.dwLowDateTime};
}
} // namespace

bool IsSameFile(const std::string& left, const std::string& right)
{
    const auto identity = IdentityOf(left);
    return identity && identity == IdentityOf(right);
}
