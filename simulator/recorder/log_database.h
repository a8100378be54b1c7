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
    void Add(const KL_FileRecord& record) const;
    void Close() { m_file.Reset(); }

private:
    UniqueHandle m_file;
};

/// In the order of their adding, without owners. Empty when there is no such file.
std::vector<KL_FileRecord> ReadLogDatabase(const std::string& path);
std::vector<std::string> NamesInLogDatabase(const std::string& path);
} // namespace sim
