// The endings of a local deletion that no button leads to.
#include "deletion/dialogs/deleting_dialog.h"
#include "deletion/notices.h"
#include "host/shared_state.h"
#include "simulator/driver/driver.h"
#include "simulator/recorder/simulation.h"

#include <gmock/gmock.h>

namespace
{
TEST(DeletingDialog, AnEmptyListStillEndsWhatItAnnounced)
{
    const driver::UiThread ui;
    const WindowRef host(ui.Window().Handle());
    const KL_NetDeleteInfo nothing;
    LocalDeletion deletion(nothing);

    ui.Run([&] { KL_DeletingDlg(deletion, host, host.Handle(), nullptr).DoModal(); });
    EXPECT_THAT(ui.Window().MessageIds(), testing::ElementsAre(kDeletionStartedMessage.id, kEntriesRemovedMessage.id));
}

TEST(DeletingDialog, AHostThatQuitsHalfWayLeavesDiskAndDatabaseInAgreement)
{
    sim::Simulation system;
    sim::Recorder& local = system.Local();
    CameraRecordings found;
    for (KL_SystemTime start = sim::At("2021-04-09 10:00"); start.wHour < 13; start.Add_Minute(1))
        found.video.Add(local.Record(local.Add({.start = start})));
    const std::string firstToGo(found.video.GetLast()->Path());
    g_VideoDatabases = {local.Video(1)};
    KL_NetDeleteInfo info;
    info.cameras = {{0, std::make_shared<CameraRecordings>(found)}};
    LocalDeletion deletion(info);

    const driver::UiThread ui;
    const auto run = ui.Start([&] { return KL_DeletingDlg(deletion, {}, ui.Window().Handle(), nullptr).DoModal(); });
    ASSERT_TRUE(WaitUntil([&] { return !PathExists(firstToGo); }));
    PostThreadMessageA(ui.Id(), WM_QUIT, 0, 0);
    run.Result();

    EXPECT_EQ(local.ClipsInDatabase(), local.ClipsOnDisk());
}
} // namespace
