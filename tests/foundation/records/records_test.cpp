#include "foundation/records/database_object.h"
#include "foundation/records/device_record.h"
#include "foundation/records/nero_components.h"
#include "foundation/text.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
/// An object as another compiler lays it out: a pointer to a plain table of thiscall functions.
struct ForeignObject
{
    ForeignObject() { table = slots.data(); }
    // The table pointer leads into the object's own slots, so a copy would go on using those of
    // its source.
    ForeignObject(const ForeignObject&) = delete;

    // The cast drops the signature, so nothing checks it: the function must be thiscall, take the
    // object as its first parameter and match the member declared for that slot.
    template <typename Function>
    void Set(size_t slot, Function* function)
    {
        slots[slot] = reinterpret_cast<void*>(function);
    }

    // The result is good for virtual calls alone; there are no data members or type information of
    // the interface behind it.
    template <typename Interface>
    Interface* As()
    {
        return reinterpret_cast<Interface*>(this);
    }

    // Has to stay the first member, because a virtual call takes the first word of the object as
    // the table's address.
    void** table;
    // Reaches up to slot 85, the highest one listed for the database. Slots that were not set stay
    // null.
    std::array<void*, 86> slots{};
};

/// GCC's pointer to a virtual member holds the slot's byte offset in the table, plus 1.
template <typename Member>
size_t SlotOf(Member member)
{
    // Takes the first word of the member pointer, which is wider than that. With 4-byte pointers
    // slot 6 is stored as 6 * 4 + 1 = 25, and (25 - 1) / 4 gives 6 again.
    uintptr_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return (offset - 1) / sizeof(void*);
}

TEST(Interfaces, TheDatabaseOperationsAreInTheirSlots)
{
    using D = KL_DatabaseObject;
    // The wanted slot stands first in each pair. Adding, removing or moving a virtual member
    // shifts those declared after it, and a caller would then reach the wrong function without any
    // compile error.
    const std::pair<size_t, size_t> slots[] = {
        {6, SlotOf(&D::Open_Database_File)},
        {16, SlotOf(&D::Open)},
        {18, SlotOf(&D::Close_Database)},
        {20, SlotOf(&D::Open_Day_Range)},
        {21, SlotOf(&D::Open_Day)},
        {23, SlotOf(&D::Get_Day_Range)},
        {27, SlotOf(&D::Set_Camera_Name)},
        {28, SlotOf(&D::Get_Camera_Name)},
        {30, SlotOf(&D::Get_Host_Name)},
        {32, SlotOf(&D::Get_Suffix_Name_Type150)},
        {34, SlotOf(&D::Get_Suffix_Name)},
        {35, SlotOf(&D::Mark_Files)},
        {40, SlotOf(&D::Delete_Records)},
        {43, SlotOf(&D::Get_Entry_Count)},
        {44, SlotOf(&D::Get_Entry)},
        {50, SlotOf(&D::Get_Prev_File)},
        {52, SlotOf(&D::Get_Next_File)},
        {54, SlotOf(&D::Get_First_File)},
        {57, SlotOf(&D::Get_Files_In_Span)},
        {60, SlotOf(&D::Count_Files_From)},
        {62, SlotOf(&D::Add_File_Record)},
        {65, SlotOf(&D::Is_Opened)},
        {70, SlotOf(&D::Is_Connected)},
        {72, SlotOf(&D::Get_Camera_Type)},
        {73, SlotOf(&D::Get_Camera_No)},
        {75, SlotOf(&D::Get_Net_Connection)},
        {78, SlotOf(&D::Get_Full_File_Name)},
        {79, SlotOf(&D::Get_File_Times_Video)},
        {80, SlotOf(&D::Get_File_Times_Other)},
        {84, SlotOf(&D::Free_File)},
        {85, SlotOf(&D::Free_Files)},
    };
    for (const auto& [wanted, actual] : slots)
        EXPECT_EQ(actual, wanted);
}

TEST(Interfaces, TheDiscOperationsAreInTheirSlots)
{
    using B = DiscBurnerObject;
    using Q = DiscQueryObject;
    // The two interfaces are similar but not interchangeable: GetCapacity is slot 4 of the burner
    // and slot 3 of the query object.
    EXPECT_EQ(
        (std::vector{SlotOf(&B::OpenDevice), SlotOf(&B::CloseDevice), SlotOf(&B::NotifyBurnDone),
                     SlotOf(&B::GetCapacity), SlotOf(&B::GetDescription), SlotOf(&B::Burn), SlotOf(&B::CancelBurn)}),
        (std::vector<size_t>{1, 2, 3, 4, 5, 8, 9}));
    EXPECT_EQ((std::vector{SlotOf(&Q::OpenDevice), SlotOf(&Q::GetCapacity), SlotOf(&Q::GetDescription),
                           SlotOf(&Q::BurnWithSystem), SlotOf(&Q::HasSystemRecorder), SlotOf(&Q::IsSystemRecorder)}),
              (std::vector<size_t>{1, 3, 4, 5, 6, 7}));
}

TEST(Interfaces, TheBurningComponentsOperationsAreInTheirSlots)
{
    // The pairs belong to several interfaces, so the same slot number comes up more than once.
    const std::pair<size_t, size_t> slots[] = {
        {3, SlotOf(&INeroClientSetup::SetNeroModule)},
        {4, SlotOf(&INeroClientSetup::SetLanguage)},
        {5, SlotOf(&INeroClientSetup::SetClientName)},
        {4, SlotOf(&INeroCallbackHandler::AnswerUserDialog)},
        {5, SlotOf(&INeroCallbackHandler::QueryAbort)},
        {3, SlotOf(&INeroBurnWindow::CreateProgressWindow)},
        {4, SlotOf(&INeroBurnWindow::DestroyProgressWindow)},
        {5, SlotOf(&INeroBurnWindow::PreTranslate)},
        {3, SlotOf(&INeroBurn::SetBurnOptions)},
        {7, SlotOf(&INeroBurn::SetElapsedText)},
        {9, SlotOf(&INeroBurn::BurnWriteCD)},
        {10, SlotOf(&INeroBurn::AbortBurn)},
        {11, SlotOf(&INeroBurn::IsFinished)},
        {3, SlotOf(&INeroErase::EraseDisc)},
    };
    for (const auto& [wanted, actual] : slots)
        EXPECT_EQ(actual, wanted);
}

// A free thiscall function receives the object as its first parameter, just as a virtual member
// receives its this pointer.
uint32_t __thiscall Connection(void*)
{
    return 42;
}

BOOL __thiscall FillPath(void*, KL_FileRecord* record)
{
    return SafeStrCpy(record->path, "D:\\a.avi");
}

// The mark left in the record tells which of the two time slots was called.
template <char kMark>
BOOL __thiscall MarkStart(void*, KL_FileRecord* record)
{
    record->start[0] = kMark;
    return TRUE;
}

TEST(FileRecord, AsksItsDatabaseThroughTheRawTable)
{
    ForeignObject database;
    database.Set(75, Connection);
    database.Set(78, FillPath);
    database.Set(79, MarkStart<'v'>);
    database.Set(80, MarkStart<'o'>);
    KL_FileRecord record;
    record.Set_Database(database.As<KL_DatabaseObject>());

    EXPECT_EQ(record.Get_Connection(), 42U);
    EXPECT_TRUE(record.Get_Full_File_Name());
    EXPECT_EQ(record.Path(), "D:\\a.avi");
    EXPECT_TRUE(record.Load_Times() && record.start[0] == 'v');
    // The kind selects the slot: 79 for the new record above, 80 once it is audio.
    record.kind = FileKind::Audio;
    EXPECT_TRUE(record.Load_Times() && record.start[0] == 'o');

    // A path that is already there is kept and the database is not asked, or "D:\\a.avi" would
    // come back.
    SafeStrCpy(record.path, "known");
    EXPECT_TRUE(record.Get_Full_File_Name());
    EXPECT_EQ(record.Path(), "known");
}

TEST(FileRecord, NeverTakesAConnectionForADatabase)
{
    KL_FileRecord record;
    EXPECT_EQ(record.Get_Connection(), 0U);
    record.Set_Connection(7);
    EXPECT_EQ(record.Get_Connection(), 7U);
    // A connection set directly must not be taken for a database pointer: calling through the
    // value 7 would crash.
    EXPECT_FALSE(record.Get_Database() || record.Get_Full_File_Name() || record.Load_Times());
}

TEST(FileRecord, ACopyHasAnExtraBufferOfItsOwn)
{
    KL_FileRecord source;
    // A length without a buffer: the copy must still have bytes that can be read, and they are
    // zero.
    source.extraLength = 2;
    EXPECT_EQ(KL_FileRecord(source).extra[1], 0);

    // Handed over to the record; the test itself does not free it.
    source.extra = new uint8_t[2]{5, 6};
    KL_FileRecord copy;
    copy = source;
    // Changed after the copy was made, so a shared buffer would show 0 below instead of 6.
    source.extra[1] = 0;
    const KL_FileRecord& same = copy;
    // Assigning a record to itself must not free the buffer before its bytes are copied.
    copy = same;
    EXPECT_EQ(copy.extra[1], 6);

    // The length decides, not the pointer: with length 0 the copy gets no buffer although the
    // source still has one.
    source.extraLength = 0;
    EXPECT_EQ(KL_FileRecord(source).extra, nullptr);
}

TEST(FileRecord, ListsGoByNameWithoutRegardToCase)
{
    FileList files;
    for (const char* name : {"c", "B", "a"})
        SafeStrCpy(files.AddNew()->name, name);
    // Gives a, B, c. By byte value "B" would come before "a" and stand at index 0.
    files.Sort();
    KL_FileRecord key;
    SafeStrCpy(key.name, "A");
    EXPECT_EQ(files.Find(key), 0);
    EXPECT_EQ(files.GetAt(1)->Name(), "B");
}

DiscHandle g_closedDevice = 0;

void __thiscall CloseDevice(void*, const DiscHandle* device)
{
    g_closedDevice = *device;
}

TEST(DeviceRecord, KeepsItsHandleInAGrowingListUntilTheBurnerClosesIt)
{
    DeviceList drives;
    drives.AddNew()->handle = 9;
    drives.GetFirst()->root = "E:\\";
    // Growing the list may move its records, and the handle has to move along with them.
    drives.Reserve(100);

    KL_DeviceRecord assigned;
    assigned = *drives.GetFirst();
    EXPECT_EQ(assigned.root, "E:\\");
    // A plain assignment leaves the handle out, so the device has one owner and is closed once.
    EXPECT_EQ(assigned.handle, 0U);

    ForeignObject burner;
    burner.Set(2, CloseDevice);
    // Clear passes the handle to the burner's slot 2 and then sets it to zero, so a second Clear
    // has no handle left to close.
    drives.GetFirst()->Clear(burner.As<DiscBurnerObject>());
    EXPECT_EQ(g_closedDevice, 9U);
    EXPECT_EQ(drives.GetFirst()->handle, 0U);
}
} // namespace
