// KLBackup.dll, the backup and deletion module of the recording system, as its host sees it.
//
// A host loads the DLL, looks the exports up by their plain names, says which databases exist (KelBackup_SetDatabase)
// and gives numbered commands. This header and those that it includes need nothing to be linked.
//
// A command is an id, a header and a data block. It runs on the calling thread; one that opens a dialog returns when
// the dialog has closed. It answers 1 when its work was done, and 0 when that failed, was cancelled or was not
// possible: an unknown id, a missing block, or a null pointer where a block must carry one.
//
// - Texts are in the ANSI code page and times are local. Both ends of a span are inclusive.
// - A camera index counts from 0, in the order of the calls to KelBackup_SetDatabase.
// - A window object is an MFC window object (CWnd*), of which the module reads only the handle, at offset 32.
// - A block with a `size` has grown over time. A host sets it to the size of the block that it knows.
// - While the prepared Backup dialog is open, the commands that open, replace or release it answer 0.
// - No set-up function may be called while a command runs; KelBackup_RunningBackupOrDelete tells.
#pragma once

#include "foundation/records/database_object.h"
#include "host/records.h"

/// As a language index: the language that the recording system is set to.
inline constexpr int32_t kHostConfiguredLanguage = -1;

// ---- Backup commands: KelBackup_Command and KelBackup_Command2 ----

enum class BackupCommand : uint32_t
{
    DoModalAdvanced = 0,     ///< BackupAdvancedData: the Backup dialog, where the user adds time frames
    DoModalEasy = 1,         ///< BackupEasyData: the Backup dialog over one camera's given records
    DoModalDays = 2,         ///< BackupDaysData: the Backup dialog, starting from a span
    Prepare = 3,             ///< BackupPrepareData: makes the dialog and an empty job; needed by 0 to 2, 4 to 6 and 18
    AddDaysByMask = 4,       ///< BackupAddByMaskData: adds to the job what was recorded at points in time
    AddFile = 5,             ///< BackupAddFileData: adds one file to the job
    RunSchedule = 6,         ///< BackupRunData: the Backup dialog over the job
    Release = 7,             ///< no block: ends what Prepare made, except the database objects
    GetDiskFreeSpace = 8,    ///< BackupFreeSpaceData
    CopyDialog = 15,         ///< BackupCopyData: copies given records into a folder
    BurnFolder = 16,         ///< BackupBurnData: burns a folder onto a disc
    HasBurner = 17,          ///< no block: 1 when an optical drive can write
    AddDaysByCameraList = 18 ///< BackupAddByListData: as 4, for any cameras
};

struct Backup_Basic
{
    const void* parent = nullptr; ///< window object
    uint32_t reserved = 0;
};
static_assert(sizeof(Backup_Basic) == 8);

struct BackupAdvancedData
{
    uint32_t size = sizeof(BackupAdvancedData);
    uint32_t reserved = 0;
    IHostCallBack* host = nullptr;
    int32_t callbackVersion = 0; ///< 2 when the size does not cover it
    HWND centreOn = nullptr;     ///< read whatever the size says
};
static_assert(sizeof(BackupAdvancedData) == 20);
KL_ASSERT_OFFSET(BackupAdvancedData, host, 8);
KL_ASSERT_OFFSET(BackupAdvancedData, callbackVersion, 12);
KL_ASSERT_OFFSET(BackupAdvancedData, centreOn, 16);

struct BackupEasyData
{
    uint32_t reserved0 = 0;
    BOOL audio = FALSE; ///< TRUE: the camera's audio database and records lead, not its video; other than both, none
    int32_t cameraIndex = 0;
    uint32_t reserved12 = 0;
    int32_t videoCount = 0;
    int32_t audioCount = 0;
    const KL_FileRecord* videoRecords = nullptr;
    const KL_FileRecord* audioRecords = nullptr;
    IHostCallBack* host = nullptr; ///< used with version 2
};
static_assert(sizeof(BackupEasyData) == 36);
KL_ASSERT_OFFSET(BackupEasyData, audio, 4);
KL_ASSERT_OFFSET(BackupEasyData, cameraIndex, 8);
KL_ASSERT_OFFSET(BackupEasyData, videoCount, 16);
KL_ASSERT_OFFSET(BackupEasyData, audioCount, 20);
KL_ASSERT_OFFSET(BackupEasyData, videoRecords, 24);
KL_ASSERT_OFFSET(BackupEasyData, audioRecords, 28);
KL_ASSERT_OFFSET(BackupEasyData, host, 32);

struct BackupDaysData
{
    static constexpr uint32_t kIncludeDaylightSaving = 0x1;

    uint32_t size = sizeof(BackupDaysData);
    uint32_t reserved = 0;
    IHostCallBack* host = nullptr;
    MediaSpan span;
    int32_t callbackVersion = 0; ///< 2 when the size does not cover it
    HWND centreOn = nullptr;     ///< read whatever the size says
    uint32_t flags = 0;          ///< when the size does not cover it, the dialog keeps its last setting
};
static_assert(sizeof(BackupDaysData) == 56);
KL_ASSERT_OFFSET(BackupDaysData, host, 8);
KL_ASSERT_OFFSET(BackupDaysData, span, 12);
KL_ASSERT_OFFSET(BackupDaysData, callbackVersion, 44);
KL_ASSERT_OFFSET(BackupDaysData, centreOn, 48);
KL_ASSERT_OFFSET(BackupDaysData, flags, 52);

/// Where the host has given no databases, the module creates its own. They stay until it is unloaded.
struct BackupPrepareData
{
    BOOL preferModuleFolder = FALSE; ///< settings files come from the module's folder
    uint32_t dialogKind = 0;        ///< 0 to 7, handed on to the server; 1 also opens created databases with their flag
    uint32_t allowAddTimeFrame = 0; ///< bit 0, as in the next two: the dialog offers that control
    uint32_t allowResume = 0;
    uint32_t allowIncludePlayer = 0;
    BOOL createNoDatabases = FALSE;
    uint32_t reserved = 0;
    int32_t cameraCount = 0; ///< how many cameras get databases; 0 means 128
    int32_t language = kHostConfiguredLanguage;
    const char* user = nullptr; ///< replaces the logged-in user; null for none
};
static_assert(sizeof(BackupPrepareData) == 40);
KL_ASSERT_OFFSET(BackupPrepareData, dialogKind, 4);
KL_ASSERT_OFFSET(BackupPrepareData, allowAddTimeFrame, 8);
KL_ASSERT_OFFSET(BackupPrepareData, allowResume, 12);
KL_ASSERT_OFFSET(BackupPrepareData, allowIncludePlayer, 16);
KL_ASSERT_OFFSET(BackupPrepareData, createNoDatabases, 20);
KL_ASSERT_OFFSET(BackupPrepareData, cameraCount, 28);
KL_ASSERT_OFFSET(BackupPrepareData, language, 32);
KL_ASSERT_OFFSET(BackupPrepareData, user, 36);

/// For each point and camera: the video clip that holds the point or lies within five seconds of it, with its audio.
struct BackupAddByMaskData
{
    int32_t pointCount = 0;
    uint32_t cameraMask = 0; ///< bit 0 is camera index 0
    const SYSTEMTIME* points = nullptr;
};
static_assert(sizeof(BackupAddByMaskData) == 12);
KL_ASSERT_OFFSET(BackupAddByMaskData, cameraMask, 4);
KL_ASSERT_OFFSET(BackupAddByMaskData, points, 8);

struct BackupAddByListData
{
    int32_t cameraCount = 0;
    int32_t pointCount = 0;
    const uint32_t* cameraIndexes = nullptr;
    const uint32_t* cameraIds = nullptr; ///< one for each index, handed to its databases' file queries
    const SYSTEMTIME* points = nullptr;
};
static_assert(sizeof(BackupAddByListData) == 20);
KL_ASSERT_OFFSET(BackupAddByListData, pointCount, 4);
KL_ASSERT_OFFSET(BackupAddByListData, cameraIndexes, 8);
KL_ASSERT_OFFSET(BackupAddByListData, cameraIds, 12);
KL_ASSERT_OFFSET(BackupAddByListData, points, 16);

/// Refused: a file that is missing or empty, a path of more than 259 bytes, a file name of more than 129.
struct BackupAddFileData
{
    enum class Type : uint32_t
    {
        Video = 1,
        Audio = 2,
        EventDatabase = 3,
    };

    Type type = Type::Video;
    const char* path = nullptr;
    const char* name = nullptr; ///< files a clip under this name, cut to 19 bytes, instead of under its camera
};
static_assert(sizeof(BackupAddFileData) == 12);
KL_ASSERT_OFFSET(BackupAddFileData, path, 4);
KL_ASSERT_OFFSET(BackupAddFileData, name, 8);

struct BackupRunData
{
    IHostCallBack* host = nullptr; ///< used with version 0
    MediaSpan span;                ///< an end at 00:00:00.000 means the end of that day
};
static_assert(sizeof(BackupRunData) == 36);
KL_ASSERT_OFFSET(BackupRunData, span, 4);

/// The command always answers 1.
struct BackupFreeSpaceData
{
    const char* path = nullptr;
    uint32_t reserved = 0;
    uint64_t freeBytes = 0; ///< out; 0 when the path is null or its disk does not answer
};
static_assert(sizeof(BackupFreeSpaceData) == 16);
KL_ASSERT_OFFSET(BackupFreeSpaceData, freeBytes, 8);

struct BackupCopyData
{
    uint32_t size = sizeof(BackupCopyData);
    int32_t count = 0;
    const char* targetFolder = nullptr;
    const KL_FileRecord* records = nullptr;
    BOOL checkFolder = FALSE; ///< has the dialog check the target folder first; FALSE when the size does not cover it
};
static_assert(sizeof(BackupCopyData) == 20);
KL_ASSERT_OFFSET(BackupCopyData, count, 4);
KL_ASSERT_OFFSET(BackupCopyData, targetFolder, 8);
KL_ASSERT_OFFSET(BackupCopyData, records, 12);
KL_ASSERT_OFFSET(BackupCopyData, checkFolder, 16);

struct BackupBurnData
{
    uint32_t reserved = 0;
    const char* folder = nullptr;
};
static_assert(sizeof(BackupBurnData) == 8);
KL_ASSERT_OFFSET(BackupBurnData, folder, 4);

// ---- Further backup commands: KelBackup2_Command1 and KelBackup2_Command2 ----

enum class Backup2Command : uint32_t
{
    CopyDialogModeless = 0, ///< Backup2CopyData: starts a copy in a hidden dialog and returns at once
    BurnDialog = 1,         ///< Backup2BurnData: burns a folder onto a disc
    HDDialog = 2,           ///< Backup2HDData: lets the user choose a backup that the host carries out
};

struct Backup2_Basic
{
    const void* parent = nullptr; ///< window object, or an HWND where the block says so; commands 1 and 2 need one
};
static_assert(sizeof(Backup2_Basic) == 4);

struct Backup2CopyData
{
    uint32_t size = sizeof(Backup2CopyData);
    int32_t count = 0;
    const char* targetFolder = nullptr;
    const KL_FileRecord* records = nullptr; ///< copied; may go away after the call
    IHostCallBack* host = nullptr;          ///< used with version 1, until the dialog is freed
    void* dialog = nullptr;                 ///< out: a window object, to be given to KelBackup_FreeObject
    BOOL checkFolder = FALSE;               ///< FALSE when the size does not cover it
};
static_assert(sizeof(Backup2CopyData) == 28);
KL_ASSERT_OFFSET(Backup2CopyData, count, 4);
KL_ASSERT_OFFSET(Backup2CopyData, targetFolder, 8);
KL_ASSERT_OFFSET(Backup2CopyData, records, 12);
KL_ASSERT_OFFSET(Backup2CopyData, host, 16);
KL_ASSERT_OFFSET(Backup2CopyData, dialog, 20);
KL_ASSERT_OFFSET(Backup2CopyData, checkFolder, 24);

struct Backup2BurnData
{
    BOOL parentIsHandle = FALSE;
    uint32_t reserved = 0;
    const char* folder = nullptr;
};
static_assert(sizeof(Backup2BurnData) == 12);
KL_ASSERT_OFFSET(Backup2BurnData, folder, 8);

struct Backup2HDData
{
    uint32_t reserved = 0;
    BOOL parentIsHandle = FALSE;
    int32_t language = kHostConfiguredLanguage;
    int32_t callbackVersion = 0;
    IHostCallBack* host = nullptr; ///< gets a KLBKCB_COMMAND_BACKUPQRVD_DATA
    MediaSpan span;                ///< when empty, the dialog starts from the present
};
static_assert(sizeof(Backup2HDData) == 52);
KL_ASSERT_OFFSET(Backup2HDData, parentIsHandle, 4);
KL_ASSERT_OFFSET(Backup2HDData, language, 8);
KL_ASSERT_OFFSET(Backup2HDData, callbackVersion, 12);
KL_ASSERT_OFFSET(Backup2HDData, host, 16);
KL_ASSERT_OFFSET(Backup2HDData, span, 20);

// ---- Delete commands: KelDelete_Command and KelDelete_Command2. They answer 1 once the user has confirmed. ----

enum class DeleteCommand : uint32_t
{
    DoModal = 0,       ///< DeleteDialogData, or no block: the user chooses span and cameras
    DeleteChannel = 1, ///< DeleteChannelData: starts from one camera's given records
    DeleteFiles = 2,   ///< DeleteFilesData: deletes the given records WITHOUT asking the user
    DeleteSpan = 3,    ///< DeleteSpanData: starts from a span
    DeleteSpanEx = 4,  ///< DeleteSpanExData: the same, with a callback
};

struct DI_Basic
{
    uint32_t remoteLog = 0; ///< the mode value of the deletion's log calls to the remote-server client
    int32_t language = kHostConfiguredLanguage;
    const void* parent = nullptr; ///< window object
};
static_assert(sizeof(DI_Basic) == 12);
KL_ASSERT_OFFSET(DI_Basic, language, 4);
KL_ASSERT_OFFSET(DI_Basic, parent, 8);

/// Each field is read only when the size covers it, and the version only together with the host.
struct DeleteDialogData
{
    uint32_t size = sizeof(DeleteDialogData);
    int32_t callbackVersion = 0;
    IHostCallBack* host = nullptr;
    HWND centreOn = nullptr;
};
static_assert(sizeof(DeleteDialogData) == 16);
KL_ASSERT_OFFSET(DeleteDialogData, callbackVersion, 4);
KL_ASSERT_OFFSET(DeleteDialogData, host, 8);
KL_ASSERT_OFFSET(DeleteDialogData, centreOn, 12);

struct DeleteChannelData
{
    BOOL audio = FALSE; ///< the camera's audio records lead, not its video
    int32_t cameraIndex = 0;
    int32_t videoCount = 0;
    int32_t audioCount = 0;
    const KL_FileRecord* videoRecords = nullptr;
    const KL_FileRecord* audioRecords = nullptr;
};
static_assert(sizeof(DeleteChannelData) == 24);
KL_ASSERT_OFFSET(DeleteChannelData, cameraIndex, 4);
KL_ASSERT_OFFSET(DeleteChannelData, videoCount, 8);
KL_ASSERT_OFFSET(DeleteChannelData, audioCount, 12);
KL_ASSERT_OFFSET(DeleteChannelData, videoRecords, 16);
KL_ASSERT_OFFSET(DeleteChannelData, audioRecords, 20);

struct DeleteFilesData
{
    BOOL audio = FALSE; ///< the records are of the camera's audio database
    int32_t cameraIndex = 0;
    int32_t count = 0;
    const KL_FileRecord* records = nullptr;
};
static_assert(sizeof(DeleteFilesData) == 16);
KL_ASSERT_OFFSET(DeleteFilesData, cameraIndex, 4);
KL_ASSERT_OFFSET(DeleteFilesData, count, 8);
KL_ASSERT_OFFSET(DeleteFilesData, records, 12);

struct DeleteSpanData
{
    MediaSpan span;
};
static_assert(sizeof(DeleteSpanData) == 32);

struct DeleteSpanExData
{
    uint32_t size = sizeof(DeleteSpanExData);
    int32_t callbackVersion = 0;
    IHostCallBack* host = nullptr;
    HWND centreOn = nullptr;
    MediaSpan span;
    BOOL includeDaylightSaving = FALSE; ///< that option starts ticked; FALSE when the size does not cover it
};
static_assert(sizeof(DeleteSpanExData) == 52);
KL_ASSERT_OFFSET(DeleteSpanExData, callbackVersion, 4);
KL_ASSERT_OFFSET(DeleteSpanExData, host, 8);
KL_ASSERT_OFFSET(DeleteSpanExData, centreOn, 12);
KL_ASSERT_OFFSET(DeleteSpanExData, span, 16);
KL_ASSERT_OFFSET(DeleteSpanExData, includeDaylightSaving, 48);

// ---- The exports ----

enum class BackupObjectType : uint32_t
{
    CopyDialog = 1, ///< from Backup2Command::CopyDialogModeless
};

extern "C"
{
    /// Starts the sibling libraries (loading has started them once already) and answers as the remote-server client
    /// does.
    BOOL WINAPI KelBackup_Initial();
    /// Stops the sibling libraries. Unloading does not.
    void WINAPI KelBackup_UnInit();

    /// Appends one camera; either object may be null. They stay the host's, and must live until it resets the lists or
    /// unloads the module. `reset` empties the lists first; `limit` makes the dialogs list every camera given so far,
    /// where they would otherwise stop at the last one whose video database is open.
    BOOL WINAPI KelBackup_SetDatabase(KL_DatabaseObject* video, KL_DatabaseObject* audio, BOOL reset, BOOL limit);
    /// The recording system's cache folder; null for none.
    BOOL WINAPI KelBackup_SetCache(const char* folder);
    /// The user whom log entries name; null for none. The password is not used.
    BOOL WINAPI KelBackup_SetLoginInInfor(const char* user, const char* password);
    /// Returns the handle and makes no use of it.
    uint32_t WINAPI KelBackup_SetDBManDMIPC(uint32_t handle);

    /// 1 while any command runs, else 0. From any thread.
    BOOL WINAPI KelBackup_RunningBackupOrDelete();
    /// Destroys an object that a command handed out and clears the pointer. From any thread: the object is destroyed on
    /// the thread that gave the command, which must be pumping its messages; when that does not come within ten seconds
    /// the call changes nothing. Any pointer that the module did not hand out, or has freed already, is left alone.
    void WINAPI KelBackup_FreeObject(BackupObjectType type, void** object);

    // Each family has two entries: one takes header and block apart, the other a record in which the block directly
    // follows the header.
    uint32_t WINAPI KelBackup_Command(BackupCommand id, void* record);
    uint32_t WINAPI KelBackup_Command2(BackupCommand id, const Backup_Basic* header, void* data);
    uint32_t WINAPI KelBackup2_Command1(Backup2Command id, void* record);
    uint32_t WINAPI KelBackup2_Command2(Backup2Command id, const Backup2_Basic* header, void* data);
    uint32_t WINAPI KelDelete_Command(DeleteCommand id, void* record);
    uint32_t WINAPI KelDelete_Command2(DeleteCommand id, const DI_Basic* header, void* data);
}
