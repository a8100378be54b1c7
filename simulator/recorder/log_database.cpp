/*
 * Keeps a file of fixed-size records and a list of the same records in memory side by side. Open
 * loads the existing records unless it creates the file, Add extends both, and Close lets go of
 * both. The reading functions need only a path, not a writer.
 */
#include "simulator/recorder/log_database.h"

#include "simulator/support/files.h"

namespace sim
{
bool LogDatabaseWriter::Open(const char* path, bool create)
{
    Close();
    if (!create)
        m_records = ReadLogDatabase(path);
    m_file.Reset(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    // A newly opened file is positioned at its start, so without this seek added records would
    // overwrite the first ones.
    if (m_file && SetFilePointerEx(m_file.Get(), {}, nullptr, FILE_END))
        return true;
    Close();
    return false;
}

void LogDatabaseWriter::Add(const KL_FileRecord& record)
{
    FileRecordFields fields = record;
    fields.remote = fields.owner = fields.extraLength = 0;
    fields.extra = nullptr;
    DWORD written = 0;
    // The list grows only after a successful write, to stay in step with the file.
    if (WriteFile(m_file.Get(), &fields, sizeof fields, &written, nullptr))
        static_cast<FileRecordFields&>(m_records.emplace_back()) = fields;
}

void LogDatabaseWriter::Close()
{
    m_file.Reset();
    m_records.clear();
}

std::vector<KL_FileRecord> ReadLogDatabase(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    // The division drops an incomplete record at the end.
    std::vector<KL_FileRecord> records(bytes.size() / sizeof(FileRecordFields));
    for (size_t i = 0; i < records.size(); ++i)
    {
        FileRecordFields fields;
        std::memcpy(&fields, &bytes[i * sizeof fields], sizeof fields);
        // A pointer read from a file means nothing in this process.
        fields.extra = nullptr;
        fields.extraLength = 0;
        static_cast<FileRecordFields&>(records[i]) = fields;
    }
    return records;
}

std::vector<std::string> NamesInLogDatabase(const std::string& path)
{
    std::vector<std::string> names;
    for (const KL_FileRecord& record : ReadLogDatabase(path))
        names.emplace_back(record.Name());
    return names;
}
} // namespace sim
