// The file from which an interrupted download is taken up: the target folder and, for each file that is not whole, how
// to reach its server and how far it got.
#pragma once

#include "backup/copy/copy_run.h"
#include "host/remote/connection_blocks.h"

#include <span>

/// An entry as it stands in the file.
struct FailLogItem
{
    KL_FailLogEntry connection;
    uint32_t bytesReceived = 0;
    uint32_t camera = 0;
    char sourcePath[260] = {};
};
static_assert(sizeof(FailLogItem) == 1324);
KL_ASSERT_OFFSET(FailLogItem, bytesReceived, 1056);
KL_ASSERT_OFFSET(FailLogItem, camera, 1060);
KL_ASSERT_OFFSET(FailLogItem, sourcePath, 1064);

/// False when the log is not there in full; an earlier file of that name then stays as it was.
bool WriteFailLogFile(const std::string& logPath, std::string_view targetFolder, std::span<const KL_FailedFile> failed);

class KL_FailLogReader
{
public:
    /// Also reads the files of version 0. What is missing of a last entry that was cut short is zero.
    bool Load(const std::string& logPath);

    const std::string& TargetFolder() const { return m_targetFolder; }
    /// Every text is terminated, and the passwords are in plain.
    const std::vector<FailLogItem>& Items() const { return m_items; }

private:
    std::string m_targetFolder;
    std::vector<FailLogItem> m_items;
};
