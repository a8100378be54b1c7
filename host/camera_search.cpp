#include "host/camera_search.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "host/day_ranges.h"
#include "host/records.h"
#include "host/remote/client.h"
#include "host/shared_state.h"

#include <unordered_set>

namespace
{
/// A clip lasts five minutes at most, so one that began earlier than this before a time cannot reach it.
constexpr int64_t kLongestLead = 5 * KL_SystemTime::kMinute + 1;
constexpr size_t kDayDigits = 8;
constexpr int kEntryParts = 2;

/// Judges entries by their names. Loading a record's times is dear, and is left for those at the span's edges.
class SpanFilter
{
public:
    enum class Place
    {
        Outside,
        Inside,
        AtStart, ///< begins shortly before the span
        PastEnd, ///< begins after it, as will all that follow in its part
    };

    explicit SpanFilter(const MediaSpan& span)
        : m_span(span), m_startText(span.start.To_String()), m_endText(span.end.To_String())
    {
        m_firstMidnight.Copy_Date(span.start);
    }

    Place PlaceOf(const KL_FileRecord& record) const
    {
        const int64_t day = LeadingNumber(record.Name().substr(0, kDayDigits));
        if (day < m_span.start.Get_Date_Key())
            return PlaceBefore(m_firstMidnight, record);
        if (day > m_span.end.Get_Date_Key() || record.Is_Kind_In_0_5_6())
            return Place::Outside;
        if (record.Name() < m_startText)
            return PlaceBefore(m_span.start, record);
        return record.Name() > m_endText ? Place::PastEnd : Place::Inside;
    }

    bool Overlaps(KL_FileRecord& record) const
    {
        return (record.Has_Times() || record.Load_Times()) && m_span.Is_Overlap(record.Span());
    }

private:
    static Place PlaceBefore(const KL_SystemTime& time, const KL_FileRecord& record)
    {
        return time.Diff_MilliSec(record.Name_Time()) > kLongestLead ? Place::Outside : Place::AtStart;
    }

    MediaSpan m_span;
    KL_SystemTime m_firstMidnight;
    std::string m_startText;
    std::string m_endText;
};

bool CanSearch(KL_DatabaseObject* database, ServerAccess purpose)
{
    if (!database || !database->Is_Opened())
        return false;
    NetBlock question{.server = database->Get_Net_Connection(), .access = purpose};
    return question.server == 0 || QDSvrDll_NetOther_Command(NetOtherCommand::IsReady, &question);
}

/// False when it was stopped.
bool SearchDatabase(KL_DatabaseObject& database, const MediaSpan& span, const std::function<bool()>& stop,
                    FileList& found)
{
    using enum SpanFilter::Place;
    const SpanFilter filter(span);
    OpenDaysOf(database, span);
    for (int part = 0; part < kEntryParts; ++part)
    {
        const int count = database.Get_Entry_Count(part);
        SpanFilter::Place place = Outside;
        for (int index = 0; index < count && place != PastEnd; ++index)
        {
            if (stop && stop())
                return false;
            // A fresh record each time: what a database leaves unset must not be the previous file's path or times.
            KL_FileRecord record;
            database.Get_Entry(part, index, &record);
            place = filter.PlaceOf(record);
            if (place == Inside || (place != Outside && filter.Overlaps(record)))
                found.Add(std::move(record));
        }
    }
    return true;
}

/// What tells one of a camera's files of one kind from another. The file of the hour that daylight saving repeats has
/// the same name as the one of its first pass.
std::string IdentityOf(const KL_FileRecord& record)
{
    return path::ToLower(record.Name()) + '\0' + (record.Is_KLDST_File() ? '1' : '0') + path::ToLower(record.Path());
}

/// A host may name a file more than once; it is kept once.
FileList KeepInSpan(const KL_FileRecord* records, int count, const MediaSpan& span, ServerAccess purpose)
{
    FileList kept;
    std::unordered_set<std::string> keptFiles;
    for (int index = 0; records && index < count; ++index)
    {
        // A deletion takes only what begins inside the span.
        const KL_FileRecord& record = records[index];
        const bool byOverlap = purpose == ServerAccess::Backup && record.Has_Times();
        if ((byOverlap ? span.Is_Overlap(record.Span()) : span.Contains(record.Name_Time())) &&
            keptFiles.insert(IdentityOf(record)).second)
            kept.Add(record);
    }
    return kept;
}

CameraRecordings AskHost(int cameraIndex, const MediaSpan& span, ServerAccess purpose, const KL_Callback& callback)
{
    KLBKCB_COMMAND_SELECTTIME_DATA question(cameraIndex + 1);
    question.span = span;
    callback.Offer(question);
    return {KeepInSpan(question.videoRecords, question.videoCount, span, purpose),
            KeepInSpan(question.audioRecords, question.audioCount, span, purpose)};
}
} // namespace

std::optional<CameraRecordings> FindRecordings(int cameraIndex, const MediaSpan& span, ServerAccess purpose,
                                               const KL_Callback& callback, const std::function<bool()>& stop)
{
    KL_DatabaseObject* video = g_VideoDatabases.GetValueAt(cameraIndex);
    KL_DatabaseObject* audio = g_AudioDatabases.GetValueAt(cameraIndex);
    if (!video && !audio)
        return AskHost(cameraIndex, span, purpose, callback);

    CameraRecordings found;
    if (CanSearch(video, purpose) && !SearchDatabase(*video, span, stop, found.video))
        return std::nullopt;
    if (CanSearch(audio, purpose) && !SearchDatabase(*audio, span, stop, found.audio))
        return std::nullopt;
    return found;
}
