// The time frame that the host fills by commands, file by file or by points in time, before it has it backed up.
#pragma once

#include "host/schedule.h"

#include <map>
#include <span>
#include <string>

/// No file enters a list twice. Adding one takes no longer as the job grows.
class BackupJob
{
public:
    struct Camera
    {
        int index;
        uint32_t id; ///< for its databases' file queries
    };

    const KL_Schedule& Frame() const { return m_frame; }
    void SetSpan(const MediaSpan& span) { m_frame.span = span; }

    /// For each point and camera: the video clip of that time, and the audio over that clip. Each list that grows by
    /// this ends up in order of name.
    void AddPoints(std::span<const SYSTEMTIME> points, std::span<const Camera> cameras);

    /// Appends a clip to the camera that its name ends with, or, when an entry name is given, to NamedEntryKey.
    void AddClip(KL_FileRecord record, FileKind kind, const char* entryName);
    /// `fileName` is what the file is called on the medium. False when that does not fit a record.
    bool AddDatabaseFile(KL_FileRecord record, std::string_view fileName);

private:
    /// Answers for one of the frame's lists without going through it.
    class ListIndex
    {
    public:
        void Add(KL_FileGroup& list, KL_FileRecord record);
        /// The list is out of order until the next FinishSorting.
        void AddInOrder(KL_FileGroup& list, KL_FileRecord record);
        void FinishSorting(KL_FileGroup& list);

        /// Going back from the last clip: one holds the time, and none starts after it before that one is reached.
        bool Covers(const KL_SystemTime& time) const;

    private:
        std::map<std::string, MediaSpan> m_spans; ///< by identity, which sorts as the names do
        KL_SystemTime m_latest;                   ///< of all starts and ends
        bool m_inOrder = true;
        bool m_sortDue = false;
    };

    struct CameraIndex
    {
        ListIndex video;
        ListIndex audio;
    };

    void AddPoint(const KL_SystemTime& time, const Camera& camera);

    KL_Schedule m_frame;
    std::map<int, CameraIndex> m_cameraIndexes; ///< by camera key
    ListIndex m_databaseIndex;
};
