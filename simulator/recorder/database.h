// A database object over one camera and kind of a recorder's archive.
#pragma once

#include "simulator/recorder/log_database.h"
#include "simulator/recorder/recorder.h"

namespace sim
{
/// With times and path, and without an owner.
KL_FileRecord CompleteRecord(const Recording& recording);

/// Part 0 holds the ordinary clips of the loaded days and part 1 the daylight-saving ones; while a log database file is
/// open, part 0 holds its records instead. Both modes of Mark_Files clear the never-recycle mark. Delete_Records
/// removes entries; on a remote recorder it deletes the files too.
class Database final : public KL_DatabaseObject
{
public:
    explicit Database(Recorder& recorder) : m_recorder(recorder) {}

    BOOL Open(int camera, FileKind kind, BOOL flag, BOOL first) override;
    BOOL Is_Opened() override;
    BOOL Is_Connected() override { return m_recorder.IsAlive(m_recorder.Server()); }
    uint32_t Get_Net_Connection() override { return m_recorder.Server(); }

    int Get_Camera_No() override { return m_camera; }
    int Get_Camera_Type() override { return OwnCamera().type; }
    void Set_Camera_Name(const char* name) override { *m_givenName.Lock() = name; }
    void Get_Camera_Name(int size, char* buffer) override;
    void Get_Host_Name(int size, char* buffer) override;
    /// The recorder's address.
    void Get_Suffix_Name_Type150(int size, char* buffer) override;
    /// The recorder's computer name.
    void Get_Suffix_Name(int size, char* buffer) override;

    BOOL Open_Day_Range(uint32_t from, uint32_t to, uint32_t reserved) override;
    BOOL Open_Day(uint32_t day, uint32_t reserved) override { return Open_Day_Range(day, day, reserved); }
    void Get_Day_Range(uint32_t* from, uint32_t* to) override;

    int Get_Entry_Count(int part) override;
    void Get_Entry(int part, int index, KL_FileRecord* record) override;
    BOOL Get_Prev_File(uint32_t cameraId, uint32_t reserved, const char* time, KL_FileRecord* record) override;
    BOOL Get_Next_File(uint32_t cameraId, uint32_t reserved, const char* time, KL_FileRecord* record) override;
    KL_FileRecord* Get_First_File(uint32_t reserved) override;
    /// Every clip that overlaps the span, whatever the limit.
    int Get_Files_In_Span(uint32_t cameraId, const char* start, const char* end, KL_FileRecord** records,
                          int limit) override;
    int Count_Files_From(uint32_t cameraId, const char* start, uint32_t reserved1, uint32_t reserved2,
                         uint32_t reserved3) override;
    void Free_File(KL_FileRecord** record) override { delete std::exchange(*record, nullptr); }
    void Free_Files(KL_FileRecord** records) override { delete[] std::exchange(*records, nullptr); }

    BOOL Get_Full_File_Name(KL_FileRecord* record) override;
    BOOL Get_File_Times_Video(KL_FileRecord* record) override
    {
        return m_kind == FileKind::Video && LoadTimes(*record);
    }
    BOOL Get_File_Times_Other(KL_FileRecord* record) override
    {
        return m_kind != FileKind::Video && LoadTimes(*record);
    }

    void Mark_Files(int count, KL_FileRecord* records, int mode, BOOL first, BOOL second) override;
    int Delete_Records(int count, KL_FileRecord* records, BOOL flag) override;

    BOOL Open_Database_File(const char* path, BOOL create) override { return m_log.Open(path, create); }
    void Add_File_Record(KL_FileRecord* record) override { m_log.Add(*record); }
    void Close_Database() override { m_log.Close(); }

private:
    static constexpr int kParts[] = {0, 1};

    Camera OwnCamera() const { return m_recorder.FindCamera(m_camera).value_or(Camera{.opens = false}); }
    std::span<const Clip> Loaded(const Catalogue& entries, int part) const;
    std::optional<Clip> EntryOf(const KL_FileRecord& record) const;
    std::optional<Clip> FirstAfter(const KL_SystemTime& time) const;
    KL_FileRecord Listed(const Clip& clip);
    bool Answer(const std::optional<Clip>& clip, KL_FileRecord& record);
    bool LoadTimes(KL_FileRecord& record) const;
    /// Whether Delete_Records may remove the entry: a remote recorder deletes the file first.
    bool DropsFile(const Clip& clip) const;

    Recorder& m_recorder;
    std::atomic<int> m_camera = 0;
    std::atomic<FileKind> m_kind = FileKind::Video;
    std::atomic<uint32_t> m_fromDay = 0;
    std::atomic<uint32_t> m_toDay = 0;
    Guarded<std::string> m_givenName;
    LogDatabaseWriter m_log;
};
} // namespace sim
