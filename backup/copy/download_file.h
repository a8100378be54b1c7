// The local end of a download, on either route: where it continues, and what an interruption leaves behind.
#pragma once

#include "backup/copy/pending_file.h"
#include "foundation/file.h"

#include <optional>

/// `offset` when the local file is at least that long and the offset lies within the source, else 0.
uint64_t UsableResumeOffset(const std::string& destination, uint64_t offset, uint64_t sourceSize);

/// Without Complete or KeepPartial, a file that was begun here is deleted with the object; a continued one stays.
class DownloadFile
{
public:
    /// `offset` is a usable one.
    DownloadFile(const std::string& destination, uint64_t offset, uint64_t sourceSize, CreatedItems& created);

    bool IsOpen() const { return m_file.IsOpen(); }
    /// The bytes of the source that are in the file, from its start and without a gap.
    uint64_t Position() const { return m_position; }
    bool Append(const void* data, uint32_t length);

    /// True when the file is at its destination.
    bool Complete();
    /// The offset at which a later run can continue. That is 0 when an earlier file is at the destination and stays.
    uint64_t KeepPartial();

private:
    std::optional<PendingFile> m_pending; ///< none when the download continues; outlives the open file
    KL_File m_file;
    uint64_t m_position;
    bool m_mayBeWhole = false;
};
