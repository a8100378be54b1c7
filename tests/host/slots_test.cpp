// The other side of the boundary knows operations only by their numbers. These tests call them as it does.
#include "foundation/records/disc_objects.h"
#include "foundation/records/nero_components.h"
#include "foundation/text.h"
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

/// A COM operation takes its object on the stack, and removes it with its arguments.
template <typename... Arguments>
HRESULT CallComSlot(void* object, int slot, Arguments... arguments)
{
    using Operation = HRESULT(WINAPI*)(void*, Arguments...);
    return (*static_cast<Operation**>(object))[slot](object, arguments...);
}

template <typename Interface>
struct LoggedComObject : Interface, CallLog
{
    HRESULT WINAPI QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
};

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
    // The sender keeps its records: a receiver that destroys one frees nothing.
    EXPECT_EQ(CallSlot(&unmark, 0, 1), reinterpret_cast<intptr_t>(&unmark));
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
    EXPECT_EQ(CallSlot(object, 0, 1), reinterpret_cast<intptr_t>(object));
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

TEST(Slots, BurningComponents)
{
    // clang-format off
    struct Setup : LoggedComObject<INeroClientSetup>
    {
        HRESULT WINAPI SetNeroModule(HMODULE library) override { return Note("SetNeroModule", reinterpret_cast<uintptr_t>(library)), S_OK; }
        HRESULT WINAPI SetLanguage(const char* code) override { return Note("SetLanguage", code), S_OK; }
        HRESULT WINAPI SetClientName(const char* name) override { return Note("SetClientName", name), S_OK; }
    } setup;
    struct Handler : LoggedComObject<INeroCallbackHandler>
    {
        HRESULT WINAPI AnswerUserDialog(int type, void*, int* answer) override { return Note("AnswerUserDialog", type), *answer = 2, S_OK; }
        HRESULT WINAPI QueryAbort(BOOL* abort) override { return Note("QueryAbort"), *abort = TRUE, S_OK; }
    } handler;
    struct Window : LoggedComObject<INeroBurnWindow>
    {
        HRESULT WINAPI CreateProgressWindow(HWND, const RECT* area, HWND*) override { return Note("CreateProgressWindow", area->right), S_OK; }
        HRESULT WINAPI DestroyProgressWindow() override { return Note("DestroyProgressWindow"), S_OK; }
        HRESULT WINAPI PreTranslate(MSG* message) override { return Note("PreTranslate", message->message), S_FALSE; }
    } window;
    struct Burn : LoggedComObject<INeroBurn>
    {
        HRESULT WINAPI SetBurnOptions(uint32_t options) override { return Note("SetBurnOptions", options), S_OK; }
        HRESULT WINAPI SetElapsedText(BSTR) override { return Note("SetElapsedText"), S_OK; }
        HRESULT WINAPI BurnWriteCD(const NeroDriveInfo* drive, uint32_t, const NeroWriteBlock*, uint32_t flags, uint32_t, uint32_t) override { return Note("BurnWriteCD", drive->name, flags), S_OK; }
        HRESULT WINAPI AbortBurn() override { return Note("AbortBurn"), S_OK; }
        HRESULT WINAPI IsFinished(BOOL* finished) override { return Note("IsFinished"), *finished = TRUE, S_OK; }
    } burn;
    struct Erase : LoggedComObject<INeroErase>
    {
        HRESULT WINAPI EraseDisc(HWND, uint32_t* outcome) override { return Note("EraseDisc"), *outcome = 3, S_OK; }
    } erase;
    // clang-format on

    int answer = 0;
    BOOL yes = FALSE;
    uint32_t outcome = 0;
    const RECT area{0, 0, 7, 8};
    MSG message{};
    message.message = WM_KEYDOWN;
    NeroDriveInfo drive{};
    SafeStrCpy(drive.name, "E:");
    wchar_t elapsed[] = L"0:01";

    CallComSlot(&setup, 3, HMODULE{});
    CallComSlot(&setup, 4, "ENG");
    CallComSlot(&setup, 5, "KLBackup");
    CallComSlot(&handler, 4, 6, nullptr, &answer);
    CallComSlot(&handler, 5, &yes);
    CallComSlot(&window, 3, HWND{}, &area, nullptr);
    CallComSlot(&window, 4);
    EXPECT_EQ(CallComSlot(&window, 5, &message), S_FALSE);
    CallComSlot(&burn, 3, 0x40u);
    CallComSlot(&burn, 7, elapsed);
    CallComSlot(&burn, 9, &drive, 0u, nullptr, 0x12u, 0u, 0u);
    CallComSlot(&burn, 10);
    CallComSlot(&burn, 11, &yes);
    CallComSlot(&erase, 3, HWND{}, &outcome);

    EXPECT_THAT(setup.TakeCalls(), ElementsAre("SetNeroModule 0", "SetLanguage ENG", "SetClientName KLBackup"));
    EXPECT_THAT(handler.TakeCalls(), ElementsAre("AnswerUserDialog 6", "QueryAbort"));
    EXPECT_THAT(window.TakeCalls(), ElementsAre("CreateProgressWindow 7", "DestroyProgressWindow", "PreTranslate 256"));
    EXPECT_THAT(burn.TakeCalls(),
                ElementsAre("SetBurnOptions 64", "SetElapsedText", "BurnWriteCD E: 18", "AbortBurn", "IsFinished"));
    EXPECT_THAT(erase.TakeCalls(), ElementsAre("EraseDisc"));
    EXPECT_EQ(std::tuple(answer, yes, outcome), std::tuple(2, TRUE, 3u));
}
} // namespace
