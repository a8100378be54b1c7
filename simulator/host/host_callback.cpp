/*
 * Turns each callback into a line of text for Note, which stores it and then tells the listener. A
 * record offered through OnCommand is noted too, then goes to the handlers in the order in which
 * they were added, until one takes it. The queries work on copies, so filtering or shortening them
 * leaves the stored calls as they were.
 */
#include "simulator/host/host_callback.h"

#include "foundation/text.h"

namespace sim
{
namespace
{
const char* NameOf(KL_CMD* record)
{
    // RecordAs gives null for a record of another type, so a row with a pointer set is the match.
    const std::pair<const void*, const char*> types[] = {
        {RecordAs<KLBKCB_COMMAND_SELECTTIME_DATA>(record), "SELECTTIME"},
        {RecordAs<KLBKCB_COMMAND_UNMARKNEVERRCY_DATA>(record), "UNMARKNEVERRCY"},
        {RecordAs<KLBKCB_COMMAND_DELETING_DATA>(record), "DELETING"},
        {RecordAs<KLBKCB_COMMAND_GETCAMNAME_DATA>(record), "GETCAMNAME"},
        {RecordAs<KLBKCB_COMMAND_BACKUPQRVD_DATA>(record), "BACKUPQRVD"},
        {RecordAs<KLBKCB_COMMAND_EXTENDFILES_DATA>(record), "EXTENDFILES"},
        {RecordAs<KLBKCB_COMMAND_OTHERDLL_DATA>(record), "OTHERDLL"},
    };
    for (const auto& [match, name] : types)
    {
        if (match)
            return name;
    }
    return "unknown";
}
} // namespace

std::vector<std::string> HostCallback::Calls(std::string_view start) const
{
    std::vector<std::string> calls = Calls();
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(start); });
    return calls;
}

std::vector<std::string> HostCallback::CallNames() const
{
    std::vector<std::string> names = Calls();
    // Every text given to Note holds a "(", which this relies on: without one, find would return
    // npos and resize would throw.
    for (std::string& name : names)
        name.resize(name.find('('));
    return names;
}

void HostCallback::OnDatabaseFilesCopied(char** paths, int count)
{
    std::string list;
    for (const char* path : std::span(paths, count))
        list.append(list.empty() ? "" : ", ").append(path);
    Note("OnDatabaseFilesCopied(" + list + ")");
}

void HostCallback::OnBackupStart(int fileCount, uint32_t totalBytes)
{
    Note(Format("OnBackupStart(%d, %u)", fileCount, totalBytes));
}

void HostCallback::OnFileProgress(int fileIndex, uint32_t bytesDone, uint32_t size, const char* destination)
{
    Note(Format("OnFileProgress(%d, %u, %u, %s)", fileIndex, bytesDone, size, destination));
}

void HostCallback::OnFileDone(BOOL ok)
{
    Note(Format("OnFileDone(%d)", ok));
}

void HostCallback::OnBackupDone(BOOL ok, uint32_t /*reserved1*/, uint32_t /*reserved2*/)
{
    Note(Format("OnBackupDone(%d)", ok));
}

int HostCallback::OnCommand(KL_CMD* record)
{
    Note(Format("OnCommand(%s)", NameOf(record)));
    const auto* envelope = RecordAs<KLBKCB_COMMAND_OTHERDLL_DATA>(record);
    // The loop runs over a copy, so a handler may itself add another one; that one is first asked
    // about the next record.
    for (const auto& handler : m_handlers.Copy())
    {
        // A handler that declines an OTHERDLL envelope is offered the record inside it before the
        // next handler has its turn.
        if (handler(record) || (envelope && handler(envelope->inner)))
            return TRUE;
    }
    return FALSE;
}

void HostCallback::Note(const std::string& call)
{
    m_calls->push_back(call);
    if (listener)
        listener(call);
}
} // namespace sim
