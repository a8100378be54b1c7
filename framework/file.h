// An open file with 64-bit offsets. After a failure, Error tells the cause.
#pragma once

#include "framework/handles.h"

#include <cstdint>
#include <optional>
#include <string>

/// While a file is open for writing, others may only read it.
enum class FileMode
{
    Read,   ///< an existing file, which its recorder may still be writing
    Write,  ///< an existing file, at its start and with its contents kept
    Create, ///< a new or emptied file, for writing
};

enum class SeekFrom : DWORD
{
    Begin = FILE_BEGIN,
    Current = FILE_CURRENT,
    End = FILE_END,
};

class File
{
public:
    bool Open(const std::string& path, FileMode mode);
    bool IsOpen() const { return bool(m_handle); }
    /// The file is closed whatever the answer.
    bool Close();

    /// How many bytes were read: fewer than asked for at the end of the file.
    std::optional<uint32_t> Read(void* buffer, uint32_t count);
    /// True only when every byte was taken.
    bool Write(const void* buffer, uint32_t count);
    /// Waits until the medium has what was written.
    bool Flush();

    /// The new position.
    std::optional<uint64_t> Seek(int64_t offset, SeekFrom origin);
    std::optional<uint64_t> GetLength();
    /// Leaves the position at the new end.
    bool SetLength(uint64_t length);

    /// The Windows error code of the last operation; 0 when it succeeded.
    DWORD Error() const { return m_error; }

private:
    bool Note(bool succeeded);

    UniqueHandle m_handle;
    DWORD m_error = ERROR_SUCCESS;
};
