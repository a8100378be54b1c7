#include "backup/selection/side_file_queries.h"

#include "backup/medium/source_record.h"
#include "foundation/records/database_object.h"
#include "host/remote/client.h"
#include "host/shared_state.h"

namespace
{
std::string TextOf(const char* text)
{
    return text ? text : "";
}

KL_FileRecord RecordOf(const NetFileEntry& entry, uint32_t server)
{
    KL_FileRecord record;
    if (server != 0)
        record.Set_Connection(server);
    record.state = entry.state;
    record.flags.daylightSaving = entry.Is_KLDST();
    record.flags.remoteFlag4 = entry.Has_Flag4();
    record.camera = entry.camera;
    record.kind = entry.kind;
    record.size = entry.size;
    record.hostWord = entry.hostWord;
    SafeStrCpy(record.start, TextOf(entry.start));
    SafeStrCpy(record.end, TextOf(entry.end));

    const std::string name = TextOf(entry.name);
    const std::string path = TextOf(entry.path);
    SetNameAndPath(record, name, path.empty() ? TextOf(entry.folder) + name : path);
    return record;
}

template <typename Request>
KL_FileGroup Ask(uint32_t server, uint32_t modeKind, Request& request)
{
    request.payload.modeKind = modeKind;
    QDSvrDll_NetOther_SendRequest({server}, &request);
    return Load_Net_Files(server, request.payload.totalBytes, request.payload.reply);
}
} // namespace

KL_FileGroup Load_Net_Files(uint32_t server, uint64_t totalBytes, const NetFileList* reply)
{
    KL_FileGroup group;
    if (!reply)
        return group;
    for (const NetFileEntry& entry : reply->Entries())
        group.files.Add(RecordOf(entry, server));
    group.bytes = totalBytes;
    return group;
}

KL_FileGroup QueryDatabaseFiles(uint32_t server, uint32_t modeKind, const MediaSpan& span)
{
    NetRequest_SpanFiles request;
    request.payload.span = span;
    return Ask(server, modeKind, request);
}

KL_FileGroup QueryBookmarkFiles(uint32_t server, uint32_t modeKind)
{
    NetRequest_Cmd10 request;
    return Ask(server, modeKind, request);
}

KL_FileGroup ReCheckObjIdxFile(int cameraIndex, uint32_t modeKind, const MediaSpan& span)
{
    KL_DatabaseObject* video = g_VideoDatabases.GetValueAt(cameraIndex);
    const uint32_t server = video ? video->Get_Net_Connection() : 0;
    if (!IsServerReady(server, ServerAccess::Backup))
        return {};

    NetRequest_ObjIdx request;
    request.payload.cameraIndex = video ? video->Get_Camera_No() - 1 : cameraIndex;
    request.payload.span = span;
    return Ask(server, modeKind, request);
}
