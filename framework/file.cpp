#include "framework/file.h"

bool File::Open(const std::string& path, FileMode mode)
{
    m_handle.Reset();
    const bool reading = mode == FileMode::Read;
    m_handle.Reset(CreateFileA(path.c_str(), reading ? GENERIC_READ : GENERIC_WRITE,
                               reading ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ, nullptr,
                               mode == FileMode::Create ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr));
    return Note(IsOpen());
}

bool File::Close()
{
    return Note(!IsOpen() || CloseHandle(m_handle.Release()));
}

std::optional<uint32_t> File::Read(void* buffer, uint32_t count)
{
    DWORD read = 0;
    if (!Note(ReadFile(m_handle.Get(), buffer, count, &read, nullptr)))
        return std::nullopt;
    return read;
}

bool File::Write(const void* buffer, uint32_t count)
{
    DWORD written = 0;
    if (Note(WriteFile(m_handle.Get(), buffer, count, &written, nullptr)) && written != count)
        m_error = ERROR_DISK_FULL;
    return m_error == ERROR_SUCCESS && written == count;
}

bool File::Flush()
{
    return Note(FlushFileBuffers(m_handle.Get()));
}

std::optional<uint64_t> File::Seek(int64_t offset, SeekFrom origin)
{
    LARGE_INTEGER position;
    if (!Note(SetFilePointerEx(m_handle.Get(), {.QuadPart = offset}, &position, static_cast<DWORD>(origin))))
        return std::nullopt;
    return position.QuadPart;
}

std::optional<uint64_t> File::GetLength()
{
    LARGE_INTEGER length;
    if (!Note(GetFileSizeEx(m_handle.Get(), &length)))
        return std::nullopt;
    return length.QuadPart;
}

bool File::SetLength(uint64_t length)
{
    return Seek(static_cast<int64_t>(length), SeekFrom::Begin) && Note(SetEndOfFile(m_handle.Get()));
}

bool File::Note(bool succeeded)
{
    m_error = succeeded ? ERROR_SUCCESS : GetLastError();
    return succeeded;
}
