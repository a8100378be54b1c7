// The module's file: trouble is logged and answered with a neutral result, so that callers treat it as any other.
#pragma once

#include "foundation/system_time.h"
#include "framework/file.h"

struct FileStatus
{
    uint64_t size = 0;
    DWORD attributes = 0;
    KL_SystemTime modified; ///< local time

    bool IsFolder() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
};

/// On a closed file every operation answers false or 0 and logs nothing.
class KL_File
{
public:
    /// Nothing when there is no such file or folder.
    static std::optional<FileStatus> GetStatus(const std::string& path);

    /// A file that is missing or refused is an ordinary result: Error tells the cause, and nothing is logged.
    bool Open(const std::string& path, FileMode mode);
    bool IsOpen() const { return m_file.IsOpen(); }
    /// False when what was written may not have arrived. Closing a closed file succeeds.
    bool Close();

    /// How many bytes were read. 0 is the end of the file or, when Error says so, a failure.
    uint32_t Read(void* buffer, uint32_t count);
    /// True only when every byte was taken, and there was at least one.
    bool Write(const void* buffer, uint32_t count);
    /// Waits until the medium has what was written.
    bool Flush();

    uint64_t GetLength();
    /// Leaves the position at the new end.
    bool SetLength(uint64_t length);

    // These answer the new position.
    uint64_t GetPosition();
    uint64_t Seek(int64_t offset, SeekFrom origin = SeekFrom::Begin);
    uint64_t SeekToEnd();

    /// The Windows error code of the last operation on the open file, or of Open; 0 when it succeeded.
    DWORD Error() const { return m_file.Error(); }

private:
    File m_file;
};

/// Also deletes a read-only file, which the copy of a protected recording is. True when no such file is left.
bool DeleteOwnFile(const std::string& file);
