// The fixture itself: a test that ran against the build's own folder, or heard no lines, would prove little.
#include "tests/end_to_end/end_to_end.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

TEST_F(EndToEnd, TheInstalledLibrariesAreLoadedAndServeTheTestsOwnSystem)
{
    local.Add({.camera = 2, .start = sim::At("2021-04-09 10:00")});
    Dll().UseCameras(local);

    for (const char* library : {"KLBackup.dll", "KLLQDServer.dll", "KlDBMan.dll", "KlImapi.dll"})
        EXPECT_NE(GetModuleHandleA((installation / library).c_str()), nullptr) << library;
    EXPECT_THAT(system.lifecycleCalls.Copy(),
                testing::ElementsAre("KLImapi_Initial", "KelDBMan_Initial", "KelLQSvr_Initial"));
    EXPECT_THAT(trace.Take(), Contains(AllOf(HasSubstr("Success"), HasSubstr(installation / "KlDBMan.dll"))));

    BackupFreeSpaceData space{.path = target.Path().c_str()};
    EXPECT_EQ(Give(BackupCommand::GetDiskFreeSpace, space), 1);
    EXPECT_GT(space.freeBytes, 0u);

    Unload();
    EXPECT_EQ(GetModuleHandleA("KLLQDServer.dll"), nullptr);
}
