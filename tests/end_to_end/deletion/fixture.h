// What the deletion's end-to-end tests share: a morning's recordings, and the steps that a user takes.
#pragma once

#include "resources/resource.h"
#include "tests/end_to_end/end_to_end.h"

class Deletion : public EndToEnd
{
protected:
    using Texts = std::vector<std::string>;

    // The numbers that a host's window knows.
    static constexpr UINT kEnterPressed = 4044;
    static constexpr UINT kNothingToSearch = 4094;
    static constexpr UINT kSearchFinished = 4104;
    static constexpr UINT kDeletion = 4114;
    static constexpr UINT kStarted = 4124;
    static constexpr UINT kEntriesRemoved = 4134;

    static constexpr int kFilesColumn = 1;
    static constexpr int kRecordsVersion = 3;

    /// "10:05" on the day of all recordings.
    static KL_SystemTime At(const std::string& time) { return sim::At("2021-04-09 " + time); }
    static MediaSpan TenToEleven() { return {At("10:00"), At("11:00")}; }

    /// Delete command 4, with the callback.
    driver::RunningCall StartSpan(const MediaSpan& span = TenToEleven())
    {
        return Start(DeleteCommand::DeleteSpanEx,
                     DeleteSpanExData{.callbackVersion = kRecordsVersion, .host = &callback, .span = span});
    }

    /// Once its search has ended with something to delete.
    static driver::Window ReadyDialog()
    {
        const driver::Window dialog = driver::WaitForWindow("Delete");
        dialog[IDOK].WaitUntilUsable();
        return dialog;
    }

    static void Confirm(const driver::Window& dialog)
    {
        dialog[IDOK].Click();
        EXPECT_EQ(driver::AnswerBox(IDYES).text, "The selected files can't be restored.");
    }

    static void AcknowledgeSuccess() { EXPECT_EQ(driver::AnswerBox().text, "The files are deleted."); }

    /// Closes the report, and returns its tree.
    static Texts AcknowledgeReport(size_t deleted, size_t failed)
    {
        const driver::Window report = driver::WaitForWindow("Log deletion report");
        EXPECT_EQ(report[IDC_DELETED_COUNT].Text(), std::to_string(deleted));
        EXPECT_EQ(report[IDC_FAILED_COUNT].Text(), std::to_string(failed));
        Texts tree = driver::Tree(report[IDC_FAILED_TREE]).Items();
        report[IDOK].Click();
        return tree;
    }

    /// The number and wParam of what the host's window was told, apart from the ends of searches.
    std::vector<std::pair<UINT, WPARAM>> Notices() const
    {
        std::vector<std::pair<UINT, WPARAM>> notices;
        for (const driver::WindowMessage& message : ui.Window().Messages())
            if (message.id != kSearchFinished)
                notices.emplace_back(message.id, message.wParam);
        return notices;
    }

    /// On the disk and in the database alike.
    static void ExpectLeft(const sim::Recorder& recorder, const std::vector<sim::Recording>& left)
    {
        EXPECT_EQ(recorder.ClipsOnDisk(), sim::RelativePaths(left));
        EXPECT_EQ(recorder.ClipsInDatabase(), sim::RelativePaths(left));
    }
};
