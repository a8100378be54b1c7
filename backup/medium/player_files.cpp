#include "backup/medium/player_files.h"

#include "backup/medium/player_list_file.h"
#include "backup/medium/player_settings.h"
#include "backup/medium/source_record.h"
#include "foundation/file.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/wide_text.h"
#include "host/records.h"

namespace
{
void AddHostFiles(PlayerFiles& player, const KL_Callback& callback)
{
    KLBKCB_COMMAND_EXTENDFILES_DATA record;
    callback.Offer(record);
    for (int i = 0; record.paths && i < record.count; ++i)
        if (const void* text = record.paths[i])
            player.AddIfPresent(record.wide ? WideToAnsi(static_cast<const wchar_t*>(text))
                                            : static_cast<const char*>(text));
}
} // namespace

void PlayerFiles::AddIfPresent(const std::string& path)
{
    if (const std::optional<FileStatus> status = KL_File::GetStatus(path))
        Add(FileKind::Relative, path::NameOf(path), path, status->size);
}

void PlayerFiles::Add(FileKind kind, std::string_view name, std::string_view path, uint64_t size)
{
    KL_FileRecord& record = *files.AddNew();
    record.kind = kind;
    record.size = size;
    SetNameAndPath(record, name, path);
    bytes += size;
}

PlayerFiles LoadFullPlayer(const std::string& cameraWord, const KL_Callback& callback)
{
    const ProfileFile listFile(g_ModuleFolder + "BKPlaydeckFiles.ini");
    // The settings come first: their file is on the list, and is to be counted at its final size.
    const PlayerFiles settings = PreparePlayerIni(listFile, cameraWord);

    PlayerFiles player = LoadPlayerFileList(listFile);
    player.files.Append(settings.files);
    player.bytes += settings.bytes;
    AddHostFiles(player, callback);
    return player;
}

PlayerFiles LoadSoloPlayer()
{
    return LoadPlayerFileList(ProfileFile(g_ModuleFolder + "BKSolodeckFiles.ini"));
}
