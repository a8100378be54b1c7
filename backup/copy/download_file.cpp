#include "backup/copy/download_file.h"

uint64_t UsableResumeOffset(const std::string& destination, uint64_t offset, uint64_t sourceSize)
{
    if (offset == 0 || offset > sourceSize)
        return 0;
    const auto local = KL_File::GetStatus(destination);
    return local && local->size >= offset ? offset : 0;
}

DownloadFile::DownloadFile(const std::string& destination, uint64_t offset, uint64_t sourceSize, CreatedItems& created)
    : m_position(offset)
{
    if (offset == 0)
    {
        m_file.Open(m_pending.emplace(destination, created).Path(), FileMode::Create);
        return;
    }

    m_file.Open(destination, FileMode::Write);
    // A file of full length may have been completed since the fail log was written. It is written over with the same
    // bytes but not cut, so that another interruption cannot harm it.
    m_mayBeWhole = m_file.GetLength() == sourceSize;
    if (!(m_mayBeWhole ? m_file.Seek(offset) == offset : m_file.SetLength(offset)))
        m_file.Close();
}

bool DownloadFile::Append(const void* data, uint32_t length)
{
    if (!m_file.Write(data, length))
        return false;
    m_position += length;
    return true;
}

bool DownloadFile::Complete()
{
    return IsOpen() && m_file.Close() && (!m_pending || m_pending->Commit());
}

uint64_t DownloadFile::KeepPartial()
{
    // A write that failed may have left a part of its bytes.
    if (!m_mayBeWhole)
        m_file.SetLength(m_position);
    m_file.Close();
    if (m_pending && (m_position == 0 || m_pending->Replaces() || !m_pending->Commit()))
        return 0;
    return m_position;
}
