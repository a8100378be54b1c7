// A fixture for the disc code that is linked into the test program: simulated drives, and both stand-in libraries.
#pragma once

#include "backup/disc/nero_session.h"
#include "host/libraries/disc_interface.h"
#include "simulator/discs/simulated_discs.h"

#include <gmock/gmock.h>

class WithDiscs : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ImapiDll_Load());
        discs->calls.clear();
    }

    void TearDown() override
    {
        NeroShutdown();
        ImapiDll_Unload();
        EXPECT_EQ(discs->outstanding, 0);
    }

    static void StartSdk()
    {
        NeroStartup(nullptr);
        NeroSetupCom("DEU");
    }

    sim::SimulatedDiscs discs{GetModuleHandleA(nullptr)};
};
