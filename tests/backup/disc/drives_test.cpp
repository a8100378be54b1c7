/*
 * Sets up simulated drives and checks what the backup makes of them: the lists of hard disks and
 * optical drives, the kind, capacity and text of a drive, the entries of the combo box, and
 * whether a selection fits on a disc. The drives live in the fixture's disc world, so a test
 * changes them there and then lists or refreshes again to see the effect. The capacity test is
 * plain arithmetic and needs no drives.
 */
#include "backup/disc/drives.h"

#include "backup/disc/capacity.h"
#include "backup/disc/drive_description.h"
#include "backup/disc/optical_drives.h"
#include "backup/disc/recorder_detection.h"
#include "foundation/folders.h"
#include "tests/backup/disc/with_discs.h"

namespace
{
using Drives = WithDiscs;
using enum DeviceKind;
using sim::SimulatedDrive;

TEST_F(Drives, SortsTheMachinesDrivesAndLeavesFloppiesOut)
{
    // The two differ only in their letter. B is a floppy's letter, so R alone may be listed.
    discs->drives = {{.letter = 'B'}, {.letter = 'R'}};
    // Starts with an empty record, which the listing has to replace, as the first entry is
    // expected to be drive C.
    DeviceList hardDisks{KL_DeviceRecord()};
    DeviceList optical;

    GetDevices(nullptr, &hardDisks, &optical);

    ASSERT_EQ(optical.GetCount(), 1);
    EXPECT_EQ(optical.GetFirst()->root, "R:\\");
    EXPECT_EQ(optical.GetFirst()->deviceName, "\\Device\\CdRomR");
    EXPECT_EQ(hardDisks.GetFirst()->deviceName, "C:\\");
    EXPECT_THAT(hardDisks, testing::Each(testing::Field(&KL_DeviceRecord::root, testing::Ne("R:\\"))));
}

TEST_F(Drives, KindsCapacitiesAndTexts)
{
    constexpr auto kEmpty = sim::DiscState::Absent;
    constexpr DWORD kCDDevice = FILE_DEVICE_CD_ROM;
    // Where the disc decides, the capacity is its sectors times 2048 bytes: 2'621'440 sectors make
    // 5 GB and 512 make 1 MB. Without a disc the kind has a fixed capacity, such as 650 MB for a
    // CD.
    const struct
    {
        SimulatedDrive drive;
        const char* text; ///< null: not usable
        // An unusable drive is expected to show this kind, no capacity and no handle.
        DeviceKind kind = LocalDisk;
        uint64_t capacity = 0;
        // True where the SDK does not know the drive but the burner object does. The record then
        // still has a handle once the drive has been described.
        bool keepsHandle = false;
    } cases[] = {
        // The SDK's media mask decides, whatever the name and the disc say.
        {{.product = "A", .mediaMask = 0x200001}, "R:\\ [ A : 20.95 GB ]", BD, 22'500'000'000},
        {{.product = "A", .mediaMask = 0x1000000}, "R:\\ [ A : 20.95 GB ]", BD, 22'500'000'000},
        {{.product = "A BD", .mediaMask = 0x40004}, "R:\\ [ A BD : 9.00 GB ]", DVD, 9'663'676'416},
        {{.product = "A", .mediaMask = 0x11}, "R:\\ [ A : 4.70 GB ]", DVD, 5'046'586'572},
        {{.product = "A", .mediaMask = 0x1}, "R:\\ [ A : 650 MB ]", CD, 681'574'400},
        {{.product = "A", .mediaMask = 0x2}, "R:\\ [ A : 0 MB ]", UnknownMedium, 0},
        {{.deviceType = kCDDevice, .product = "A", .mediaMask = 0x2}, "R:\\ [ A : 650 MB ]", CD, 681'574'400},
        // Without the SDK the name decides the kind, and the disc the capacity.
        {{.product = "A", .forSdk = false, .sectors = 2'621'440}, "R:\\ [ A : 5.00 GB ]", DVD, 5ULL << 30, true},
        {{.product = "A COMBO", .forSdk = false, .sectors = 51'200}, "R:\\ [ A COMBO : 100 MB ]", CD, 100 << 20, true},
        {{.product = "A CD-RW", .forSdk = false, .disc = kEmpty}, "R:\\ [ A CD-RW : 650 MB ]", CD, 681'574'400, true},
        {{.product = "A BD-RE", .forSdk = false, .disc = kEmpty},
         "R:\\ [ A BD-RE : 20.95 GB ]",
         BD,
         22'500'000'000,
         true},
        {{.product = "", .forSdk = false, .forBurnerObject = false, .disc = kEmpty},
         "R:\\ [ DVD Device : 4.70 GB ]",
         DVD,
         5'046'586'572},
        {{.deviceType = kCDDevice, .product = "", .forSdk = false, .forBurnerObject = false, .sectors = 512},
         "R:\\ [ CD Device : 1 MB ]",
         CD,
         1 << 20},
        {{.forSdk = false, .forBurnerObject = false, .forQueryObject = false}, nullptr},
        {{.deviceType = FILE_DEVICE_DISK}, nullptr},
        {{.deviceType = 0}, nullptr},
    };

    StartSdk();
    const UniqueDiscBurner burner = ImapiDll_CreateBurner();
    DeviceList drives;
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        discs->drives = {expected.drive};
        // Asked anew in each case, since the drive has just been exchanged.
        const auto neroDrives = CallNeroGetAvailableDrivesEx();
        // The list is reused, so its first record has to be the new drive and not the one of the
        // case before.
        GetDevices(burner.get(), nullptr, &drives);
        KL_DeviceRecord& drive = *drives.GetFirst();

        const auto text = DescribeOpticalDrive(drive, burner.get(), neroDrives.Get(), nullptr);

        // Null equals only null here, so an empty text would not pass for an unusable drive.
        EXPECT_STREQ(text ? text->c_str() : nullptr, expected.text);
        EXPECT_EQ(drive.kind, expected.kind);
        EXPECT_EQ(drive.capacity, expected.capacity);
        EXPECT_EQ(drive.handle != 0, expected.keepsHandle);
    }
    ReleaseDeviceList(burner.get(), drives);
}

// Runs the drive list against a real combo box that has no parent window. The box is declared
// before the drives because they are built on it and it has to outlive them.
class DriveCombo : public WithDiscs
{
protected:
    DriveCombo() { combo.Attach(CreateWindowExA(0, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, 0, 0, 99, 99, {}, {}, {}, {})); }

    void TearDown() override
    {
        // Closed while the box still has its window, and before the base fixture's own TearDown.
        drives.Close();
        combo.DestroyWindow();
        WithDiscs::TearDown();
    }

    /// "" for none.
    static std::string RootOf(const KL_DeviceRecord* drive) { return drive ? drive->root : ""; }

    ComboBox combo;
    OpticalDrives drives{combo};
};

TEST_F(DriveCombo, AnEntrySelectsItsOwnDriveAndKeepsItThroughARefresh)
{
    // The program now seems to run from drive R, which is then not offered. The small letter shows
    // that case does not matter. The folder is a global, so it is put back however the test ends.
    const std::string moduleFolder = std::exchange(g_ModuleFolder, "r:\\Player\\");
    const ScopeExit restore([&] { g_ModuleFolder = moduleFolder; });
    // T is no optical drive yet and R is left out, so U and V remain, with U selected.
    discs->drives = {{.letter = 'R'}, {.letter = 'T', .deviceType = 0}, {.letter = 'U'}, {.letter = 'V'}};
    drives.Open();

    drives.Refresh(nullptr);
    EXPECT_EQ(combo.Count(), 2);
    EXPECT_EQ(RootOf(drives.Selected()), "U:\\");

    // T now comes in before U and moves it from index 0 to 1. The selection has to follow the
    // drive, not the index.
    discs->Drive('T')->deviceType = FILE_DEVICE_DVD;
    drives.Refresh(nullptr);
    EXPECT_EQ(combo.Selection(), 1);
    EXPECT_EQ(RootOf(drives.Selected()), "U:\\");

    // Selects V and then takes it away. The selection falls to U, not to T at the top of the list.
    combo.Select(2);
    discs->drives.pop_back();
    drives.Refresh(nullptr);
    EXPECT_EQ(RootOf(drives.Selected()), "U:\\");

    discs->drives.clear();
    drives.Refresh(nullptr);
    EXPECT_EQ(RootOf(drives.Selected()), "");
}

TEST_F(DriveCombo, TheSystemsRecorderBurnsOrElseTheFirstBDDrive)
{
    discs->drives = {{.letter = 'R', .forSystem = false},
                     {.letter = 'T', .product = "A BD-RE", .forSystem = false},
                     {.letter = 'U'}};
    drives.Open();
    drives.Refresh(nullptr);
    EXPECT_EQ(RootOf(drives.OSBurningDrive()), "U:\\");

    // No refresh follows, so the system's recorder is looked up at the call and not remembered. T
    // is chosen over R, which comes first, because its name makes it a BD drive.
    discs->Drive('U')->forSystem = false;
    EXPECT_TRUE(drives.IsOSBurningAvailable());
    EXPECT_EQ(RootOf(drives.OSBurningDrive()), "T:\\");

    // T no longer counts once the burner object does not know it, and neither R nor U is a BD
    // drive, so nothing is left to fall back on.
    discs->Drive('T')->forBurnerObject = false;
    drives.Refresh(nullptr);
    EXPECT_FALSE(drives.IsOSBurningAvailable());
    EXPECT_EQ(RootOf(drives.OSBurningDrive()), "");
}

TEST(Capacity, ColorsTheGaugeAndKeepsRoomToSpare)
{
    constexpr COLORREF kRed = RGB(255, 50, 50);
    constexpr COLORREF kOrange = RGB(255, 150, 50);
    constexpr COLORREF kYellow = RGB(230, 177, 15);
    constexpr COLORREF kBlue = RGB(105, 165, 245);
    constexpr int64_t kDisc = 20'000'000'000;
    // Percentages are rounded down: 17'999'999'999 of 20'000'000'000 bytes are 89, just short of
    // yellow at 90. Orange begins at 95 and red at 100, where the percentage stops. A start needs
    // more than 10'485'760 bytes (10 MB) free: one byte more will do, exactly that many will not.
    // A capacity of 0 counts as full instead of dividing by zero.
    const struct
    {
        int64_t used;
        int64_t capacity;
        int percent;
        COLORREF color;
        bool startsWithContent;
        // With false as the argument, a start is also refused below 90 percent.
        bool startsWithout;
    } cases[] = {
        {17'999'999'999, kDisc, 89, kBlue, true, false},
        {18'000'000'000, kDisc, 90, kYellow, true, true},
        {19'000'000'000, kDisc, 95, kOrange, true, true},
        {kDisc - 10'485'761, kDisc, 99, kOrange, true, true},
        {kDisc - 10'485'760, kDisc, 99, kOrange, false, false},
        {3 * kDisc, kDisc, 100, kRed, false, false},
        {0, 0, 100, kRed, false, false},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.used);
        const CapacityUse use = CapacityUse::Measure(expected.used, expected.capacity);
        EXPECT_EQ(use.percent, expected.percent);
        EXPECT_EQ(use.freeBytes, expected.capacity - expected.used);
        EXPECT_EQ(use.Color(), expected.color);
        EXPECT_EQ(use.AllowsStart(true), expected.startsWithContent);
        EXPECT_EQ(use.AllowsStart(false), expected.startsWithout);
        // The second argument lifts the limits, even for a disc that is three times overfull.
        EXPECT_TRUE(use.AllowsStart(true, true));
    }

    constexpr uint64_t kMB = 1 << 20;
    // The shortfall is 2^63 bytes and 8 MB, more than an int64_t can hold. Wrapped around, it
    // would become a huge positive room and allow the start, so it stops at -INT64_MAX.
    const CapacityUse overflowing = CapacityUse::Measure((uint64_t{1} << 63) + 16 * kMB, 8 * kMB);
    EXPECT_EQ(std::pair(overflowing.percent, overflowing.freeBytes), std::pair(100, -INT64_MAX));
    EXPECT_FALSE(overflowing.AllowsStart(true));
    // Multiplying the used bytes by 100 would overflow 64 bits here. The result still has to be
    // 99, not 100, with one byte free.
    const CapacityUse vast = CapacityUse::Measure(UINT64_MAX - 1, UINT64_MAX);
    EXPECT_EQ(std::pair(vast.percent, vast.freeBytes), std::pair(99, int64_t{1}));
    // UINT64_MAX bytes are free, which is clipped to the largest signed value.
    EXPECT_EQ(CapacityUse::Measure(0, UINT64_MAX).freeBytes, INT64_MAX);
}
} // namespace
