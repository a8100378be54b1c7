// The backup log database files, in the simulated database manager's format: the records as they were handed over.
#pragma once

#include "foundation/records/file_record.h"
#include "framework/handles.h"

#include <string>
#include <vector>

namespace sim
{
class LogDatabaseWriter
{
public:
    /// Creating starts the file anew; otherwise it must exist, and is added to.
    bool Open(const char* path, bool create);
    void Add(const KL_FileRecord& record);
    void Close();

    bool IsOpen() const { return bool(m_file); }
    /// Those of the open file, as ReadLogDatabase gives them.
    const std::vector<KL_FileRecord>& Records() const { return m_records; }

private:
    UniqueHandle m_file;
    std::vector<KL_FileRecord> m_records;
};

/// In the order of their adding, without owners. Empty when there is no such file.
std::vector<KL_FileRecord> ReadLogDatabase(const std::string& path);
std::vector<std::string> NamesInLogDatabase(const std::string& path);
} // namespace sim
