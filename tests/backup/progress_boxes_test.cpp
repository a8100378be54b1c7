// The two boxes that other dialogs show while their workers run. Only their owner ends them.
#include "backup/main/percent_dialog.h"
#include "backup/selection/connecting_dialog.h"
#include "resources/resource.h"
#include "simulator/driver/driver.h"

#include <gtest/gtest.h>

namespace
{
/// Neither key closes the box.
void PressEnterAndEscape(const driver::Window& box)
{
    for (const UINT key : {VK_RETURN, VK_ESCAPE})
    {
        box.Press(key);
        box.Settle();
        EXPECT_TRUE(box.IsOpen()) << key;
    }
}
} // namespace

TEST(ProgressBoxes, ThePercentBoxShowsItsShareAndEndsOnlyWhenItIsClosed)
{
    const driver::UiThread ui;
    KL_PercentDlg box(ui.Window().Handle(), nullptr, "Preparing", 200);
    box.SetPos(50);
    const auto run = ui.Start([&] { return box.DoModal(); });
    const driver::Window window = driver::WaitForWindowWith(IDC_PROGRESS);
    EXPECT_EQ(window[IDC_PROGRESS].Send(PBM_GETPOS), 0);

    ui.Run([&] { box.SetPos(50); });
    EXPECT_EQ(window[IDC_PROGRESS].Text(), "Preparing 25 %");
    PressEnterAndEscape(window);
    window.Send(WM_CLOSE);
    EXPECT_EQ(run.Result(), IDCANCEL);
}

TEST(ProgressBoxes, TheConnectingBoxPlaysAndEndsOnlyWhenItsOwnerSaysSo)
{
    const driver::UiThread ui;
    KL_ConnectingDlg box(ui.Window().Handle(), nullptr);
    box.SetPos(3);
    const auto run = ui.Start([&] { return box.DoModal(4); });
    const driver::Window window = driver::WaitForWindowWith(IDC_CONNECTING_ANIMATION);
    EXPECT_EQ(window[IDC_PROGRESS].Send(PBM_GETPOS), 0);

    ui.Run([&] { box.SetPos(3); });
    EXPECT_EQ(window[IDC_PROGRESS].Text(), "75 %");
    PressEnterAndEscape(window);
    ui.Run([&] { box.EndDialog(IDOK); });
    EXPECT_EQ(run.Result(), IDOK);
}
