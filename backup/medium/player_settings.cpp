#include "backup/medium/player_settings.h"

#include "foundation/file.h"
#include "foundation/folder_listing.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/records/database_object.h"
#include "foundation/text.h"
#include "host/shared_state.h"

namespace
{
constexpr int kTypeWithOwnSuffix = 150;

void PrepareBlankScreenImage(const ProfileFile& settings, PlayerFiles& extras)
{
    const std::string image = settings.GetString("BlueScreen", "Img-Path");
    if (settings.GetInt("BlueScreen", "Use-Img") < 1 || !KL_File::GetStatus(image))
        settings.WriteInt("JX_BlueScreen", "Use-Img", 0);
    else if (!path::FolderOf(image).empty())
    {
        extras.AddIfPresent(image);
        settings.WriteInt("JX_BlueScreen", "Use-Img", 1);
        settings.WriteString("JX_BlueScreen", "Img-Path", path::NameOf(image));
    }
}

std::string NameForPlayer(KL_DatabaseObject& database)
{
    char name[MAX_PATH] = {};
    database.Get_Camera_Name(sizeof name, name);
    if (database.Get_Net_Connection() == 0)
        return std::string(FieldText(name));

    char suffix[MAX_PATH] = {};
    if (database.Get_Camera_Type() == kTypeWithOwnSuffix)
        database.Get_Suffix_Name_Type150(sizeof suffix, suffix);
    else
        database.Get_Suffix_Name(sizeof suffix, suffix);
    return std::string(FieldText(name)).append(" - ").append(FieldText(suffix));
}

void WriteCameraNames(const ProfileFile& settings, const std::string& cameraWord)
{
    for (int number = 1; number <= g_VideoDatabases.GetCount(); ++number)
        if (KL_DatabaseObject* database = g_VideoDatabases.GetValueAt(number - 1))
            settings.WriteString(Format("JX_Camera %d", number), "Naming",
                                 database->Is_Opened() ? NameForPlayer(*database)
                                                       : Format("%s %d", cameraWord.c_str(), number));
}
} // namespace

PlayerFiles PreparePlayerIni(const ProfileFile& listFile, const std::string& cameraWord)
{
    const ProfileFile settings = g_ProfileMan.SelectProfile(ProfileFolder::Module, "KelLan.ini");
    PlayerFiles extras;
    PrepareBlankScreenImage(settings, extras);
    WriteCameraNames(settings, cameraWord);

    if (listFile.GetInt("Copy Files", "IncludeRemoteIni", 1) != 0)
        for (const FolderEntry& entry : ListFolder(g_ModuleFolder, "(*)*.ini"))
            if (!entry.isFolder)
                extras.Add(FileKind::Relative, entry.name, entry.path, entry.size);
    return extras;
}
