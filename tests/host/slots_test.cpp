// The other side of the boundary knows operations only by their numbers. These tests call them as it does.
#include "foundation/records/disc_objects.h"
#include "host/remote/file_blocks.h"
#include "tests/host/scripted_host.h"

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

template <typename... Arguments>
int CallSlot(void* object, int slot, Arguments... arguments)
{
    using Operation = int(__thiscall*)(void*, Arguments...);
    return (*static_cast<Operation**>(object))[slot](object, arguments...);
}

TEST(Slots, DatabaseObject)
{
    ScriptedDatabase database;
    database.parts[1].Add(ClipRecord("a", "b"));
    KL_DatabaseObject* object = &database;
    KL_FileRecord record = ClipRecord("r", "");
    KL_FileRecord* array = nullptr;
    KL_FileRecord entry;
    uint32_t day = 0;
    char text[8];

    CallSlot(object, 6, "log.db", 1);
    CallSlot(object, 16, 3, 1, 0, 1);
    CallSlot(object, 18);
    CallSlot(object, 20, 4, 5, 0);
    CallSlot(object, 21, 4, 0);
    CallSlot(object, 23, &day, &day);
    CallSlot(object, 27, "Gate");
    for (const int slot : {28, 30, 32, 34})
        CallSlot(object, slot, 8, text);
    CallSlot(object, 35, 2, &record, 3, 1, 1);
    CallSlot(object, 40, 2, &record, 1);
    CallSlot(object, 43, 1);
    CallSlot(object, 44, 1, 0, &entry);
    CallSlot(object, 50, 7, 0, "t", &entry);
    CallSlot(object, 52, 7, 0, "t", &entry);
    CallSlot(object, 54, 0);
    CallSlot(object, 57, 7, "s", "e", &array, 9);
    CallSlot(object, 60, 7, "s", 0, 0, 0);
    CallSlot(object, 62, &record);
    for (const int slot : {65, 70, 72, 73, 75})
        CallSlot(object, slot);
    for (const int slot : {78, 79, 80})
        CallSlot(object, slot, &record);
    CallSlot(object, 84, &array);
    CallSlot(object, 85, &array);

    // clang-format off
    EXPECT_THAT(database.TakeCalls(), ElementsAreArray({
        "Open_Database_File log.db 1", "Open 3 1 0 1", "Close_Database", "Open_Day_Range 4 5 0", "Open_Day 4 0",
        "Get_Day_Range", "Set_Camera_Name Gate", "Get_Camera_Name 8", "Get_Host_Name 8", "Get_Suffix_Name_Type150 8",
        "Get_Suffix_Name 8", "Mark_Files 2 3 1 1", "Delete_Records 2 1", "Get_Entry_Count 1", "Get_Entry 1 0",
        "Get_Prev_File 7 0 t", "Get_Next_File 7 0 t", "Get_First_File 0", "Get_Files_In_Span 7 s e 9",
        "Count_Files_From 7 s 0 0 0", "Add_File_Record r", "Is_Opened", "Is_Connected", "Get_Camera_Type",
        "Get_Camera_No", "Get_Net_Connection", "Get_Full_File_Name", "Get_File_Times_Video r", "Get_File_Times_Other r",
        "Free_File", "Free_Files"}));
    // clang-format on
}

TEST(Slots, HostCallbackWithItsRecordInterfaceFourBytesOn)
{
    ScriptedHost host;
    host.onCommand = [](KL_CMD*) { return 42; };
    IHostCallBack* object = &host;
    KLBKCB_COMMAND_EXTENDFILES_DATA record;

    CallSlot(object, 1, nullptr, 2);
    CallSlot(object, 2, 3, 4);
    CallSlot(object, 3, 5, 6, 7, "path");
    CallSlot(object, 4, 1);
    CallSlot(object, 5, 1, 0, 0);
    CallSlot(object, 6);
    CallSlot(object, 7);
    EXPECT_EQ(CallSlot(reinterpret_cast<char*>(object) + 4, 0, &record), 42);

    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("OnDatabaseFilesCopied 2", "OnBackupStart 3 4", "OnFileProgress 5 6 7 path", "OnFileDone 1",
                            "OnBackupDone 1 0 0", "OnOperationBegin", "OnOperationEnd", "OnCommand 23550 5"));
}

TEST(Slots, RecordsForTheHost)
{
    const std::pair<uint32_t, int> slotOfFlag[] = {{0x1, 1}, {0x2, 2}, {0x80, 3}, {0x100, 4}};
    for (const auto& [flag, answering] : slotOfFlag)
    {
        KLBKCB_COMMAND_DELETING_DATA deleting;
        deleting.flags = flag;
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(CallSlot(&deleting, slot), slot == answering) << "flag " << flag << ", slot " << slot;
    }

    KLBKCB_COMMAND_UNMARKNEVERRCY_DATA unmark(1);
    unmark.audioCount = 5;
    CallSlot(&unmark, 1, 9);
    EXPECT_EQ(unmark.camera, 9);
    EXPECT_EQ(unmark.audioCount, 0);
    EXPECT_EQ(unmark.size, 32u);
}

TEST(Slots, TransferReceiver)
{
    struct Receiver : IVCallBack, CallLog
    {
        void OnFileData(int requestId, const char* path, const void*, uint32_t length, BOOL last) override
        {
            Note("OnFileData", requestId, path, length, last);
        }
    } receiver;
    IVCallBack* object = &receiver;

    // A default that took the wrong number of arguments off the stack would not let this test return.
    EXPECT_EQ(CallSlot(object, 1, 0), 1);
    CallSlot(object, 2, 0);
    CallSlot(object, 3, 0);
    CallSlot(object, 4, 0, 0, 0);
    CallSlot(object, 5, 0, 0);
    EXPECT_EQ(CallSlot(object, 6, 0, 0), 0);
    CallSlot(object, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    CallSlot(object, 8, 0, 0, 0, 0);
    CallSlot(object, 9, 0, 0, 0, 0, 0, 0);
    CallSlot(object, 10, 3, "clip", "data", 4, 1);
    EXPECT_EQ(CallSlot(object, 11, 0, 0), 0);
    EXPECT_THAT(receiver.TakeCalls(), ElementsAre("OnFileData 3 clip 4 1"));
}

TEST(Slots, DiscObjects)
{
    // clang-format off
    struct Burner : DiscBurnerObject, CallLog
    {
        DiscHandle OpenDevice(const char* root) override { return Note("OpenDevice", root), 0; }
        void CloseDevice(DiscHandle*) override { Note("CloseDevice"); }
        void NotifyBurnDone(DiscHandle device) override { Note("NotifyBurnDone", device); }
        BOOL GetCapacity(DiscHandle device, DiscCapacityInfo*) override { return Note("GetCapacity", device), 0; }
        BOOL GetDescription(DiscHandle device, DiscDescriptionInfo*) override { return Note("GetDescription", device), 0; }
        int Burn(DiscHandle device, const char* job, const char* folder, const char* label, HWND, BOOL flag) override { return Note("Burn", device, job, folder, label, flag), 0; }
        void CancelBurn() override { Note("CancelBurn"); }
    } burner;
    struct Query : DiscQueryObject, CallLog
    {
        DiscHandle OpenDevice(const char* name) override { return Note("OpenDevice", name), 0; }
        BOOL GetCapacity(DiscHandle device, DiscCapacityInfo*) override { return Note("GetCapacity", device), 0; }
        BOOL GetDescription(DiscHandle device, DiscDescriptionInfo*) override { return Note("GetDescription", device), 0; }
        BOOL BurnWithSystem(HWND) override { return Note("BurnWithSystem"), 0; }
        BOOL HasSystemRecorder() override { return Note("HasSystemRecorder"), 0; }
        BOOL IsSystemRecorder(const char* root) override { return Note("IsSystemRecorder", root), 0; }
    } query;
    // clang-format on

    CallSlot(&burner, 1, "E:");
    CallSlot(&burner, 2, nullptr);
    CallSlot(&burner, 3, 7);
    CallSlot(&burner, 4, 7, nullptr);
    CallSlot(&burner, 5, 7, nullptr);
    CallSlot(&burner, 8, 7, "job", "folder", "label", nullptr, 1);
    CallSlot(&burner, 9);
    EXPECT_THAT(burner.TakeCalls(), ElementsAre("OpenDevice E:", "CloseDevice", "NotifyBurnDone 7", "GetCapacity 7",
                                                "GetDescription 7", "Burn 7 job folder label 1", "CancelBurn"));

    CallSlot(&query, 1, "CdRom0");
    CallSlot(&query, 3, 7, nullptr);
    CallSlot(&query, 4, 7, nullptr);
    CallSlot(&query, 5, nullptr);
    CallSlot(&query, 6);
    CallSlot(&query, 7, "E:");
    EXPECT_THAT(query.TakeCalls(), ElementsAre("OpenDevice CdRom0", "GetCapacity 7", "GetDescription 7",
                                               "BurnWithSystem", "HasSystemRecorder", "IsSystemRecorder E:"));
}
} // namespace
