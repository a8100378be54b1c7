#include "host/record_from_path.h"

#include "foundation/path.h"
#include "foundation/text.h"
#include "host/remote/client.h"

namespace
{
constexpr std::string_view kEventPrefix = "event";
constexpr std::string_view kDaylightSavingPrefix = "kldst";
constexpr size_t kTimeTextLength = 17;

FileKind KindOf(std::string_view lowerPath)
{
    static constexpr std::pair<std::string_view, FileKind> kKinds[] = {
        {".avi", FileKind::Video},       {".wav", FileKind::Audio},         {".m1v", FileKind::M1v},
        {".dat", FileKind::ObjectIndex}, {".mdb", FileKind::EventDatabase}, {".ldb", FileKind::EventDatabase},
        {".log", FileKind::Log},
    };
    const size_t dot = path::FindLast(lowerPath, ".");
    for (const auto& [extension, kind] : kKinds)
        if (dot != path::npos && lowerPath.substr(dot).starts_with(extension))
            return kind;
    return FileKind::Other;
}
} // namespace

std::optional<KL_FileRecord> MakeFileRecordFromPath(std::string_view filePath, uint32_t server)
{
    const std::string lowerPath = path::ToLower(filePath);
    std::string_view name = FileNameOnServer(lowerPath);

    KL_FileRecord record;
    record.flags.daylightSaving = name.starts_with(kDaylightSavingPrefix);
    static_assert(kEventPrefix.size() == kDaylightSavingPrefix.size());
    if (name.starts_with(kEventPrefix) || record.Is_KLDST_File())
        name = path::Left(name.substr(kEventPrefix.size()), kTimeTextLength);
    if (!SafeStrCpy(record.path, lowerPath) || !SafeStrCpy(record.name, name))
        return std::nullopt;

    NetFileStatus status;
    NetFileBlock block(server);
    block.status = {lowerPath.c_str(), &status};
    if (!QDSvrDll_NetFile_Command(NetFileCommand::Status, &block) || status.size == 0)
        return std::nullopt;

    record.Set_Connection(server);
    record.kind = KindOf(lowerPath);
    record.size = status.size;
    record.state = status.attributes & FILE_ATTRIBUTE_SYSTEM ? FileState::NeverRecycle : FileState::Normal;
    return record;
}

std::string_view FileNameOnServer(std::string_view filePath)
{
    const size_t separator = path::FindLast(filePath, filePath.starts_with('/') ? "/" : "\\");
    return separator == path::npos ? filePath : filePath.substr(separator + 1);
}
