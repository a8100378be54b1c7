/*
 * Answers a host's questions about one camera and kind, chosen by Open, within the days chosen by
 * Open_Day_Range. The clips come from the recorder's shared entries, where a part is either the
 * ordinary track or that of the repeated hour, and go out as bare or complete records depending on
 * the camera. A record that comes back is matched to its entry by its name. Spans point into the
 * catalogue, so each method holds the entries for as long as it uses one. An open log replaces the
 * clips for counting and listing by index.
 */
#include "simulator/recorder/database.h"

#include "foundation/text.h"

namespace sim
{
namespace
{
// Carries neither times nor path; FillTimes and CompleteRecord add those.
KL_FileRecord BareRecord(const Clip& clip, const std::string& name)
{
    KL_FileRecord record;
    record.state = clip.state;
    record.flags.daylightSaving = clip.daylightSaving;
    record.camera = clip.camera;
    record.kind = clip.kind;
    record.size = clip.size.value_or(0);
    SafeStrCpy(record.name, name);
    return record;
}

void FillTimes(KL_FileRecord& record, const Clip& clip)
{
    SafeStrCpy(record.start, clip.start.To_String());
    SafeStrCpy(record.end, clip.End().To_String());
}

void FillBuffer(char* buffer, int size, const std::string& text)
{
    CopyCut({buffer, static_cast<size_t>(size)}, text);
}

// The tail of clips that start later than the time; one that starts exactly then is not in it. The
// size of the whole less that of the tail is therefore the number of clips that start at or before
// the time. Needs clips in order of start.
std::span<const Clip> StartingAfter(std::span<const Clip> clips, const KL_SystemTime& time)
{
    return {std::ranges::upper_bound(clips, time, std::less(), &Clip::start), clips.end()};
}

std::span<const Clip> EndingFrom(std::span<const Clip> clips, const KL_SystemTime& time)
{
    // Begins with the clips that start later and steps back over those still running. With
    // ten-second clips from 10:00:00, 10:00:10 and 10:00:20 and the time 10:00:15, it begins at
    // the third, takes in the second, which ends at 10:00:20, and stops at the first.
    size_t first = clips.size() - StartingAfter(clips, time).size();
    while (first > 0 && clips[first - 1].End() >= time)
        --first;
    return clips.subspan(first);
}
} // namespace

KL_FileRecord CompleteRecord(const Recording& recording)
{
    KL_FileRecord record = BareRecord(recording.clip, recording.name);
    // The size in the clip may be unset for a side file, so the recording's own size counts.
    record.size = recording.size;
    SafeStrCpy(record.path, recording.path);
    if (record.Is_Clip())
        FillTimes(record, recording.clip);
    return record;
}

BOOL Database::Open(int camera, FileKind kind, BOOL /*flag*/, BOOL /*first*/)
{
    // Camera and kind are taken over even when the answer is no, and the day range stays as it
    // was.
    m_camera = camera;
    m_kind = kind;
    return Is_Opened();
}

BOOL Database::Is_Opened()
{
    return OwnCamera().opens;
}

void Database::Get_Camera_Name(int size, char* buffer)
{
    const std::string given = m_givenName.Copy();
    FillBuffer(buffer, size, given.empty() ? OwnCamera().name : given);
}

void Database::Get_Host_Name(int size, char* buffer)
{
    FillBuffer(buffer, size, m_recorder.IsRemote() ? m_recorder.Settings().computerName : "local");
}

void Database::Get_Suffix_Name_Type150(int size, char* buffer)
{
    FillBuffer(buffer, size, m_recorder.Settings().address);
}

void Database::Get_Suffix_Name(int size, char* buffer)
{
    FillBuffer(buffer, size, m_recorder.Settings().computerName);
}

BOOL Database::Open_Day_Range(uint32_t from, uint32_t to, uint32_t /*reserved*/)
{
    const bool available = Is_Opened() && Is_Connected();
    // A refused range becomes day 0 to day 0, in which no dated clip lies, so later questions find
    // nothing.
    m_fromDay = available ? from : 0;
    m_toDay = available ? to : 0;
    return available;
}

void Database::Get_Day_Range(uint32_t* from, uint32_t* to)
{
    *from = m_fromDay;
    *to = m_toDay;
}

int Database::Get_Entry_Count(int part)
{
    if (m_log.IsOpen())
        return part == 0 ? static_cast<int>(m_log.Records().size()) : 0;
    // The handle to the entries lives until the end of this statement, long enough for the span to
    // be counted.
    return static_cast<int>(Loaded(*m_recorder.Entries(), part).size());
}

void Database::Get_Entry(int part, int index, KL_FileRecord* record)
{
    if (m_log.IsOpen())
    {
        // A negative index turns into a huge number in the cast and so yields an empty record,
        // like one past the end.
        const auto& records = m_log.Records();
        *record = part == 0 && static_cast<size_t>(index) < records.size() ? records[index] : KL_FileRecord();
        return;
    }
    // Comes before the entries are taken, so that they are not held meanwhile.
    m_recorder.searches.Pass();
    const auto entries = m_recorder.Entries();
    const std::span<const Clip> clips = Loaded(*entries, part);
    *record = static_cast<size_t>(index) < clips.size() ? Listed(clips[index]) : KL_FileRecord();
}

BOOL Database::Get_Prev_File(uint32_t /*cameraId*/, uint32_t /*reserved*/, const char* time, KL_FileRecord* record)
{
    const auto entries = m_recorder.Entries();
    std::optional<Clip> latest;
    for (const int part : kParts)
    {
        const std::span<const Clip> clips = Loaded(*entries, part);
        const size_t upToTime = clips.size() - StartingAfter(clips, KL_SystemTime(time)).size();
        // A clip that starts exactly at the time counts here, while Get_Next_File passes over it.
        // Each part offers its last candidate, and the later of them wins.
        if (upToTime > 0 && (!latest || latest->start < clips[upToTime - 1].start))
            latest = clips[upToTime - 1];
    }
    return Answer(latest, *record);
}

BOOL Database::Get_Next_File(uint32_t /*cameraId*/, uint32_t /*reserved*/, const char* time, KL_FileRecord* record)
{
    return Answer(FirstAfter(KL_SystemTime(time)), *record);
}

KL_FileRecord* Database::Get_First_File(uint32_t /*reserved*/)
{
    const std::optional<Clip> first = FirstAfter({});
    // The record is allocated with new and nothing here keeps it, so the caller has to release it.
    return first ? new KL_FileRecord(Listed(*first)) : nullptr;
}

int Database::Get_Files_In_Span(uint32_t /*cameraId*/, const char* start, const char* end, KL_FileRecord** records,
                                int /*limit*/)
{
    const auto entries = m_recorder.Entries();
    std::vector<KL_FileRecord> found;
    for (const int part : kParts)
    {
        // Takes every clip that touches the span, its two ends included: first those still running
        // at the start or later, then of these the ones that begin no later than the end.
        const std::span<const Clip> clips = EndingFrom(Loaded(*entries, part), KL_SystemTime(start));
        // Parts follow one another, so the result is in order of time only within a part.
        for (const Clip& clip : clips.first(clips.size() - StartingAfter(clips, KL_SystemTime(end)).size()))
            found.push_back(Listed(clip));
    }
    *records = found.empty() ? nullptr : new KL_FileRecord[found.size()];
    // With nothing found the pointer is null and no element is moved. Otherwise the array comes
    // from new[] and passes to the caller.
    std::ranges::move(found, *records);
    return static_cast<int>(found.size());
}

int Database::Count_Files_From(uint32_t /*cameraId*/, const char* start, uint32_t /*reserved1*/, uint32_t /*reserved2*/,
                               uint32_t /*reserved3*/)
{
    const auto entries = m_recorder.Entries();
    size_t count = 0;
    for (const int part : kParts)
        count += EndingFrom(Loaded(*entries, part), KL_SystemTime(start)).size();
    return static_cast<int>(count);
}

BOOL Database::Get_Full_File_Name(KL_FileRecord* record)
{
    const std::optional<Clip> clip = EntryOf(*record);
    // The path is written only if the entry exists and the camera gives paths; otherwise the
    // record stays as it is.
    return clip && OwnCamera().givesPaths && SafeStrCpy(record->path, m_recorder.ReportedPath(clip->RelativePath()));
}

void Database::Mark_Files(int count, KL_FileRecord* records, int mode, BOOL /*first*/, BOOL /*second*/)
{
    MarkCall call{m_camera, m_kind, mode, {}};
    for (const KL_FileRecord& record : std::span(records, count))
    {
        // Noted for every record, even one without an entry, so the list shows what was asked for
        // and not what was changed.
        call.names.emplace_back(record.Name());
        std::optional<Clip> clip = EntryOf(record);
        if (clip && clip->state == FileState::NeverRecycle && Is_Connected())
        {
            clip->state = FileState::Normal;
            // EntryOf returned a copy, so the new state has to be put back. The mode has no
            // influence on this; it is only noted.
            m_recorder.Entries()->Put(*clip);
        }
    }
    m_recorder.markCalls->push_back(call);
}

int Database::Delete_Records(int count, KL_FileRecord* records, BOOL /*flag*/)
{
    m_recorder.deletions.Pass();
    int deleted = 0;
    for (const KL_FileRecord& record : std::span(records, count))
    {
        const std::optional<Clip> clip = EntryOf(record);
        // The entry goes only after DropsFile agrees, so a refused file keeps its entry. A record
        // given twice counts once, as its entry is gone the second time.
        if (clip && DropsFile(*clip))
            deleted += m_recorder.Entries()->Remove(*clip);
    }
    // Lets the answer exceed the truth on request: three entries removed and an overstatement of 2
    // give 5.
    return deleted + m_recorder.faults->overstatedDeletions;
}

std::span<const Clip> Database::Loaded(const Catalogue& entries, int part) const
{
    return entries.OfDays({m_camera, m_kind, part != 0}, m_fromDay, m_toDay);
}

std::optional<Clip> Database::EntryOf(const KL_FileRecord& record) const
{
    // A record of another camera or kind has no entry here, even if the catalogue knows its clip.
    if (record.kind != m_kind || record.Camera_In_Name() != m_camera)
        return {};
    const auto entries = m_recorder.Entries();
    const Clip* clip = entries->Find(
        {.camera = m_camera, .start = record.Name_Time(), .kind = m_kind, .daylightSaving = record.Is_KLDST_File()});
    // A copy, because the pointer is good only while the entries are held, which ends with this
    // method.
    return clip ? std::optional(*clip) : std::nullopt;
}

std::optional<Clip> Database::FirstAfter(const KL_SystemTime& time) const
{
    const auto entries = m_recorder.Entries();
    std::optional<Clip> first;
    for (const int part : kParts)
    {
        const std::span<const Clip> later = StartingAfter(Loaded(*entries, part), time);
        // Each part is in order of time, so comparing the first clips of the parts is enough.
        if (!later.empty() && (!first || later.front().start < first->start))
            first = later.front();
    }
    return first;
}

KL_FileRecord Database::Listed(const Clip& clip)
{
    KL_FileRecord record =
        OwnCamera().listsCompleteRecords ? CompleteRecord(m_recorder.RecordingOf(clip)) : BareRecord(clip, clip.Name());
    // Ties the record to this object, which can supply the times and path that a bare record
    // lacks.
    record.Set_Database(this);
    return record;
}

bool Database::Answer(const std::optional<Clip>& clip, KL_FileRecord& record)
{
    // Without a clip the caller's record is left untouched.
    if (clip)
        record = Listed(*clip);
    return clip.has_value();
}

bool Database::LoadTimes(KL_FileRecord& record) const
{
    const std::optional<Clip> clip = EntryOf(record);
    if (!clip || !OwnCamera().loadsTimes)
        return false;
    FillTimes(record, *clip);
    return true;
}

bool Database::DropsFile(const Clip& clip) const
{
    const std::string file = m_recorder.RecordingOf(clip).file;
    if (m_recorder.FaultsFor(file).refuseDeletion)
        return false;
    // For a local recorder the file is left alone and only the entry goes.
    if (!m_recorder.IsRemote())
        return true;
    if (!m_recorder.IsAlive(m_recorder.Server()))
        return false;
    // A file that is already missing counts as dropped: deleting fails, but so does reading its
    // attributes. One that exists and cannot be deleted keeps its entry.
    return DeleteFileA(file.c_str()) || GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES;
}
} // namespace sim
