// What the tests of the two copy commands share.
#pragma once

#include "resources/resource.h"
#include "tests/end_to_end/end_to_end.h"

class Copy : public EndToEnd
{
protected:
    static constexpr uint64_t kClipSize = 100'000;

    static sim::Recording AddClip(sim::Recorder& recorder, int minute, uint64_t size = kClipSize)
    {
        return recorder.Add({.start = sim::At("2021-04-09 10:" + std::to_string(10 + minute)), .size = size});
    }

    /// Adds clips to a recorder and to the records of the next command.
    std::vector<sim::Recording> ChooseClips(sim::Recorder& recorder, int count)
    {
        std::vector<sim::Recording> clips;
        for (int i = 0; i < count; ++i)
        {
            clips.push_back(AddClip(recorder, static_cast<int>(records.size())));
            records.push_back(recorder.Record(clips.back()));
        }
        return clips;
    }

    driver::RunningCall StartCopy(bool checkFolder = false)
    {
        return Start(BackupCommand::CopyDialog, BackupCopyData{.count = static_cast<int>(records.size()),
                                                               .targetFolder = folder.c_str(),
                                                               .records = records.data(),
                                                               .checkFolder = checkFolder});
    }

    /// The dialog is in `hidden.dialog` from then on.
    void StartHiddenCopy()
    {
        hidden = {.count = static_cast<int>(records.size()),
                  .targetFolder = folder.c_str(),
                  .records = records.data(),
                  .host = &callback};
        ASSERT_EQ(Give(Backup2Command::CopyDialogModeless, hidden), 1);
    }

    /// On the host's thread.
    void FreeHiddenCopy() { Dll().KelBackup_FreeObject(BackupObjectType::CopyDialog, &hidden.dialog); }
    HWND HiddenWindow() const { return static_cast<const WindowObject*>(hidden.dialog)->handle; }

    void WaitForBackupDone() const
    {
        driver::Await("the end of the backup", [&] { return !callback.Calls("OnBackupDone").empty(); });
    }

    /// Declines the fail log.
    static void ExpectFailedFiles(int count)
    {
        EXPECT_THAT(driver::AnswerBox(IDNO).text, testing::StartsWith("There are " + std::to_string(count) + " files"));
    }

    /// None of them was a download, so there is no fail log to offer: the box only tells their number.
    static void ExpectFailedCopies(int count)
    {
        const driver::Box box = driver::WaitForBox();
        EXPECT_EQ(box.caption + ": " + box.text,
                  "Warning: There are " + std::to_string(count) + " files couldn't be backup. ");
        EXPECT_THAT(box.buttons, testing::ElementsAre(IDOK));
        box.Answer(box.buttons.back());
    }

    void TearDown() override
    {
        if (hidden.dialog)
            ui.Run([this] { FreeHiddenCopy(); });
        system.EndTransfers();
        EndToEnd::TearDown();
    }

    std::string folder = target.Path();
    std::vector<KL_FileRecord> records;
    Backup2CopyData hidden;
};

/// A test that holds for both download routes.
class Download : public Copy, public testing::WithParamInterface<uint32_t>
{
protected:
    bool IsPushed() const { return GetParam() == sim::kPushingVersion; }

    sim::Recorder& remote = system.AddRecorder({.version = GetParam()});
};
