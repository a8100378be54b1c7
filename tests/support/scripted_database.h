// A database object that answers from lists in memory, for entries that no real archive would hold. For one thread.
#pragma once

#include "foundation/records/database_object.h"
#include "foundation/text.h"
#include "tests/support/call_log.h"

/// A clip with its times. It is named by its start.
inline KL_FileRecord ClipRecord(std::string_view start, std::string_view end, uint64_t size = 1)
{
    KL_FileRecord record;
    record.state = FileState::Normal;
    record.size = size;
    // The name has to be the same text as the start, because CountUpTo finds a record's place in
    // time by comparing names.
    CopyCut(record.name, start);
    CopyCut(record.start, start);
    CopyCut(record.end, end);
    return record;
}

inline std::vector<std::string> NamesOf(const FileList& records)
{
    std::vector<std::string> names;
    for (const KL_FileRecord& record : records)
        names.emplace_back(record.Name());
    return names;
}

/// Like a real one, it hands its records out without their times; those of a record that has none cannot be loaded.
class ScriptedDatabase : public KL_DatabaseObject, public CallLog
{
public:
    // The records as the test scripts them, times included. Keep the first list in ascending order
    // of name: Get_Prev_File and Get_Next_File turn a count of names into an index.
    FileList parts[2]; ///< queries by time look at the first only
    // Answers both Open and Is_Opened. Calling Open or Close_Database does not change it, only the
    // test does.
    bool opened = true;
    // The answer of both Open_Day and Open_Day_Range. Whatever it is, the lists stay as they are.
    bool loadsDays = true;
    uint32_t server = 0;
    int number = 1;
    std::string cameraName;
    std::string hostName;
    uint32_t firstDay = 0;
    uint32_t lastDay = 0;

    // clang-format off
    BOOL Open_Database_File(const char* path, BOOL create) override { return Answer(TRUE, "Open_Database_File", path, create); }
    BOOL Open(int camera, FileKind kind, BOOL flag, BOOL first) override { return Answer(opened, "Open", camera, kind, flag, first); }
    void Close_Database() override { Note("Close_Database"); }
    BOOL Open_Day_Range(uint32_t from, uint32_t to, uint32_t reserved) override { return Answer(loadsDays, "Open_Day_Range", from, to, reserved); }
    BOOL Open_Day(uint32_t day, uint32_t reserved) override { return Answer(loadsDays, "Open_Day", day, reserved); }
    // Both ends are written, but only the second goes through Answer, so that the call is logged
    // once.
    void Get_Day_Range(uint32_t* from, uint32_t* to) override { *from = firstDay; *to = Answer(lastDay, "Get_Day_Range"); }
    void Set_Camera_Name(const char* name) override { Note("Set_Camera_Name", name); }
    void Get_Camera_Name(int size, char* buffer) override { Fill(size, buffer, cameraName, "Get_Camera_Name"); }
    void Get_Host_Name(int size, char* buffer) override { Fill(size, buffer, hostName, "Get_Host_Name"); }
    void Get_Suffix_Name_Type150(int size, char* buffer) override { Fill(size, buffer, "", "Get_Suffix_Name_Type150"); }
    void Get_Suffix_Name(int size, char* buffer) override { Fill(size, buffer, "", "Get_Suffix_Name"); }
    void Mark_Files(int count, KL_FileRecord*, int mode, BOOL first, BOOL second) override { Note("Mark_Files", count, mode, first, second); }
    // Reports every record as deleted but removes none from the lists, so later queries still find
    // them. A test sees the deletion in the log.
    int Delete_Records(int count, KL_FileRecord*, BOOL flag) override { return Answer(count, "Delete_Records", count, flag); }
    // The part is used as an index without a check, so it has to be 0 or 1, here and in Get_Entry.
    int Get_Entry_Count(int part) override { return Answer(parts[part].GetCount(), "Get_Entry_Count", part); }
    // If there is no such entry, the caller's record stays as it was, and nothing is returned to
    // tell so.
    void Get_Entry(int part, int index, KL_FileRecord* record) override { HandOut(Answer(parts[part].GetAt(index), "Get_Entry", part, index), record); }
    KL_FileRecord* Get_First_File(uint32_t reserved) override { return Answer(nullptr, "Get_First_File", reserved); }
    void Add_File_Record(KL_FileRecord* record) override { Note("Add_File_Record", record->Name()); }
    BOOL Is_Opened() override { return Answer(opened, "Is_Opened"); }
    BOOL Is_Connected() override { return Answer(TRUE, "Is_Connected"); }
    int Get_Camera_Type() override { return Answer(0, "Get_Camera_Type"); }
    int Get_Camera_No() override { return Answer(number, "Get_Camera_No"); }
    uint32_t Get_Net_Connection() override { return Answer(server, "Get_Net_Connection"); }
    // Makes the path from the name alone: a record named "a.avi" gets "C:\a.avi". No file needs to
    // exist there.
    BOOL Get_Full_File_Name(KL_FileRecord* record) override { return Answer(SafeStrCpy(record->path, "C:\\" + std::string(record->Name())), "Get_Full_File_Name"); }
    BOOL Get_File_Times_Video(KL_FileRecord* record) override { return Answer(FillTimes(*record), "Get_File_Times_Video", record->Name()); }
    BOOL Get_File_Times_Other(KL_FileRecord* record) override { return Answer(FillTimes(*record), "Get_File_Times_Other", record->Name()); }
    void Free_File(KL_FileRecord**) override { Note("Free_File"); }
    // Clears the caller's pointer only. The records belong to m_answer and stay there until the
    // next Get_Files_In_Span.
    void Free_Files(KL_FileRecord** records) override { *records = Answer(nullptr, "Free_Files"); }
    // clang-format on

    BOOL Get_Prev_File(uint32_t cameraId, uint32_t reserved, const char* time, KL_FileRecord* record) override
    {
        // With the names "10", "11" and "12" and the time "11", two are counted and index 1 is
        // handed out, so a record that starts exactly at the time counts as the previous one. For
        // "09" the count is 0 and the index -1.
        Note("Get_Prev_File", cameraId, reserved, time);
        return HandOut(parts[0].GetAt(CountUpTo(time) - 1), record);
    }

    BOOL Get_Next_File(uint32_t cameraId, uint32_t reserved, const char* time, KL_FileRecord* record) override
    {
        // Index CountUpTo is the first record whose name is later than the time: with "10", "11"
        // and "12" and the time "11" it is index 2, "12". A record at the time itself is passed
        // over.
        Note("Get_Next_File", cameraId, reserved, time);
        return HandOut(parts[0].GetAt(CountUpTo(time)), record);
    }

    int Count_Files_From(uint32_t cameraId, const char* start, uint32_t first, uint32_t second, uint32_t third) override
    {
        // The size of the whole first list, wherever the count is asked to start; the start is
        // only logged.
        return Answer(parts[0].GetCount(), "Count_Files_From", cameraId, start, first, second, third);
    }

    int Get_Files_In_Span(uint32_t cameraId, const char* start, const char* end, KL_FileRecord** records,
                          int limit) override
    {
        // The limit is logged and has no effect on how many records are returned.
        Note("Get_Files_In_Span", cameraId, start, end, limit);
        // The caller gets a pointer into this member, not memory of its own, so the records of one
        // call last only until the next call clears them. They do not pass through HandOut, so
        // their times are not blanked here.
        m_answer.RemoveAll();
        for (const KL_FileRecord& record : parts[0])
            if (record.Span().Is_Overlap({KL_SystemTime(start), KL_SystemTime(end)}))
                m_answer.Add(record);
        *records = m_answer.GetFirst();
        return m_answer.GetCount();
    }

private:
    // The result is worked out before the call is logged, as it is passed in as an argument. This
    // lets an override log a call and return its answer in one expression.
    template <typename Result, typename... Arguments>
    Result Answer(Result result, const char* call, const Arguments&... arguments)
    {
        Note(call, arguments...);
        return result;
    }

    void Fill(int size, char* buffer, std::string_view text, const char* call)
    {
        // Only the size is logged, not the text that is handed out.
        Note(call, size);
        // The size has to be the buffer's true one and not negative, since the cast would turn a
        // negative number into a huge length.
        CopyCut({buffer, static_cast<size_t>(size)}, text);
    }

    int CountUpTo(std::string_view time) const
    {
        // Compares as text, so names and times have to be written in one format of fixed width for
        // the order to be that of time.
        return std::ranges::count_if(parts[0], [time](const KL_FileRecord& record) { return record.Name() <= time; });
    }

    bool HandOut(const KL_FileRecord* stored, KL_FileRecord* record)
    {
        if (!stored)
            return false;
        *record = *stored;
        // The copy is tied to this object, whatever the stored record was tied to.
        record->Set_Database(this);
        // Blanks the copy only. The stored record keeps its times, and FillTimes takes them from
        // there when they are asked for.
        record->start[0] = record->end[0] = '\0';
        return true;
    }

    bool FillTimes(KL_FileRecord& record) const
    {
        // Looks in both lists. A match without times does not end the search, so the second list
        // can still supply them; if neither does, the answer is false and the record is left
        // unchanged.
        for (const FileList& part : parts)
            if (const KL_FileRecord* stored = part.GetAt(part.Find(record)); stored && stored->Has_Times())
                return SafeStrCpy(record.start, stored->start) && SafeStrCpy(record.end, stored->end);
        return false;
    }

    // Holds the answer of the last Get_Files_In_Span, to which its caller has a pointer.
    FileList m_answer;
};
