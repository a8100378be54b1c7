#include "backup/medium/player_list_file.h"

#include "backup/medium/safe_path.h"
#include "foundation/file.h"
#include "foundation/folder_listing.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/text.h"

namespace
{
// Skin files that the player on a medium does without.
constexpr const char* kQuickSearchFolder = "Metal_Style\\QuickSearch_CommRes\\";
constexpr const char* kQuickSearchExclusions[] = {
    "QS_BtnClose.bmp",     "QS_BtnDown.bmp",   "QS_BtnNext1.bmp",  "QS_BtnNext10.bmp", "QS_BtnPause.bmp",
    "QS_BtnPlay.bmp",      "QS_BtnPre1.bmp",   "QS_BtnPre10.bmp",  "QS_BtnSearch.bmp", "QS_BtnSearchNext.bmp",
    "QS_BtnSearchPre.bmp", "QS_BtnSize.bmp",   "QS_BtnSwitch.bmp", "QS_BtnUp.bmp",     "QS_BtnPlayDeck.bmp",
    "QS_LCDSkin.bmp",      "QS_Screen320.bmp", "QS_Screen640.bmp", "QS_SeekSkin.bmp",  "QS_skin.ini",
    "QS_Skin320.bmp",      "QS_Skin640.bmp",   "QS_SkinSearch.bmp"};
constexpr const char* kSmartSearchFolder = "Metal_Style\\SmartSearchRes\\";
constexpr const char* kSmartSearchExclusions[] = {"Camera.bmp",
                                                  "Close.bmp",
                                                  "CtrlColor.ini",
                                                  "LCD_Panel.bmp",
                                                  "LCD_Panel_Arb.bmp",
                                                  "Next.bmp",
                                                  "Pause.bmp",
                                                  "Pause2.bmp",
                                                  "Play.bmp",
                                                  "Pre.bmp",
                                                  "QS_Skin560.bmp",
                                                  "QS_Skin560_Arb.bmp",
                                                  "Search.bmp",
                                                  "Search_Arb.bmp",
                                                  "SearchPause.bmp",
                                                  "SearchPause2.bmp",
                                                  "SearchPause2_Arb.bmp",
                                                  "SearchPause_Arb.bmp",
                                                  "Setup.bmp",
                                                  "Slider.bmp",
                                                  "SpeedDown.bmp",
                                                  "SpeedUp.bmp",
                                                  "Stop.bmp",
                                                  "PlayDeck.bmp",
                                                  "PlayDeck_Arb.bmp"};

bool IsExcludedSkinFile(std::string_view skinFolder, std::string_view name)
{
    const auto isName = [&](std::string_view excluded) { return path::EqualsNoCase(excluded, name); };
    return (path::EqualsNoCase(skinFolder, kQuickSearchFolder) &&
            std::ranges::any_of(kQuickSearchExclusions, isName)) ||
           (path::EqualsNoCase(skinFolder, kSmartSearchFolder) && std::ranges::any_of(kSmartSearchExclusions, isName));
}

struct NumberedKey
{
    const char* stem;
    int digits;
};
constexpr NumberedKey kFileKeys{"File", 3};
constexpr NumberedKey kFolderKeys{"Folder", 2};

/// From number 1 up to the first that is missing or empty.
std::vector<std::string> ValuesOf(const ProfileFile& listFile, const std::string& section, NumberedKey key)
{
    std::vector<std::string> values;
    for (int number = 1;; ++number)
    {
        std::string value = listFile.GetString(section, Format("%s%0*d", key.stem, key.digits, number));
        if (value.empty())
            return values;
        values.push_back(std::move(value));
    }
}

void AddIniFileSection(PlayerFiles& player, const ProfileFile& listFile, const std::string& section,
                       const std::string& folder, FileKind kind)
{
    for (const std::string& name : ValuesOf(listFile, section, kFileKeys))
    {
        const std::string file = path::Join(folder, name);
        const std::optional<FileStatus> status = KL_File::GetStatus(file);
        // A name that leads out of the folder would bring any file onto the medium. Without a path, no layout places
        // it, and the run counts it as a failed file.
        if (status && !StaysInsideFolder(name))
            player.Add(kind, name, {}, 0);
        else if (status)
            player.Add(kind, name, file, status->size);
    }
}

void AddFolderFiles(PlayerFiles& player, const std::string& folder)
{
    for (const FolderEntry& file : ListFilesBelow(folder))
        player.Add(FileKind::Player, file.name, file.path, file.size);
}

void AddSkinFiles(PlayerFiles& player, const ProfileFile& listFile)
{
    const std::string style = g_ProfileMan.SelectProfile(ProfileFolder::WindowsOrModule, "KelPal.ini")
                                  .GetString("SKIN", "STYLE", "Metal_Style");
    for (const std::string& skinFolder : ValuesOf(listFile, "Interface " + style, kFolderKeys))
        for (const FolderEntry& entry : ListFolder(g_ModuleFolder + skinFolder))
            if (!entry.isFolder && !IsExcludedSkinFile(skinFolder, entry.name))
                player.Add(FileKind::Player, entry.name, entry.path, entry.size);
}
} // namespace

PlayerFiles LoadPlayerFileList(const ProfileFile& listFile)
{
    PlayerFiles player;
    AddIniFileSection(player, listFile, "Copy Files", g_ModuleFolder, FileKind::Relative);
    AddIniFileSection(player, listFile, "Copy Windows Files", g_WindowsFolder, FileKind::Relative);
    for (const std::string& folder : ValuesOf(listFile, "Copy Folders", kFolderKeys))
    {
        // This key has two digits, though the keys that name the files have three.
        const std::string section = folder + "Files";
        if (listFile.GetString(section, "File01").empty())
            AddFolderFiles(player, g_ModuleFolder + folder);
        else
            AddIniFileSection(player, listFile, section, g_ModuleFolder + folder, FileKind::Player);
    }
    AddSkinFiles(player, listFile);
    return player;
}
