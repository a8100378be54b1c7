#include "backup/medium/player_files.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/profile.h"
#include "foundation/wide_text.h"
#include "framework/file.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/listed_cameras.h"
#include "tests/host/scripted_host.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class PlayerFileLists : public testing::Test
{
protected:
    ~PlayerFileLists() override
    {
        g_ModuleFolder = moduleFolder;
        g_WindowsFolder = windowsFolder;
    }

    void Install(std::initializer_list<std::string> files) const
    {
        for (const std::string& file : files)
            WriteWholeFile(folder / file, "12345");
    }

    /// "Top" or "Kept" for what becomes of the file's folder on the medium, and its path below the module's folder.
    std::vector<std::string> Described(const PlayerFiles& player) const
    {
        std::vector<std::string> lines;
        for (const KL_FileRecord& file : player.files)
        {
            EXPECT_EQ(file.Name(), path::NameOf(file.Path()));
            lines.push_back((file.kind == FileKind::Player ? "Kept " : "Top ") +
                            path::ReplaceAll(file.Path(), folder.Path(), ""));
        }
        return lines;
    }

    const TempFolder folder;
    const std::string moduleFolder = std::exchange(g_ModuleFolder, folder.Path());
    const std::string windowsFolder = std::exchange(g_WindowsFolder, folder / "Windows\\");
    const ProfileFile settings{folder / "KelLan.ini"};
};
} // namespace

TEST_F(PlayerFileLists, ListedFilesAndFoldersAreTakenUpToTheFirstGap)
{
    Install({"Solo.exe", "AfterGap.dll", "Windows\\Runtime.dll", "Codec\\a.dll", "Codec\\Old\\b.dll", "Help\\en.chm",
             "Help\\de.chm", "(Remote)a.ini"});
    WriteWholeFile(folder / "BKSolodeckFiles.ini",
                   "[Copy Files]\nFile001=Missing.dll\nFile002=Solo.exe\nFile004=AfterGap.dll\n"
                   "[Copy Windows Files]\nFile001=Runtime.dll\n"
                   "[Copy Folders]\nFolder01=Codec\nFolder02=Help\\\nFolder03=Missing\\\n"
                   "[Help\\Files]\nFile01=yes\nFile001=en.chm\n");
    constexpr uint64_t kHuge = uint64_t{5} << 30;
    File program;
    ASSERT_TRUE(program.Open(folder / "Solo.exe", FileMode::Write) && program.SetLength(kHuge) && program.Close());

    const PlayerFiles player = LoadSoloPlayer();
    EXPECT_THAT(Described(player), ElementsAre("Top Solo.exe", "Top Windows\\Runtime.dll", "Kept Codec\\a.dll",
                                               "Kept Codec\\Old\\b.dll", "Kept Help\\en.chm"));
    EXPECT_EQ(player.files.GetFirst()->size, kHuge);
    EXPECT_EQ(player.bytes, kHuge + 4 * 5);
    EXPECT_FALSE(PathExists(settings.Path())) << "only the full player has settings";
}

TEST_F(PlayerFileLists, SkinsFollowTheStyleLessTheExcludedFiles)
{
    Install({"Metal_Style\\SmartSearchRes\\play.BMP", "Metal_Style\\SmartSearchRes\\QS_skin.ini",
             "Metal_Style\\SmartSearchRes\\Sub\\a.bmp", "Metal_Style\\QuickSearch_CommRes\\QS_skin.ini",
             "Wood\\Play.bmp"});
    WriteWholeFile(folder / "BKSolodeckFiles.ini", "[Interface Metal_Style]\nFolder01=metal_style\\smartsearchres\\\n"
                                                   "Folder02=Metal_Style\\QuickSearch_CommRes\\\n"
                                                   "[Interface Wood]\nFolder01=Wood\\\n");
    EXPECT_THAT(Described(LoadSoloPlayer()), ElementsAre("Kept metal_style\\smartsearchres\\QS_skin.ini"));

    WriteWholeFile(g_WindowsFolder + "KelPal.ini", "[SKIN]\nSTYLE=Wood\n");
    EXPECT_THAT(Described(LoadSoloPlayer()), ElementsAre("Kept Wood\\Play.bmp"));
}

TEST_F(PlayerFileLists, TheFullPlayerIsToldTheCameraNames)
{
    sim::Simulation system;
    sim::Recorder& remote = system.AddRecorder();
    const ListedCameras cameras;
    cameras.Add(system.Local(), 1, {.name = "Gate"});
    cameras.AddWithoutDatabases();
    cameras.Add(system.Local(), 3, {.name = "Closed", .opens = false});
    cameras.Add(remote, 1, {.name = "Yard"});
    cameras.Add(remote, 2, {.name = "Dock", .type = 150});
    WriteWholeFile(folder / "BKPlaydeckFiles.ini", "[Copy Files]\nFile001=KelLan.ini\n");

    const PlayerFiles player = LoadFullPlayer("Kamera", {});
    std::vector<std::string> names;
    for (const char* number : {"1", "2", "3", "4", "5"})
        names.push_back(settings.GetString(std::string("JX_Camera ") + number, "Naming"));
    EXPECT_THAT(names, ElementsAre("Gate", "", "Kamera 3", "Yard - GATEHOUSE", "Dock - 192.0.2.10"));
    EXPECT_EQ(player.bytes, ReadWholeFile(settings.Path()).size()) << "the settings go along, as they now are";
}

TEST_F(PlayerFileLists, TheFullPlayerTakesTheBlankScreenImageAndTheRemoteSettings)
{
    Install({"Pictures\\logo.bmp", "(Remote)a.ini", "other.ini"});
    settings.WriteInt("BlueScreen", "Use-Img", 1);
    settings.WriteString("BlueScreen", "Img-Path", folder / "Pictures\\logo.bmp");
    EXPECT_THAT(Described(LoadFullPlayer("Camera", {})), ElementsAre("Top Pictures\\logo.bmp", "Top (Remote)a.ini"));
    EXPECT_EQ(settings.GetString("JX_BlueScreen", "Use-Img"), "1");
    EXPECT_EQ(settings.GetString("JX_BlueScreen", "Img-Path"), "logo.bmp");

    RemoveTree(folder / "Pictures");
    WriteWholeFile(folder / "BKPlaydeckFiles.ini", "[Copy Files]\nIncludeRemoteIni=0\n");
    EXPECT_THAT(Described(LoadFullPlayer("Camera", {})), IsEmpty());
    EXPECT_EQ(settings.GetString("JX_BlueScreen", "Use-Img"), "0");
}

TEST_F(PlayerFileLists, AHostOfVersion3AddsFilesOfItsOwn)
{
    Install({"Site\\notes.txt"});
    const std::string narrow = folder / "Site\\notes.txt";
    const std::wstring wide = AnsiToWide(narrow);
    std::vector<const void*> paths{"C:\\missing.txt", nullptr, narrow.c_str()};
    ScriptedHost host;
    host.onCommand = [&](KL_CMD* command) {
        auto& record = *RecordAs<KLBKCB_COMMAND_EXTENDFILES_DATA>(command);
        record.wide = paths.back() == wide.c_str();
        record.count = static_cast<int32_t>(paths.size());
        record.paths = paths.data();
        return 0;
    };

    EXPECT_THAT(Described(LoadFullPlayer("Camera", host.Callback())), ElementsAre("Top Site\\notes.txt"));
    EXPECT_THAT(Described(LoadFullPlayer("Camera", host.Callback(2))), IsEmpty());
    paths = {wide.c_str()};
    EXPECT_EQ(LoadFullPlayer("Camera", host.Callback()).bytes, 5U);
}
