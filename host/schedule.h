// One time frame of a backup: a span, and the files that were chosen in it. The user adds frames in the Backup dialog;
// the host fills one, the job, through commands.
#pragma once

#include "foundation/records/file_record.h"

#include <windows.h>

#include <commctrl.h>

/// The camera key of files that the host added under a name of its own.
inline constexpr int NamedEntryKey = 1000;

struct KL_FileGroup
{
    FileList files;
    uint64_t bytes = 0; ///< the sum of the sizes, or the total that a server stated for its list

    int Count() const { return files.GetCount(); }
    void Clear() { *this = {}; }

    void Add(KL_FileRecord record)
    {
        bytes += record.size;
        files.Add(std::move(record));
    }
};

struct KL_CameraFiles
{
    KL_FileGroup video;
    KL_FileGroup audio;
    KL_FileGroup objectIndex;

    void Clear() { *this = {}; }
};

struct FrameCamera : KL_CameraFiles
{
    explicit FrameCamera(int cameraKey = 0) : key(cameraKey) {}

    int key; ///< the camera's index, or NamedEntryKey
};

struct KL_Schedule
{
    MediaSpan span;       ///< that its clips cover
    MediaSpan chosenSpan; ///< that the user picked; empty in a frame that the host filled
    KL_Array<FrameCamera> cameras;
    KL_FileGroup databaseFiles;
    KL_FileGroup bookmarkFiles;
    bool unmark = false;          ///< the files lose their never-recycle mark once they are saved
    HTREEITEM treeItem = nullptr; ///< in the Backup dialog; null while the frame is not shown

    void Reset() { *this = {}; }

    /// Null when the frame has no such camera.
    const FrameCamera* FindCamera(int key) const;
    /// Appends the camera when the frame does not have it yet.
    FrameCamera& Camera(int key);
};

class TimeFrameList : public KL_Array<KL_Schedule>
{
public:
    /// A frame that ends before another starts comes first. Overlapping frames go by their starts, and then stay as
    /// they were added.
    void Sort();
};

/// Appends a frame's files in the order in which they are saved. A camera's files get its number.
void CollectFrameFiles(const KL_Schedule& frame, FileList& out, bool withDatabaseFiles, bool withObjectIndex,
                       bool withBookmarks);
