// One recorded file, as the host's database objects, the searches, the copy engine and the deletion pass it around.
#pragma once

#include "foundation/array.h"
#include "foundation/records/boundary.h"
#include "foundation/system_time.h"

#include <cstdint>
#include <cstring>
#include <string_view>

class KL_DatabaseObject;

enum class FileKind : uint32_t
{
    Video = 0,
    Audio = 1,
    M1v = 2,
    Other = 4, ///< also the kind of most destination records
    ObjectIndex = 5,
    EventDatabase = 6,
    Log = 7,
    Relative = 8, ///< copied with its relative folder kept
    Player = 9,
    Plain = 10, ///< copied by name into the target folder
    NamedVideo = 11,
    NamedAudio = 12,
    Bookmark = 13,
};

/// The codes without a name belong to the host; the module only tests and carries them.
enum class FileState : uint32_t
{
    Normal = 1,
    NeverRecycle = 4,
};

struct FileFlags
{
    uint32_t daylightSaving : 1; ///< recorded in the repeated hour; its file name begins with "KLDST", not "Event"
    uint32_t remoteFlag4 : 1;    ///< carried over from a remote file entry
    uint32_t unused : 30;
};

/// The 480 bytes that the host sees. Code uses KL_FileRecord, which looks after the extra buffer.
struct FileRecordFields
{
    uint32_t remote; ///< non-zero: `owner` is a connection, not a database object
    FileState state;
    FileFlags flags;
    uint32_t reserved;
    uint32_t camera; ///< counts from 1
    FileKind kind;
    uint64_t size;
    uint32_t hostWord;
    uint32_t extraLength;
    uint32_t owner; ///< not owned
    uint8_t* extra; ///< owned; null when the length is 0
    char start[20]; ///< compact time texts, empty until known
    char end[20];
    char name[130]; ///< for a clip: its start to the second, then the camera's three digits
    char path[260]; ///< empty until known
    char padding[2];
};
KL_ASSERT_OFFSET(FileRecordFields, state, 4);
KL_ASSERT_OFFSET(FileRecordFields, flags, 8);
KL_ASSERT_OFFSET(FileRecordFields, camera, 16);
KL_ASSERT_OFFSET(FileRecordFields, kind, 20);
KL_ASSERT_OFFSET(FileRecordFields, size, 24);
KL_ASSERT_OFFSET(FileRecordFields, hostWord, 32);
KL_ASSERT_OFFSET(FileRecordFields, extraLength, 36);
KL_ASSERT_OFFSET(FileRecordFields, owner, 40);
KL_ASSERT_OFFSET(FileRecordFields, extra, 44);
KL_ASSERT_OFFSET(FileRecordFields, start, 48);
KL_ASSERT_OFFSET(FileRecordFields, end, 68);
KL_ASSERT_OFFSET(FileRecordFields, name, 88);
KL_ASSERT_OFFSET(FileRecordFields, path, 218);

struct KL_FileRecord : FileRecordFields
{
    KL_FileRecord() : FileRecordFields{} {}
    KL_FileRecord(KL_FileRecord&& other) noexcept : FileRecordFields(other) { other.ForgetExtra(); }
    ~KL_FileRecord() { delete[] extra; }

    KL_FileRecord(const KL_FileRecord& other) : FileRecordFields(other)
    {
        extra = extraLength > 0 ? new uint8_t[extraLength]() : nullptr;
        if (extra && other.extra)
            std::memcpy(extra, other.extra, extraLength);
    }

    KL_FileRecord& operator=(KL_FileRecord other) noexcept
    {
        delete[] extra;
        FileRecordFields::operator=(other);
        other.ForgetExtra();
        return *this;
    }

    void Clear() { *this = {}; }

    // The fields as texts, bounded also when the record's source left one unterminated.
    std::string_view Name() const { return {name, strnlen(name, sizeof name)}; }
    std::string_view Path() const { return {path, strnlen(path, sizeof path)}; }

    /// The times of the start and end texts.
    MediaSpan Span() const;
    /// The time that a clip's name spells; the camera's digits are its milliseconds.
    KL_SystemTime Name_Time() const { return KL_SystemTime(Name()); }
    /// The number in the name's last three characters; 0 when they are none.
    int Camera_In_Name() const;

    bool Name_Equal(const KL_FileRecord& other) const;
    bool Name_Less(const KL_FileRecord& other) const;
    // Lists find and sort records by name, without regard to case.
    bool operator==(const KL_FileRecord& other) const { return Name_Equal(other); }
    bool operator<(const KL_FileRecord& other) const { return Name_Less(other); }

    bool Is_Name_Empty() const { return name[0] == '\0'; }
    bool Is_Start_Empty() const { return start[0] == '\0'; }
    bool Is_End_Empty() const { return end[0] == '\0'; }
    bool Is_Path_Empty() const { return path[0] == '\0'; }
    bool Has_Times() const { return !Is_Start_Empty() && !Is_End_Empty(); }

    bool Is_Video() const { return kind == FileKind::Video; }
    bool Is_Audio() const { return kind == FileKind::Audio; }
    bool Is_Clip() const { return Is_Video() || Is_Audio(); }
    bool Is_KLDST_File() const { return flags.daylightSaving; }
    bool Is_Never_Recycle() const { return state == FileState::NeverRecycle; }

    // Despite their names, these three test the state.
    bool Is_Kind6() const { return Is_State_In({6}); }
    bool Is_Kind_In_0_5_6() const { return Is_State_In({0, 5, 6}); }
    bool Is_Kind_In_1_2_3_4_7() const { return Is_State_In({1, 2, 3, 4, 7}); }

    void Set_Database(KL_DatabaseObject* database) { Set_Owner(false, reinterpret_cast<uintptr_t>(database)); }
    void Set_Connection(uint32_t server) { Set_Owner(true, server); }

    /// Null for a record that came straight from a remote source, or has no owner.
    KL_DatabaseObject* Get_Database() const;
    /// The server that holds the file, also when the record is a network database's; 0 for a local file.
    uint32_t Get_Connection() const;
    /// Has the database fill the path unless it is there already; false when there is none afterwards.
    bool Get_Full_File_Name();
    /// Has the database fill the start and the end.
    bool Load_Times();

private:
    void ForgetExtra()
    {
        extra = nullptr;
        extraLength = 0;
    }

    void Set_Owner(bool isRemote, uint32_t value)
    {
        remote = isRemote;
        owner = value;
    }

    bool Is_State_In(std::initializer_list<uint32_t> codes) const
    {
        return std::find(codes.begin(), codes.end(), static_cast<uint32_t>(state)) != codes.end();
    }
};
static_assert(sizeof(KL_FileRecord) == 480);

using FileList = KL_Array<KL_FileRecord>;
