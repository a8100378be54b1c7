// The recording database of one camera and kind, supplied by the host or created by the database manager.
#pragma once

#include "foundation/records/boundary.h"
#include "foundation/records/file_record.h"

/// Times are 17-digit texts, days are yyyymmdd keys, and reserved arguments are 0. Each operation has its slot number
/// beside it. Workers call these too, not only the host's thread.
class KL_DatabaseObject
{
public:
    // clang-format off
    KL_UNUSED_SLOT(0) KL_UNUSED_SLOT(1) KL_UNUSED_SLOT(2) KL_UNUSED_SLOT(3) KL_UNUSED_SLOT(4)
    KL_UNUSED_SLOT(5)
    /// Opens or creates a backup log database file.
    virtual BOOL Open_Database_File(const char* path, BOOL create) = 0; // 6
    KL_UNUSED_SLOT(7) KL_UNUSED_SLOT(8) KL_UNUSED_SLOT(9) KL_UNUSED_SLOT(10) KL_UNUSED_SLOT(11)
    KL_UNUSED_SLOT(12) KL_UNUSED_SLOT(13) KL_UNUSED_SLOT(14) KL_UNUSED_SLOT(15)
    /// `camera` counts from 1; `kind` is video or audio.
    virtual BOOL Open(int camera, FileKind kind, BOOL flag, BOOL first) = 0; // 16
    KL_UNUSED_SLOT(17)
    /// Closes the backup log database file.
    virtual void Close_Database() = 0; // 18
    KL_UNUSED_SLOT(19)
    /// Loads the days whose entries the other operations then answer for.
    virtual BOOL Open_Day_Range(uint32_t from, uint32_t to, uint32_t reserved) = 0; // 20
    virtual BOOL Open_Day(uint32_t day, uint32_t reserved) = 0; // 21
    KL_UNUSED_SLOT(22)
    virtual void Get_Day_Range(uint32_t* from, uint32_t* to) = 0; // 23
    KL_UNUSED_SLOT(24) KL_UNUSED_SLOT(25) KL_UNUSED_SLOT(26)
    virtual void Set_Camera_Name(const char* name) = 0; // 27
    virtual void Get_Camera_Name(int size, char* buffer) = 0; // 28
    KL_UNUSED_SLOT(29)
    /// Empty or "local" when there is no remote host.
    virtual void Get_Host_Name(int size, char* buffer) = 0; // 30
    KL_UNUSED_SLOT(31)
    virtual void Get_Suffix_Name_Type150(int size, char* buffer) = 0; // 32
    KL_UNUSED_SLOT(33)
    virtual void Get_Suffix_Name(int size, char* buffer) = 0; // 34
    /// Changes the never-recycle mark. The module always passes TRUE for the last two.
    virtual void Mark_Files(int count, KL_FileRecord* records, int mode, BOOL first, BOOL second) = 0; // 35
    KL_UNUSED_SLOT(36) KL_UNUSED_SLOT(37) KL_UNUSED_SLOT(38) KL_UNUSED_SLOT(39)
    /// Returns how many were deleted.
    virtual int Delete_Records(int count, KL_FileRecord* records, BOOL flag) = 0; // 40
    KL_UNUSED_SLOT(41) KL_UNUSED_SLOT(42)
    /// The loaded days come in parts 0 and 1, each in order of time.
    virtual int Get_Entry_Count(int part) = 0; // 43
    virtual void Get_Entry(int part, int index, KL_FileRecord* record) = 0; // 44
    KL_UNUSED_SLOT(45) KL_UNUSED_SLOT(46) KL_UNUSED_SLOT(47) KL_UNUSED_SLOT(48) KL_UNUSED_SLOT(49)
    /// The file at or before a time.
    virtual BOOL Get_Prev_File(uint32_t cameraId, uint32_t reserved, const char* time, KL_FileRecord* record) = 0; // 50
    KL_UNUSED_SLOT(51)
    virtual BOOL Get_Next_File(uint32_t cameraId, uint32_t reserved, const char* time, KL_FileRecord* record) = 0; // 52
    KL_UNUSED_SLOT(53)
    /// Null, or a record to give back through Free_File.
    virtual KL_FileRecord* Get_First_File(uint32_t reserved) = 0; // 54
    KL_UNUSED_SLOT(55) KL_UNUSED_SLOT(56)
    /// Returns the count; the array goes back through Free_Files.
    virtual int Get_Files_In_Span(uint32_t cameraId, const char* start, const char* end,
                                  KL_FileRecord** records, int limit) = 0; // 57
    KL_UNUSED_SLOT(58) KL_UNUSED_SLOT(59)
    virtual int Count_Files_From(uint32_t cameraId, const char* start, uint32_t reserved1, uint32_t reserved2,
                                 uint32_t reserved3) = 0; // 60
    KL_UNUSED_SLOT(61)
    /// Adds to the backup log database file.
    virtual void Add_File_Record(KL_FileRecord* record) = 0; // 62
    KL_UNUSED_SLOT(63) KL_UNUSED_SLOT(64)
    virtual BOOL Is_Opened() = 0; // 65
    KL_UNUSED_SLOT(66) KL_UNUSED_SLOT(67) KL_UNUSED_SLOT(68) KL_UNUSED_SLOT(69)
    /// FALSE once a network connection is lost.
    virtual BOOL Is_Connected() = 0; // 70
    KL_UNUSED_SLOT(71)
    virtual int Get_Camera_Type() = 0; // 72
    /// Counts from 1.
    virtual int Get_Camera_No() = 0; // 73
    KL_UNUSED_SLOT(74)
    /// The remote-server client's value for the server; 0 for a local database.
    virtual uint32_t Get_Net_Connection() = 0; // 75
    KL_UNUSED_SLOT(76) KL_UNUSED_SLOT(77)
    /// Fills the record's path.
    virtual BOOL Get_Full_File_Name(KL_FileRecord* record) = 0; // 78
    /// Fills the record's start and end.
    virtual BOOL Get_File_Times_Video(KL_FileRecord* record) = 0; // 79
    virtual BOOL Get_File_Times_Other(KL_FileRecord* record) = 0; // 80
    KL_UNUSED_SLOT(81) KL_UNUSED_SLOT(82) KL_UNUSED_SLOT(83)
    virtual void Free_File(KL_FileRecord** record) = 0; // 84
    virtual void Free_Files(KL_FileRecord** records) = 0; // 85
    // clang-format on

protected:
    ~KL_DatabaseObject() = default;
};
