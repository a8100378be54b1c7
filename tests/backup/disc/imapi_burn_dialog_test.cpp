/*
 * Burns a small folder through the dialog onto a simulated disc, with the dialog on a UI thread
 * and the test acting as the user. Flags in the disc world hold a burn or make it fail at a chosen
 * point, and they are set before OK is clicked, since the burn starts there. A call's Result comes
 * once the dialog has closed, so a test first has to click, answer or cancel its way out.
 */
#include "backup/disc/imapi_burn_dialog.h"

#include "foundation/system_time.h"
#include "resources/resource.h"
#include "simulator/driver/driver.h"
#include "tests/backup/disc/with_discs.h"

namespace
{
using sim::BurnFault;

class ImapiBurnDialog : public WithDiscs
{
protected:
    ImapiBurnDialog() { WriteWholeFile(folder / "a.avi", "clip"); }

    // Opens the dialog and returns once its window is there, while the dialog runs on until the
    // returned call ends. The burner is created inside the call, on the thread that uses it.
    driver::RunningCall Start()
    {
        auto call = ui.Start([this] {
            const UniqueDiscBurner burner = ImapiDll_CreateBurner();
            return KL_IMAPI2BurnDlg(ui.Window().Handle(), nullptr).DoModal(*burner, discs.Letter(), folder.Path());
        });
        dialog = driver::WaitForWindow("CD Burning");
        return call;
    }

    TempFolder folder;
    driver::UiThread ui;
    driver::Window dialog;
};

TEST_F(ImapiBurnDialog, ShowsTrueProgressInEveryBurn)
{
    // The second round shows that nothing of the first burn's progress is left over.
    for (int burn = 0; burn < 2; ++burn)
    {
        discs->InsertBlankDisc(discs.Letter());
        // Holds the burn half way: 02 : 05 left of 04 : 10, and the bar at half its range.
        discs->holdBurn = true;
        const auto call = Start();
        EXPECT_EQ(dialog[IDC_VOLUME_NAME].Text(), "ZAVI_" + KL_SystemTime::Now().Get_Format_String("YMD"));
        dialog[IDC_VOLUME_NAME].Type("");
        EXPECT_FALSE(dialog[IDOK].IsEnabled());
        // A disc's label takes 32 characters, so 8 of these 40 are dropped.
        dialog[IDC_VOLUME_NAME].Type(std::string(40, 'L'));
        dialog[IDOK].Click();

        // Once this text is there the burn has reached its halt. Settling comes next, so that the
        // other fields are not read in the middle of an update.
        dialog[IDC_TIME_LEFT].WaitForText("02 : 05");
        dialog.Settle();
        EXPECT_EQ(dialog[IDC_ESTIMATED_TIME].Text(), "04 : 10");
        EXPECT_EQ(dialog[IDC_BURN_STATUS].Text(), "Optimizing laser intensity...");
        EXPECT_EQ(dialog[IDC_BUFFER_STATUS].Text(), "Buffer: 75%");
        EXPECT_EQ(dialog[IDC_BURN_PROGRESS].Send(PBM_GETPOS) * 2, dialog[IDC_BURN_PROGRESS].Send(PBM_GETRANGE));
        EXPECT_FALSE(dialog[IDOK].IsEnabled());

        discs->holdBurn = false;
        const driver::Box box = driver::WaitForBox();
        EXPECT_EQ(box.caption, "Congratulation");
        EXPECT_EQ(dialog[IDC_BUFFER_STATUS].Text(), "Buffer Empty");
        box.Answer();
        EXPECT_EQ(call.Result(), IDOK);
        EXPECT_EQ(discs->Drive(discs.Letter())->label, std::string(32, 'L'));
    }
    // One call for each burn that succeeded; failed ones make none.
    EXPECT_THAT(discs.Calls(), testing::ElementsAre("NotifyBurnDone", "NotifyBurnDone"));
}

TEST_F(ImapiBurnDialog, AnErrorIsAFailureAlsoAfterTheLastStage)
{
    // An error after the last stage must not pass for success, though the progress has by then run
    // to its end.
    for (const BurnFault fault : {BurnFault::HalfWay, BurnFault::AfterLastStage})
    {
        discs->InsertBlankDisc(discs.Letter());
        discs->fault = fault;
        const auto call = Start();
        dialog[IDOK].Click();
        EXPECT_EQ(driver::AnswerBox().text, "Fail !");
        EXPECT_EQ(call.Result(), IDCANCEL);
    }
    EXPECT_THAT(discs.Calls(), testing::IsEmpty());
}

TEST_F(ImapiBurnDialog, WithoutTheLastStageOnlyCancelIsLeft)
{
    // The burn never gets beyond finalizing, so Cancel has to work there, or the dialog could not
    // be left.
    discs->fault = BurnFault::NoLastStage;
    const auto call = Start();
    dialog[IDOK].Click();
    dialog[IDC_BURN_STATUS].WaitForText("Finalizing writing...");
    dialog[IDCANCEL].Click();
    EXPECT_EQ(call.Result(), IDCANCEL);
}

TEST_F(ImapiBurnDialog, NeitherEscapeNorTheCloseBoxBreaksOffTheFinalizing)
{
    discs->InsertBlankDisc(discs.Letter());
    discs->holdFinalizing = true;
    const auto call = Start();
    dialog[IDOK].Click();
    dialog[IDC_BURN_STATUS].WaitForText("Finalizing writing...");
    dialog.Settle();
    ASSERT_FALSE(dialog[IDCANCEL].IsEnabled());
    // Escape and the close box reach a dialog as these messages, which a disabled Cancel button
    // does not hold back. The dialog has to ignore them itself.
    dialog.Send(WM_COMMAND, IDCANCEL);
    dialog.Send(WM_SYSCOMMAND, SC_CLOSE);
    dialog.Settle();
    EXPECT_TRUE(dialog.IsVisible());

    discs->holdFinalizing = false;
    EXPECT_EQ(driver::AnswerBox().caption, "Congratulation");
    EXPECT_EQ(call.Result(), IDOK);
}

TEST_F(ImapiBurnDialog, CancelStopsTheBurnWithoutABox)
{
    discs->holdBurn = true;
    const auto call = Start();
    dialog[IDOK].Click();
    dialog[IDC_TIME_LEFT].WaitForText("02 : 05");
    dialog[IDCANCEL].Click();
    // No box is answered before this, so one that came up would keep the call from ending.
    EXPECT_EQ(call.Result(), IDCANCEL);
    EXPECT_THAT(FilesBelow(discs.DiscFolder()), testing::IsEmpty());
}
} // namespace
