// Which folder a backup goes into, and whether it may be emptied first.
#include "backup/main/target_folder.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "simulator/recorder/simulation.h"
#include "tests/backup/listed_cameras.h"

#include <gmock/gmock.h>

// A valid name adds at most one level below the parent. The empty name passes, as it stands for
// the parent itself.
TEST(TargetFolder, ANameIsOneOrdinaryLevel)
{
    // The second bytes of the last name's characters are a backslash and a bar.
    for (const char* name : {"", "ZAVI20210409", "case 7.b", ".hidden", "Evidence. ", "\x95\x5C\x83\x7C"})
        EXPECT_TRUE(IsValidFolderName(name)) << name;
    // Refused are separators, a drive, wildcards and other reserved characters, names of nothing
    // but dots and blanks, and device names.
    for (const char* name : {"a\\b", "a/b", "c:", "*", "a?", "\"", "<", ">", "|", ".", "..", " ", ". .", "NUL"})
        EXPECT_FALSE(IsValidFolderName(name)) << name;
}

TEST(TargetFolder, IsNamedAsWindowsWillNameIt)
{
    EXPECT_EQ(MakeTargetFolder("D:\\Cases", "Seven"), "D:\\Cases\\Seven\\");
    // Windows drops trailing dots and blanks, so the folder that is judged must be named without
    // them.
    EXPECT_EQ(MakeTargetFolder("D:\\", "Seven. ."), "D:\\Seven\\");
    EXPECT_EQ(MakeTargetFolder("D:\\Cases\\", ""), "D:\\Cases\\");
    // The name's last byte equals a backslash but is half of a character, so the closing backslash
    // must still be added.
    EXPECT_EQ(MakeTargetFolder("D:\\", "\x95\x5C"), "D:\\\x95\x5C\\");
}

TEST(TargetFolder, OnlyTheBackupsOwnMayBeEmptied)
{
    sim::Simulation system;
    sim::Recorder& local = system.Local();
    const ListedCameras cameras;
    cameras.Add(local, 1);
    const sim::Recording clip = local.Add({.start = sim::At("2021-04-09 10:00")});
    // Camera 2 is not listed, yet its folder below the recordings must be refused as well.
    local.Add({.camera = 2, .start = sim::At("2021-04-09 10:00")});
    local.Video(1)->Open_Day(20210409, 0);

    const std::string root = local.Folder();
    const std::string above = path::FolderOf(path::WithoutBackslash(root));
    const std::string earlier = above + "Earlier\\";
    // Stands for an earlier backup: it has a camera folder like the recordings but lies outside
    // them.
    CreateFolders(earlier + "Cam01");
    // A new level of its own is Own, even below the recordings, and a bare parent is Shared.
    // Refused are the recordings, their camera and day folders, the folder that contains them, and
    // the Windows folder. "RECORDINGS. " is refused because case and the trailing dot and blank
    // make no difference to Windows.
    const struct
    {
        std::string parent;
        std::string name;
        TargetUse use;
    } cases[] = {
        {above, "New", TargetUse::Own},
        {above, "Earlier", TargetUse::Own},
        {earlier, "Cam01", TargetUse::Own},
        {root, "Backup", TargetUse::Own},
        {earlier, "", TargetUse::Shared},
        {above, "", TargetUse::Shared},
        {"C:\\", "", TargetUse::Shared},
        {root, "", TargetUse::Refused},
        {above, "RECORDINGS. ", TargetUse::Refused},
        {root, "Cam02", TargetUse::Refused},
        {root + "Cam02\\", "20210409", TargetUse::Refused},
        {path::FolderOf(path::WithoutBackslash(above)), path::NameOf(path::WithoutBackslash(above)),
         TargetUse::Refused},
        {"C:\\", path::NameOf(path::WithoutBackslash(g_WindowsFolder)), TargetUse::Refused},
    };
    const auto expectCases = [&](FileList sources, const char* knownBy) {
        for (const auto& test : cases)
            EXPECT_EQ(JudgeTargetFolder(test.parent, test.name, sources), test.use)
                << test.parent << " + " << test.name << ", recordings known by " << knownBy;
    };

    expectCases({}, "a camera");
    // With the list empty, the recordings can be recognised only by the source record, and each
    // verdict must stay the same.
    g_VideoDatabases.RemoveAll();
    expectCases({local.Record(clip)}, "a source");
}
