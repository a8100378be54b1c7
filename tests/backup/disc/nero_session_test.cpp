/*
 * Starts and shuts down the burning SDK in different states of the simulated machine, and compares
 * its readiness, the loaded library and the recorded calls. The shutdown follows a failed start
 * too, and must leave neither the library nor anything outstanding.
 */
#include "foundation/records/nero_components.h"
#include "tests/backup/disc/with_discs.h"

namespace
{
using NeroSession = WithDiscs;
using Calls = std::vector<std::string>;

TEST_F(NeroSession, ComesUpOnlyWhenEverythingIsThereAndLeavesNothingBehind)
{
    const Calls setUp = {"NeroInit", "SetLanguage DEU", "SetNeroModule", "SetClientName KLBackup", "NeroClearErrors"};
    // Where the SDK was already initialised, setUp stays without NeroDone, as that session is not
    // this one's to end.
    Calls whole = setUp;
    whole.emplace_back("NeroDone");
    const Calls noSetUp = {"NeroInit", "NeroClearErrors", "NeroDone"};

    // Version 6601 is taken, while 6600 is refused before NeroInit. A missing callback handler
    // shows only after the set-up, so the calls are those of a whole session that never became
    // ready.
    const struct
    {
        void (*arrange)(sim::DiscWorld&);
        bool ready;
        Calls calls;
    } cases[] = {
        {[](sim::DiscWorld& world) { world.sdkVersion = 6601; }, true, whole},
        {[](sim::DiscWorld& world) { world.sdkInitResult = NeroInitResult::AlreadyInitialised; }, true, setUp},
        {[](sim::DiscWorld& world) { world.sdkInstalled = false; }, false, {}},
        {[](sim::DiscWorld& world) { world.sdkVersion = 6600; }, false, {"NeroClearErrors"}},
        {[](sim::DiscWorld& world) { world.sdkInitResult = NeroInitResult{1}; }, false, noSetUp},
        {[](sim::DiscWorld& world) { world.sdkInitCrashes = true; }, false, noSetUp},
        {[](sim::DiscWorld& world) { world.missingClasses = {INeroClientSetup::kClass}; }, false, noSetUp},
        {[](sim::DiscWorld& world) { world.missingClasses = {INeroCallbackHandler::kClass}; }, false, whole},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        *sim::HostDiscWorld().Lock() = {};
        expected.arrange(*sim::HostDiscWorld().Lock());

        StartSdk();
        EXPECT_EQ(IsNeroReady(), expected.ready);
        // A failed start has to unload the library by itself, before the shutdown.
        EXPECT_EQ(GetModuleHandleA("NeroAPI.dll") != nullptr, expected.ready);

        NeroShutdown();
        EXPECT_FALSE(IsNeroReady());
        EXPECT_EQ(GetModuleHandleA("NeroAPI.dll"), nullptr);
        // Read after the shutdown, so that NeroDone is among the calls.
        EXPECT_EQ(discs.Calls(), expected.calls);
        EXPECT_EQ(discs->outstanding, 0);
    }
}
} // namespace
