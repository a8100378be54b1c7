// The records that the module offers to a version-3 host through OnCommand. A receiver tells them apart by their group
// and code. Arrays that the host puts into out fields stay the host's.
#pragma once

#include "foundation/records/file_record.h"
#include "host/callback.h"

/// Gives a record of this module's group its head.
template <typename Record, uint16_t Code>
struct BackupRecord : KL_CMDEX
{
    static constexpr uint16_t kGroup = 23550;
    static constexpr uint16_t kCode = Code;

    BackupRecord() : KL_CMDEX(kGroup, kCode, sizeof(Record)) {}
};

/// The record as what its head says it is; null when it is something else.
template <typename Record>
Record* RecordAs(KL_CMD* record)
{
    return record->group == Record::kGroup && record->code == Record::kCode ? static_cast<Record*>(record) : nullptr;
}

/// Asks for the recordings of a camera that has no database object.
struct KLBKCB_COMMAND_SELECTTIME_DATA : BackupRecord<KLBKCB_COMMAND_SELECTTIME_DATA, 0>
{
    explicit KLBKCB_COMMAND_SELECTTIME_DATA(int cameraNumber) : camera(cameraNumber) {}

    int32_t camera; ///< counts from 1, as in all records unless they say otherwise
    MediaSpan span;
    int32_t videoCount = 0; ///< out, like the rest
    int32_t audioCount = 0;
    const KL_FileRecord* videoRecords = nullptr;
    const KL_FileRecord* audioRecords = nullptr;
};
static_assert(sizeof(KLBKCB_COMMAND_SELECTTIME_DATA) == 64);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_SELECTTIME_DATA, camera, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_SELECTTIME_DATA, span, 16);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_SELECTTIME_DATA, videoCount, 48);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_SELECTTIME_DATA, audioCount, 52);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_SELECTTIME_DATA, videoRecords, 56);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_SELECTTIME_DATA, audioRecords, 60);

/// Asks to clear the never-recycle mark of saved files, for the kinds of which a camera has no database object.
struct KLBKCB_COMMAND_UNMARKNEVERRCY_DATA : BackupRecord<KLBKCB_COMMAND_UNMARKNEVERRCY_DATA, 1>
{
    explicit KLBKCB_COMMAND_UNMARKNEVERRCY_DATA(int cameraNumber) : camera(cameraNumber) {}

    virtual void Reset(int cameraNumber) { *this = KLBKCB_COMMAND_UNMARKNEVERRCY_DATA(cameraNumber); } // 1

    int32_t camera;
    int32_t videoCount = 0;
    int32_t audioCount = 0;
    const KL_FileRecord* videoRecords = nullptr;
    const KL_FileRecord* audioRecords = nullptr;
};
static_assert(sizeof(KLBKCB_COMMAND_UNMARKNEVERRCY_DATA) == 32);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_UNMARKNEVERRCY_DATA, camera, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_UNMARKNEVERRCY_DATA, videoCount, 16);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_UNMARKNEVERRCY_DATA, audioCount, 20);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_UNMARKNEVERRCY_DATA, videoRecords, 24);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_UNMARKNEVERRCY_DATA, audioRecords, 28);

/// Offers a confirmed deletion of local recordings. A host that takes it does all of it.
struct KLBKCB_COMMAND_DELETING_DATA : BackupRecord<KLBKCB_COMMAND_DELETING_DATA, 2>
{
    static constexpr uint32_t kVideo = 0x1;
    static constexpr uint32_t kAudio = 0x2;
    static constexpr uint32_t kDaylightSaving = 0x80;
    static constexpr uint32_t kNeverRecycle = 0x100;

    virtual BOOL IsVideo() const { return (flags & kVideo) != 0; }               // 1
    virtual BOOL IsAudio() const { return (flags & kAudio) != 0; }               // 2
    virtual BOOL IsIncludeTC() const { return (flags & kDaylightSaving) != 0; }  // 3
    virtual BOOL IsIncludeNever() const { return (flags & kNeverRecycle) != 0; } // 4

    /// Takes an index, from 0. One that the mask has no bit for is left out.
    void AddCamera(int index)
    {
        if (!InMask(index))
            return;
        cameraMask[index / 8] |= 1 << (index % 8);
        cameraCount = index < cameraCount ? cameraCount : index + 1;
    }

    bool HasCamera(int index) const { return InMask(index) && (cameraMask[index / 8] >> (index % 8) & 1) != 0; }

    uint32_t flags = 0;
    int32_t cameraCount = 0;     ///< the highest selected camera number
    uint8_t cameraMask[32] = {}; ///< four 64-bit words; bit 0 of the first is camera 1
    MediaSpan span;
    char user[40] = {};

private:
    static bool InMask(int index) { return static_cast<size_t>(index) < 8 * sizeof cameraMask; }
};
static_assert(sizeof(KLBKCB_COMMAND_DELETING_DATA) == 124);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_DELETING_DATA, flags, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_DELETING_DATA, cameraCount, 16);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_DELETING_DATA, cameraMask, 20);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_DELETING_DATA, span, 52);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_DELETING_DATA, user, 84);

/// Asks for the name of a camera that has no database object.
struct KLBKCB_COMMAND_GETCAMNAME_DATA : BackupRecord<KLBKCB_COMMAND_GETCAMNAME_DATA, 3>
{
    explicit KLBKCB_COMMAND_GETCAMNAME_DATA(int cameraNumber) : camera(cameraNumber) {}

    int32_t camera;
    char cameraName[260] = {}; ///< out
    char hostName[260] = {};   ///< out
};
static_assert(sizeof(KLBKCB_COMMAND_GETCAMNAME_DATA) == 536);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_GETCAMNAME_DATA, camera, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_GETCAMNAME_DATA, cameraName, 16);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_GETCAMNAME_DATA, hostName, 276);

/// Asks the host to back up cameras whose recordings sit on a recording device.
struct KLBKCB_COMMAND_BACKUPQRVD_DATA : BackupRecord<KLBKCB_COMMAND_BACKUPQRVD_DATA, 4>
{
    int32_t cameraCount = 0;
    const uint32_t* cameras = nullptr; ///< these count from 0
    const char* folder = nullptr;      ///< ends with a backslash
    HWND dialog = nullptr;
    MediaSpan span;
};
static_assert(sizeof(KLBKCB_COMMAND_BACKUPQRVD_DATA) == 60);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_BACKUPQRVD_DATA, cameraCount, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_BACKUPQRVD_DATA, cameras, 16);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_BACKUPQRVD_DATA, folder, 20);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_BACKUPQRVD_DATA, dialog, 24);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_BACKUPQRVD_DATA, span, 28);

/// Asks for further files to put on the medium beside the playback programs. All fields are out.
struct KLBKCB_COMMAND_EXTENDFILES_DATA : BackupRecord<KLBKCB_COMMAND_EXTENDFILES_DATA, 5>
{
    BOOL wide = FALSE; ///< the paths are UTF-16, not in the code page
    int32_t count = 0;
    const void* const* paths = nullptr;
};
static_assert(sizeof(KLBKCB_COMMAND_EXTENDFILES_DATA) == 24);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_EXTENDFILES_DATA, wide, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_EXTENDFILES_DATA, count, 16);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_EXTENDFILES_DATA, paths, 20);

/// Carries a record that is meant for another module of the recording system: a KLADB_CMD_ADD_DATA.
struct KLBKCB_COMMAND_OTHERDLL_DATA : BackupRecord<KLBKCB_COMMAND_OTHERDLL_DATA, 128>
{
    KL_CMD* inner = nullptr;
    uint32_t server = 0; ///< where a deletion took place; 0 for a backup
};
static_assert(sizeof(KLBKCB_COMMAND_OTHERDLL_DATA) == 20);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_OTHERDLL_DATA, inner, 12);
KL_ASSERT_OFFSET(KLBKCB_COMMAND_OTHERDLL_DATA, server, 16);

/// One entry for the recording system's log database. Its kind says which body is meant.
struct KLADB_CMD_ADD_DATA : KL_CMDEX
{
    static constexpr uint16_t kGroup = 30800;
    static constexpr uint16_t kCode = 2000;

    enum class Kind : uint32_t
    {
        Backup = 6,
        Deletion = 7,
    };

    struct EntryDetails
    {
        uint32_t fileCount;
        SYSTEMTIME time;
        SYSTEMTIME start;
        SYSTEMTIME end;
        char user[44];
        char cameras[260]; ///< their numbers: "1, 3, 7"
    };
    struct BackupEntry
    {
        uint32_t databaseFileCount;
        EntryDetails details;
        char targetFolder[260];
    };

    explicit KLADB_CMD_ADD_DATA(Kind logKind) : KL_CMDEX(kGroup, kCode, sizeof(*this)), kind(logKind), body{} {}

    BOOL wide = FALSE;
    uint32_t reserved = 0;
    Kind kind;
    union {
        uint8_t body[2736];
        BackupEntry backup;
        EntryDetails deletion;
    };
};
static_assert(sizeof(KLADB_CMD_ADD_DATA) == 2760);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, wide, 12);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, kind, 20);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, backup.databaseFileCount, 24);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, backup.details, 28);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, backup.targetFolder, 384);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, deletion.fileCount, 24);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, deletion.time, 28);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, deletion.start, 44);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, deletion.end, 60);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, deletion.user, 76);
KL_ASSERT_OFFSET(KLADB_CMD_ADD_DATA, deletion.cameras, 120);
