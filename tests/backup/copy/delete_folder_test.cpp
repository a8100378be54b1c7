/*
 * Tries the check that stands before a folder's deletion, then the deletion itself, on temporary
 * folders. The check gets a folder as text and the list of source files, and says no to whatever
 * is not a full path to a plain folder below a drive or share, or holds a source. Drive Q appears
 * only in texts given to the check, so nothing is deleted there.
 */
#include "backup/copy/delete_folder.h"

#include "foundation/text.h"
#include "simulator/support/files.h"

#include <gtest/gtest.h>

TEST(DeleteFolder, RefusesWhatIsNoPlainFolderOrHoldsASource)
{
    const TempFolder root;
    const std::string source = root / "Recorded Clips\\Cam01\\clip.avi";
    WriteWholeFile(source, "evidence");
    FileList sources;
    SafeStrCpy(sources.AddNew()->path, source);
    char shortName[MAX_PATH] = {};
    // The 8.3 name spells the same folder differently, so comparing texts alone would miss the
    // source in it. The call looks the folder up on the disk, so the clip has to be written first.
    ASSERT_TRUE(GetShortPathNameA((root / "Recorded Clips").c_str(), shortName, sizeof shortName));

    const std::string refused[] = {"",
                                   "Backup\\",
                                   "\\Backup",
                                   "Q:Backup",
                                   "Q:",
                                   "Q:\\",
                                   "Q:\\Backup\\..",
                                   "Q:\\Back*",
                                   "Q:\\Backup?\\",
                                   "\\\\server",
                                   "\\\\server\\share\\",
                                   "//server/share",
                                   "\\\\.\\Q:\\",
                                   root.Path(),
                                   root / "RECORDED CLIPS\\cam01\\",
                                   root / "Other\\..\\Recorded Clips.",
                                   shortName};
    for (const std::string& folder : refused)
        EXPECT_FALSE(MayDeleteFolder(folder, sources)) << folder;

    // "Recorded" is only the beginning of the name "Recorded Clips", not a folder above the clip,
    // and "Backup" would lie beside the clip.
    const std::string allowed[] = {"Q:\\Backup\\", "\\\\server\\share\\Backup", root / "Recorded",
                                   root / "Recorded Clips\\Cam01\\Backup"};
    for (const std::string& folder : allowed)
        EXPECT_TRUE(MayDeleteFolder(folder, sources)) << folder;
}

TEST(DeleteFolder, TakesAFolderWithAllInItButNeverAFile)
{
    const TempFolder root;
    WriteWholeFile(root / "Backup\\Cam01\\clip.avi", "copy");
    WriteWholeFile(root / "Notes", "a file");

    // A folder that is not there counts as deleted. "Notes" is a file: the call succeeds but must
    // leave it.
    for (const char* name : {"Backup\\", "Missing\\", "Notes\\"})
        EXPECT_TRUE(ShellDeleteFolder(nullptr, root / name)) << name;
    EXPECT_FALSE(PathExists(root / "Backup"));
    EXPECT_EQ(FilesBelow(root.Path()), std::vector<std::string>{"Notes"});
}
