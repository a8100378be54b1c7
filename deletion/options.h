// Which of a camera's recordings a deletion takes. The rows, the totals, the event list and both workers all ask here,
// so that none of them can see other files than the rest.
#pragma once

#include "foundation/records/event_kind.h"
#include "host/camera_search.h"

#include <map>
#include <set>

struct DeletionTotals
{
    int video = 0;
    int audio = 0;
    uint64_t bytes = 0;

    int Files() const { return video + audio; }
};

/// The files that have gone into a count or a deletion, so that each goes once: a caller's list may name a file twice,
/// and two cameras may have one database object. It keeps views of the records, which must outlive it.
///
/// Two records with different paths are two files, even of one name, as a clip and its copy in another folder are. A
/// record without its path, as a search lists it, is known by its name alone and stands for one file of that name: it
/// is a repeat of any record of that name taken before it, and when it comes first, the first record with a path that
/// follows it is a repeat of it.
class TakenFiles
{
public:
    /// False when the file was taken before. A record that tells neither its name nor its path is never a repeat.
    bool Take(int camera, bool isVideo, const KL_FileRecord& record);

private:
    struct Name
    {
        /// A database object, a server's connection, or the camera when neither is known.
        std::pair<int, uintptr_t> owner;
        bool isVideo;
        bool daylightSaving;
        std::string_view name;

        bool operator<(const Name& other) const;
    };

    struct PathLess
    {
        bool operator()(std::string_view left, std::string_view right) const;
    };

    struct Files
    {
        std::set<std::string_view, PathLess> paths;
        bool withoutPath = false;
    };

    std::map<Name, Files> m_taken;
};

struct DeletionOptions
{
    EventKind kind = EventKind::All;
    bool includeNeverRecycle = false;
    bool includeDaylightSaving = false;

    bool operator==(const DeletionOptions&) const = default;

    /// Switches on whichever option would otherwise leave one of these records out.
    void Admit(const FileList& records);

    /// The records that go, of each kind that is covered.
    CameraRecordings Choose(const CameraRecordings& found) const;
    /// Adds what Choose would give.
    void AddTo(DeletionTotals& totals, const CameraRecordings& found) const;

    // The same for one of a deletion's cameras, without the files that have been taken already.
    CameraRecordings ChooseNew(int camera, const CameraRecordings& found, TakenFiles& taken) const;
    void AddNewTo(DeletionTotals& totals, int camera, const CameraRecordings& found, TakenFiles& taken) const;
};
