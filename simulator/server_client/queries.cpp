// KLLQDServer.dll: whether a recorder is ready, and its lists of event databases, object indexes and bookmarks.
#include "simulator/recorder/recording_system.h"
#include "simulator/server_client/arrays.h"

namespace
{
using sim::Recording;

struct Reply
{
    NetFileList list;
    std::vector<NetFileEntry> entries;
    std::list<std::string> texts;

    const char* Keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

bool IsReady(uint32_t server, ServerAccess access)
{
    const sim::Recorder* recorder = sim::CurrentSystem().RecorderOf(server);
    return recorder && recorder->IsAlive(server) && !recorder->faults->notReady &&
           (access == ServerAccess::Backup || access == ServerAccess::Deletion);
}

NetFileEntry MakeEntry(const Recording& file, Reply& reply)
{
    NetFileEntry entry;
    entry.state = file.clip.state;
    entry.kind = file.clip.kind;
    entry.daylightSaving = file.clip.daylightSaving;
    entry.camera = file.clip.camera;
    entry.size = file.size;
    entry.name = reply.Keep(file.name);
    if (!file.clip.start.Is_Empty())
    {
        entry.start = reply.Keep(file.clip.start.To_String());
        entry.end = reply.Keep(file.clip.End().To_String());
    }
    // A server may give either the whole path or the folder; both occur here.
    if (file.clip.kind == FileKind::ObjectIndex && file.path.ends_with(file.name))
        entry.folder = reply.Keep(file.path.substr(0, file.path.size() - file.name.size()));
    else
        entry.path = reply.Keep(file.path);
    return entry;
}

template <typename Query, typename Filter>
bool ListSideFiles(uint32_t server, FileKind kind, Query& query, const Filter& isWanted)
{
    const sim::Recorder* recorder = sim::CurrentSystem().RecorderOf(server);
    if (!recorder || !recorder->IsAlive(server))
        return false;

    const auto reply = std::make_shared<Reply>();
    for (const Recording& file : recorder->SideFiles())
    {
        if (file.clip.kind != kind || !isWanted(file.clip))
            continue;
        reply->entries.push_back(MakeEntry(file, *reply));
        query.totalBytes += file.size;
    }
    reply->list.data = reply->entries.data();
    reply->list.count = reply->list.capacity = static_cast<int32_t>(reply->entries.size());
    query.reply = &reply->list;
    sim::LendArray(NetArrayKind::ReplyList, query.reply, reply);
    return true;
}

bool ListEventDatabases(uint32_t server, NetSpanQuery& query)
{
    return ListSideFiles(server, FileKind::EventDatabase, query, [&](const sim::Clip& file) {
        const uint32_t day = file.start.Get_Date_Key();
        return query.span.start.Get_Date_Key() <= day && day <= query.span.end.Get_Date_Key();
    });
}

bool ListObjectIndexes(uint32_t server, NetSpanQuery& query)
{
    return ListSideFiles(server, FileKind::ObjectIndex, query, [&](const sim::Clip& file) {
        return file.camera == query.cameraIndex + 1 && query.span.Contains(file.start);
    });
}
} // namespace

BOOL WINAPI KelNetOther_Command(NetOtherCommand command, NetBlock* block)
{
    return command == NetOtherCommand::IsReady && IsReady(block->server, block->access);
}

BOOL WINAPI KelNetOther_Command2(NetOtherCommand command, NetTarget* target, void* payload)
{
    switch (command)
    {
    case NetOtherCommand::IsReady:
        return IsReady(target->value, *static_cast<ServerAccess*>(payload));
    case NetOtherCommand::DatabaseFiles:
        return ListEventDatabases(target->value, *static_cast<NetSpanQuery*>(payload));
    case NetOtherCommand::ObjectIndexFiles:
        return ListObjectIndexes(target->value, *static_cast<NetSpanQuery*>(payload));
    case NetOtherCommand::BookmarkFiles:
        return ListSideFiles(target->value, FileKind::Bookmark, *static_cast<NetBookmarkQuery*>(payload),
                             [](const sim::Clip&) { return true; });
    }
    return FALSE;
}
