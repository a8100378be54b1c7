#include "foundation/file.h"

#include "foundation/trace.h"

namespace
{
/// Passes a result on, and logs the line when it tells of a failure.
template <typename Result>
Result Logged(Result result, const char* line)
{
    if (!result)
        DebugTrace("%s", line);
    return result;
}
} // namespace

std::optional<FileStatus> KL_File::GetStatus(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty())
        return std::nullopt;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
    {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            DebugTrace("$$$ [ 235-KL_File ] GetStatus Fail - Err : %d.\n", static_cast<int>(error));
        return std::nullopt;
    }
    FileStatus status{uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow, data.dwFileAttributes, {}};
    FILETIME local;
    if (FileTimeToLocalFileTime(&data.ftLastWriteTime, &local))
        FileTimeToSystemTime(&local, &status.modified);
    return status;
}

bool KL_File::Open(const std::string& path, FileMode mode)
{
    Close();
    return m_file.Open(path, mode);
}

bool KL_File::Close()
{
    return Logged(m_file.Close(), "$$$ [ 235-KL_File ] Close - Fail !\n");
}

uint32_t KL_File::Read(void* buffer, uint32_t count)
{
    if (!IsOpen() || !buffer)
        return 0;
    return Logged(m_file.Read(buffer, count), "$$$ [ 235-KL_File ] ReadBuf - Fail !\n").value_or(0);
}

bool KL_File::Write(const void* buffer, uint32_t count)
{
    if (!IsOpen() || !buffer || count == 0)
        return false;
    const bool written = m_file.Write(buffer, count);
    if (!written)
        DebugTrace("$$$ [ 235-KL_File ] WriteBuf - Exception ! ( Err : %d )\n", static_cast<int>(Error()));
    return written;
}

bool KL_File::Flush()
{
    return IsOpen() && Logged(m_file.Flush(), "$$$ [ 235-KL_File ] Flush - Fail !\n");
}

uint64_t KL_File::GetLength()
{
    return IsOpen() ? Logged(m_file.GetLength(), "$$$ [ 235-KL_File ] GetLength - Fail !\n").value_or(0) : 0;
}

bool KL_File::SetLength(uint64_t length)
{
    return IsOpen() && Logged(m_file.SetLength(length), "$$$ [ 235-KL_File ] SetLength - Fail !\n");
}

uint64_t KL_File::GetPosition()
{
    if (!IsOpen())
        return 0;
    return Logged(m_file.Seek(0, SeekFrom::Current), "$$$ [ 235-KL_File ] GetPosition - Fail !\n").value_or(0);
}

uint64_t KL_File::Seek(int64_t offset, SeekFrom origin)
{
    return IsOpen() ? Logged(m_file.Seek(offset, origin), "$$$ [ 235-KL_File ] Seek - Fail !\n").value_or(0) : 0;
}

uint64_t KL_File::SeekToEnd()
{
    if (!IsOpen())
        return 0;
    return Logged(m_file.Seek(0, SeekFrom::End), "$$$ [ 235-KL_File ] SeekToEnd - Fail !\n").value_or(0);
}

bool DeleteOwnFile(const std::string& file)
{
    if (!DeleteFileA(file.c_str()) && SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL))
        DeleteFileA(file.c_str());
    return !KL_File::GetStatus(file);
}
