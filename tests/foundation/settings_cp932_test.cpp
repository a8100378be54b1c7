/*
 * Checks how the setting folder is found, how the current directory is changed and restored, and
 * how ini files are chosen, read and written. It runs on real files, partly in a folder whose name
 * ends in a byte with the value of a backslash, as code page 932 allows. The profile tests rely on
 * the global folder paths, which must be filled before a test starts.
 */
#include "foundation/current_directory.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/profile.h"
#include "simulator/support/files.h"

#include <gtest/gtest.h>

namespace
{
const std::string kEndsInBackslash = "\x95\x5C"; // the character for "table"

TEST(Folders, TheNearestSettingFileThatNamesAPathWins)
{
    const TempFolder top;
    const std::string middle = top / kEndsInBackslash + "\\";
    const std::string program = middle + "bin\\";
    // Searches again at each call, so each expectation sees the files written up to then.
    const auto settingFolder = [&] { return GetSettingFolder("D:\\Base\\", program); };
    // An empty PathName does not count as naming a path: the base folder is returned as it is, and
    // below the search goes on to the folders above.
    WriteWholeFile(program + "KelAppSetting.ini", "[Setting]\r\nPathName=\r\n");
    EXPECT_EQ(settingFolder(), "D:\\Base\\");

    // Two levels above the program's folder, and still found, since nothing nearer names a path.
    WriteWholeFile(top / "KelAppSetting.ini", "[Setting]\r\nPathName=Far\r\n");
    EXPECT_EQ(settingFolder(), "D:\\Base\\Far\\");

    WriteWholeFile(middle + "KelAppSetting.ini", "[Setting]\r\nPathName=" + kEndsInBackslash + "\r\n");
    // The name's last byte looks like a backslash, but a real separator must still follow it.
    EXPECT_EQ(settingFolder(), "D:\\Base\\" + kEndsInBackslash + "\\");
}

TEST(Folders, AreKnownAndExistOnceLoaded)
{
    EXPECT_EQ(path::ToLower(g_WindowsFolder), "c:\\windows\\");
    EXPECT_TRUE(PathExists(g_ModuleFolder + "foundation_tests.exe"));
    EXPECT_TRUE(g_AppDataFolder.ends_with("\\Kellandor\\") && PathExists(g_AppDataFolder));
    EXPECT_EQ(g_SettingFolder, g_AppDataFolder);
}

TEST(Folders, TheCurrentDirectoryIsPutBack)
{
    const TempFolder folder;
    const std::string before = CurrentDirectory();
    // The object converts to false when the change failed, which covers a missing folder and an
    // empty path.
    EXPECT_FALSE(ChangeCurrentDirectory(folder / "missing") || ChangeCurrentDirectory(""));
    {
        const ChangeCurrentDirectory entered(folder.Path());
        // The separator is added before comparing, so it does not matter whether the current
        // directory is reported with one.
        EXPECT_EQ(path::WithBackslash(CurrentDirectory()), folder.Path());
    }
    // Restored by the end of the inner scope, before the temporary folder goes; Windows does not
    // remove a directory that is still current.
    EXPECT_EQ(CurrentDirectory(), before);
}

TEST(Profile, ASelectionIsNotDisturbedByTheNext)
{
    KL_PrivateProfileMan profiles;
    // The selection holds its own path, so the change of preference below must not move it from
    // the Windows folder to the module's folder.
    const ProfileFile first = profiles.SelectProfile(ProfileFolder::WindowsOrModule, "a.ini");
    profiles.SetPreferModule(true);
    EXPECT_EQ(profiles.SelectProfile(ProfileFolder::WindowsOrModule, "a.ini").Path(), g_ModuleFolder + "a.ini");
    EXPECT_EQ(profiles.SelectProfile(ProfileFolder::AppData, "a.ini").Path(), g_AppDataFolder + "a.ini");

    EXPECT_TRUE(first.WriteInt("Section", "Key", -5));
    // Reads through a path built by hand, which shows where the value was really written.
    EXPECT_EQ(ProfileFile(g_WindowsFolder + "a.ini").GetInt("Section", "Key"), -5);
}

TEST(Profile, AMissingOrMalformedFileGivesTheFallback)
{
    const TempFolder folder;
    WriteWholeFile(folder / "empty value.ini", "[S]\r\nText=\r\n");
    // The length of 14 keeps the zero byte. The last of these bytes, 0x95, opens a two-byte
    // character and so swallows the first of the brackets, which run on past 65,536 characters.
    WriteWholeFile(folder / "garbage.ini", std::string("\xFF\0[S\r\n=\r\nText\x95", 14) + std::string(70'000, '['));
    for (const char* name : {"missing.ini", "empty value.ini", "garbage.ini"})
    {
        const ProfileFile file(folder / name);
        // A key with an empty value gives the fallback, just like a missing key or file.
        EXPECT_EQ(file.GetString("S", "Text", "Metal_Style"), "Metal_Style") << name;
        EXPECT_EQ(file.GetInt("S", "Number", 3), 3) << name;
    }
    // Writing does not create a missing folder and reports the failure.
    EXPECT_FALSE(ProfileFile(folder / "missing\\a.ini").WriteString("S", "Text", "a"));
}
} // namespace
