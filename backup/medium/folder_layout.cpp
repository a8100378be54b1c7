/*
 * Picks the place below the target folder by the kind of file, and lets MakeDestination fill in
 * the destination. Some cases also complete or exchange the source, before or after the place is
 * worked out, as each needs.
 */
#include "backup/medium/folder_layout.h"

#include "backup/medium/installed_codec.h"
#include "foundation/text.h"

Placement BuildBackupDestRecord(std::string_view targetFolder, std::string_view openerFolder, KL_FileRecord& source,
                                KL_FileRecord& destination)
{
    const bool isLocal = source.Get_Connection() == 0;
    const auto put = [&](const std::optional<Place>& place, FileKind kind = FileKind::Other) {
        return MakeDestination(targetFolder, place, kind, source, destination);
    };

    switch (source.kind)
    {
    case FileKind::Video:
    case FileKind::Audio:
        source.Get_Full_File_Name();
        return put(ClipPlace(source, isLocal), source.kind);
    case FileKind::ObjectIndex:
        // An object index from another connection keeps its kind in the destination; a local one
        // becomes an ordinary file.
        return put(ObjectIndexPlace(source), isLocal ? FileKind::Other : FileKind::ObjectIndex);
    case FileKind::EventDatabase:
    case FileKind::Log:
    case FileKind::Plain:
        return put(RootPlace(source));
    case FileKind::Relative: {
        const Placement placement = put(RelativePlace(source, openerFolder));
        // The name comes from the destination, so it can be filled in only once that has been
        // built.
        if (placement == Placement::Placed && source.Is_Name_Empty())
            SafeStrCpy(source.name, destination.Name());
        return placement;
    }
    case FileKind::Player: {
        // Must precede the exchange, after which the source may have the installed file's path.
        const auto place = PlayerPlace(source);
        ReplaceWithInstalledCodec(source);
        return put(place);
    }
    case FileKind::Bookmark:
        return put(BookmarkPlace(source));
    default:
        return PlacementWithoutRule(source.kind);
    }
}
