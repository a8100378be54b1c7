/*
 * Reads and writes the remembered backup folder and player choice in one section of the module's
 * ini file, and tells from the module's own location whether writing is allowed.
 */
#include "backup/main/backup_settings.h"

#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/profile.h"

namespace
{
constexpr const char* kSection = "KLBackupDll";
constexpr const char* kPathKey = "LastHDBackupPath";
constexpr const char* kPlayerKey = "IncludedPlaydeck";

ProfileFile Settings()
{
    return g_ProfileMan.SelectProfile(ProfileFolder::Module, "KelLan.ini");
}
} // namespace

std::string LoadLastBackupPath()
{
    return Settings().GetString(kSection, kPathKey);
}

void SaveLastBackupPath(const std::string& folder)
{
    Settings().WriteString(kSection, kPathKey, folder);
}

bool LoadIncludePlayer()
{
    // Without a stored value the player is included; a stored 0 or a negative number turns it off.
    return Settings().GetInt(kSection, kPlayerKey, 1) >= 1;
}

void SaveIncludePlayer(bool include)
{
    Settings().WriteInt(kSection, kPlayerKey, include);
}

bool MaySaveBackupSettings()
{
    // The share test comes first, so the drive type is asked only for a path with a drive root.
    return !path::IsUnc(g_ModuleFolder) && GetDriveTypeA(path::DriveRootOf(g_ModuleFolder).c_str()) != DRIVE_CDROM;
}
