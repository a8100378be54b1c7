/*
 * Exchanges a packaged codec for the one registered on this computer, if that is newer. The
 * record's name selects a row of the table, the row's registry value gives the installed file, and
 * then both the file times and the versions must favour it. When any of these steps finds nothing,
 * the packaged codec stays.
 */
#include "backup/medium/installed_codec.h"

#include "foundation/file.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "framework/handles.h"

#include <vector>

namespace
{
struct Codec
{
    const char* fileName;
    const char* driverValue;
};

// The file names must be in lower case, because they are searched for in a lowered name.
constexpr Codec kCodecs[] = {
    {"kelcodec.dll", "vidc.KELV"}, {"kx264.dll", "vidc.K264"},  {"kxamp4.dll", "vidc.KMP4"},
    {"kxavc.dll", "vidc.KAVC"},    {"kxkm20.dll", "vidc.KM20"}, {"kxjpg.dll", "vidc.KJPG"},
};

/// Empty when the driver is not registered.
std::string RegisteredFileOf(const Codec& codec)
{
    constexpr const char* kDriversKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32";
    UniqueKey key;
    char file[MAX_PATH] = {};
    // Goes in as the buffer's size; a longer value makes the query fail, and the codec then counts
    // as not registered.
    DWORD size = sizeof file;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDriversKey, 0, KEY_READ, key.Put()) != ERROR_SUCCESS ||
        RegQueryValueExA(key.Get(), codec.driverValue, nullptr, nullptr, reinterpret_cast<BYTE*>(file), &size) !=
            ERROR_SUCCESS)
        return {};
    return std::string(FieldText(file));
}

/// The most and the least significant part, which compare in that order.
std::optional<std::pair<DWORD, DWORD>> FileVersionOf(const std::string& file)
{
    // The size is 0 for a file without version data, which leaves the buffer empty and the answer
    // without a value.
    std::vector<char> resource(GetFileVersionInfoSizeA(file.c_str(), nullptr));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (resource.empty() || !GetFileVersionInfoA(file.c_str(), 0, resource.size(), resource.data()) ||
        !VerQueryValueA(resource.data(), "\\", reinterpret_cast<void**>(&fixed), &size) || size < sizeof *fixed)
        return std::nullopt;
    return std::pair(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
}

bool ReplaceIfNewerFileVersion(const std::string& installedPath, KL_FileRecord& record)
{
    const auto installed = FileVersionOf(installedPath);
    const auto packaged = FileVersionOf(std::string(record.Path()));
    // Equal versions keep the packaged file. So does an installed path that would not fit the
    // record's field with its terminator.
    if (!installed || !packaged || *installed <= *packaged || installedPath.size() >= sizeof record.path)
        return false;
    SafeStrCpy(record.path, installedPath);
    CopyCut(record.name, path::NameOf(installedPath));
    return true;
}
} // namespace

void ReplaceWithInstalledCodec(KL_FileRecord& record)
{
    const std::string name = path::ToLower(record.Name());
    const Codec* codec =
        std::ranges::find_if(kCodecs, [&](const Codec& row) { return path::Contains(name, row.fileName); });
    if (codec == std::end(kCodecs) || !record.Get_Full_File_Name())
        return;

    const std::string installedPath = RegisteredFileOf(*codec);
    const auto packaged = KL_File::GetStatus(std::string(record.Path()));
    const auto installed = KL_File::GetStatus(installedPath);
    if (packaged && installed && packaged->modified < installed->modified &&
        ReplaceIfNewerFileVersion(installedPath, record))
        record.size = installed->size;
}
