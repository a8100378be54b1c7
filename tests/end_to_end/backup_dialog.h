// What the tests of the Backup dialog share. Its hard-disk path starts out as the target folder.
#pragma once

#include "tests/end_to_end/time_selection.h"

class Backup : public TimeSelection
{
protected:
    using Recordings = std::vector<sim::Recording>;

    static constexpr const char* kFolderName = "Evidence";
    /// What the dialog's worker posts when the drives are to be looked for anew.
    static constexpr UINT kRefreshDrives = 0x703;

    /// For the modes that open no time selection by themselves.
    template <typename Block>
    driver::RunningCall OpenBackup(BackupCommand id, Block block)
    {
        driver::RunningCall command = Start(id, std::move(block));
        backup = driver::WaitForWindowWith(IDC_TIME_FRAME_TREE);
        return command;
    }

    driver::RunningCall OpenEmpty()
    {
        return OpenBackup(BackupCommand::DoModalAdvanced, BackupAdvancedData{.host = &callback, .callbackVersion = 3});
    }

    /// With a frame of all that was recorded in the hour, and these boxes of the advanced settings ticked.
    driver::RunningCall OpenWithHour(std::initializer_list<int> boxes = {})
    {
        driver::RunningCall command = Open();
        if (boxes.size() > 0)
            Toggle(boxes);
        Confirm();
        return command;
    }

    /// Starts a backup to the hard disk.
    void ClickOK(const std::string& name = kFolderName) const
    {
        backup[IDC_USE_HARD_DISK].SetChecked();
        backup[IDC_FOLDER_NAME].Type(name);
        backup[IDOK].Click();
    }

    void ExpectSuccess(const driver::RunningCall& command) const
    {
        EXPECT_EQ(driver::AnswerBox().text, "Backup items are stored at " + folder + ".");
        EXPECT_EQ(command.Result(), 1);
    }

    /// The folder holds these recordings, byte for byte, these other files, and nothing else.
    static void ExpectSaved(const std::string& where, const Recordings& recordings, std::vector<std::string> files = {})
    {
        for (const sim::Recording& recording : recordings)
        {
            EXPECT_TRUE(SameContents(recording.file, where + recording.relativePath));
            files.push_back(recording.relativePath);
        }
        std::vector<testing::Matcher<std::string>> expected(files.size());
        std::ranges::transform(files, expected.begin(),
                               [](const std::string& file) { return testing::StrCaseEq(file); });
        EXPECT_THAT(FilesBelow(where), testing::UnorderedElementsAreArray(expected));
    }

    driver::Tree Tree() const { return driver::Tree(backup[IDC_TIME_FRAME_TREE]); }

    std::string folder = target / kFolderName + "\\";
};
