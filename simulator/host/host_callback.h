// The host's callback object: it notes what it is told, and takes the records that it has been taught to.
#pragma once

#include "host/records.h"
#include "simulator/support/guarded.h"

#include <functional>
#include <string>
#include <vector>

namespace sim
{
class HostCallback final : public IHostCallBack
{
public:
    /// Each call as it would be written, in order:
    ///     OnOperationBegin()  OnBackupStart(2, 17000)  OnFileProgress(0, 0, 9000, C:\To\x.avi)  OnFileDone(1)
    ///     OnBackupDone(1)  OnOperationEnd()  OnDatabaseFilesCopied(C:\a.mdb, C:\b.mdb)  OnCommand(DELETING)
    std::vector<std::string> Calls() const { return m_calls.Copy(); }
    /// Those that begin so: Calls("OnFileDone").
    std::vector<std::string> Calls(std::string_view start) const;
    /// The calls without their arguments.
    std::vector<std::string> CallNames() const;
    void ForgetCalls() { m_calls->clear(); }

    /// Has `handler` see each record of a type, on the module's thread; true says that the host has dealt with it. A
    /// log entry can be asked for as itself, KLADB_CMD_ADD_DATA. Without a handler a record is declined.
    template <typename Record>
    void On(std::function<bool(Record&)> handler)
    {
        m_handlers->emplace_back([handler = std::move(handler)](KL_CMD* offered) {
            Record* record = RecordAs<Record>(offered);
            return record && handler(*record);
        });
    }

    /// Hears each call as it is noted, on the module's thread. Set it before the command.
    std::function<void(const std::string&)> listener;

    void OnDatabaseFilesCopied(char** paths, int count) override;
    void OnBackupStart(int fileCount, uint32_t totalBytes) override;
    void OnFileProgress(int fileIndex, uint32_t bytesDone, uint32_t size, const char* destination) override;
    void OnFileDone(BOOL ok) override;
    void OnBackupDone(BOOL ok, uint32_t reserved1, uint32_t reserved2) override;
    void OnOperationBegin() override { Note("OnOperationBegin()"); }
    void OnOperationEnd() override { Note("OnOperationEnd()"); }
    int OnCommand(KL_CMD* record) override;

private:
    void Note(const std::string& call);

    Guarded<std::vector<std::string>> m_calls;
    Guarded<std::vector<std::function<bool(KL_CMD*)>>> m_handlers;
};
} // namespace sim
