#include "foundation/dialogs/folder_rules.h"

#include "foundation/path.h"

std::optional<bool> FolderRules::Accept(std::string_view folder, UINT driveType) const
{
    const std::string root = path::DriveRootOf(folder);
    if (!roots && folder == root)
        return false;
    switch (driveType)
    {
    case DRIVE_REMOVABLE:
    case DRIVE_FIXED:
    case DRIVE_RAMDISK:
        return floppies || !(path::EqualsNoCase(root, "a:\\") || path::EqualsNoCase(root, "b:\\"));
    case DRIVE_CDROM:
        return cdRoms;
    case DRIVE_REMOTE:
    case DRIVE_NO_ROOT_DIR:
        return network == NetworkFolders::Allowed || (network == NetworkFolders::MappedOnly && !path::IsUnc(folder));
    default:
        return std::nullopt;
    }
}

std::string VolumeOf(std::string_view folder)
{
    constexpr size_t kServerNameStart = 2;
    if (path::IsUnc(folder))
        return std::string(folder.substr(0, path::Find(folder, "\\", kServerNameStart)));
    return path::DriveRootOf(folder);
}
