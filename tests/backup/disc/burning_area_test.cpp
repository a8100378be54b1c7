#include "backup/disc/burning_area.h"

#include "tests/backup/disc/with_discs.h"

namespace
{
using BurningArea = WithDiscs;

TEST_F(BurningArea, IsTheShellsFolderOrNothingAtAll)
{
    EXPECT_EQ(GetCDBurnAreaFolder(nullptr), discs->BurningArea());

    // Staging would otherwise go to the root of the current drive.
    discs->hasBurningArea = false;
    EXPECT_EQ(GetCDBurnAreaFolder(nullptr), "");
}
} // namespace
