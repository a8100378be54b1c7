/*
 * Chooses, by the kind of file, the record from which a burner or a disc writer program takes it.
 * The Nero layout gives each file a place below the disc's root, while the paste layout mostly
 * hands over the source's own path. Two kinds may be copied first: an event database of a recent
 * day into the cache folder, and an object index for pasting into the Temp folder below the
 * Windows folder. Several cases alter the source before the destination is built from it, so the
 * order of calls within a case matters.
 */
#include "backup/medium/disc_layouts.h"

#include "backup/medium/installed_codec.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/profile.h"
#include "foundation/text.h"
#include "host/shared_state.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace
{
namespace chrono = std::chrono;

/// The day that eight digits spell as YMD, when they spell one.
std::optional<chrono::sys_days> DayOf(std::string_view digits)
{
    // The length and digit checks come first, so the three fields below can be cut out and read as
    // plain numbers.
    if (digits.size() != 8 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto field = [digits](size_t at, size_t count) { return LeadingNumber(digits.substr(at, count)); };
    const chrono::year_month_day day{chrono::year(field(0, 4)), chrono::month(field(4, 2)), chrono::day(field(6, 2))};
    // "20240229" passes, while "20230229" has eight digits but is no day of the calendar.
    return day.ok() ? std::optional<chrono::sys_days>(day) : std::nullopt;
}

/// Whether the name's day is one of as many days as the setting says, counted back from today. This takes the same
/// time whatever the setting: one of more days than have passed since year 0 takes every day up to today.
bool IsOfRecentDay(std::string_view databaseName)
{
    constexpr size_t kDayStart = 3;
    constexpr size_t kDayDigits = 8;
    constexpr int kUsualImportDays = 7;
    // A shorter name would make the substr below throw.
    if (databaseName.size() < kDayStart)
        return false;

    const int days = g_ProfileMan.SelectProfile(ProfileFolder::Windows, "KelMulti.ini")
                         .GetInt("MDB", "ImportDays", kUsualImportDays);
    const KL_SystemTime now = KL_SystemTime::Now();
    const chrono::sys_days today =
        chrono::year_month_day{chrono::year(now.wYear), chrono::month(now.wMonth), chrono::day(now.wDay)};
    const std::optional<chrono::sys_days> day = DayOf(path::Left(databaseName.substr(kDayStart), kDayDigits));
    // With a setting of 7 on 10 March, 4 March is 6 days back and counts, 3 March is 7 back and
    // does not. Days after today never count, and a setting of 0 leaves none.
    return day && *day <= today && (today - *day).count() < days;
}

bool CopyUnlessSame(const KL_FileRecord& source, const KL_FileRecord& copy)
{
    // A file that is its own destination needs no copying and counts as done. Otherwise an older
    // copy at that path is overwritten.
    return path::EqualsNoCase(source.Path(), copy.Path()) ||
           CopyFileA(std::string(source.Path()).c_str(), copy.path, FALSE);
}

/// When no copy can be made, the record keeps its path.
void MoveRecentDatabaseToCache(KL_FileRecord& database)
{
    KL_FileRecord copy;
    // The copying stands last, so that nothing is written for a database that has no place or is
    // of an older day.
    if (MakeDestination(g_CacheFolder, RootPlace(database), database.kind, database, copy) == Placement::Placed &&
        IsOfRecentDay(database.Name()) && CopyUnlessSame(database, copy))
        database = std::move(copy);
}

/// A bookmark of this recorder keeps its folders below the module's. A downloaded one has none there, even when the
/// download folder lies below the module's.
Place DiscBookmarkPlace(const KL_FileRecord& source, std::string_view sourceRoot)
{
    // Each path starts with an empty root, so without the first check all bookmarks would pass for
    // downloaded when no root is given.
    const bool downloaded = !sourceRoot.empty() && path::StartsWithNoCase(source.Path(), sourceRoot);
    return (downloaded ? std::nullopt : PlayerPlace(source)).value_or(BookmarkPlace(source));
}

Placement PasteAsItIs(const KL_FileRecord& source, FileKind kind, KL_FileRecord& destination)
{
    if (source.Is_Path_Empty())
        return Placement::Refused;
    destination = source;
    destination.kind = kind;
    // A missing name is filled in from the part of the path that follows the source's folder.
    if (source.Is_Name_Empty())
        CopyCut(destination.name, source.Path().substr(SourceFolderOf(source).size()));
    return Placement::Placed;
}

// Joins the last three levels of the path into one file name, so that equal names from different
// folders stay apart. "D:\Rec\Cam01\20240310\x.idx" is cut back to "D:\Rec" and gives
// "Cam01%20240310%x.idx".
Placement PasteFlattened(const KL_FileRecord& source, KL_FileRecord& destination)
{
    constexpr int kLevels = 3;
    std::string_view above = source.Path();
    for (int level = 0; level < kLevels; ++level)
    {
        const size_t backslash = path::FindLast(above, "\\");
        // A path with fewer than three backslashes has too few levels to name the copy, and is
        // passed over; an empty one is refused.
        if (backslash == path::npos)
            return source.Is_Path_Empty() ? Placement::Refused : Placement::PassedOver;
        above = above.substr(0, backslash);
    }
    const std::string name = path::ReplaceAll(source.Path().substr(above.size() + 1), "\\", "%");

    KL_FileRecord copy;
    // Whatever keeps the copy from being made, the answer is Refused, and the destination stays
    // untouched.
    if (MakeDestination(g_WindowsFolder + "Temp\\", Place{name, name}, FileKind::Other, source, copy) !=
            Placement::Placed ||
        !CopyUnlessSame(source, copy))
        return Placement::Refused;
    destination = std::move(copy);
    return Placement::Placed;
}
} // namespace

Placement BuildNeroDiscRecord(std::string_view discRoot, std::string_view sourceRoot, KL_FileRecord& source,
                              KL_FileRecord& destination)
{
    // The source is captured by reference, so a change made to it before the call shows in the
    // destination.
    const auto put = [&](const std::optional<Place>& place, FileKind kind = FileKind::Other) {
        return MakeDestination(discRoot, place, kind, source, destination);
    };

    switch (source.kind)
    {
    case FileKind::Video:
    case FileKind::Audio:
        source.Get_Full_File_Name();
        return put(ClipPlace(source, true), source.kind);
    case FileKind::ObjectIndex:
        return put(ObjectIndexPlace(source));
    case FileKind::EventDatabase:
        MoveRecentDatabaseToCache(source);
        return put(RootPlace(source));
    case FileKind::Relative:
        return put(RelativePlace(source, sourceRoot));
    case FileKind::Player: {
        // The place is worked out before the exchange, which may change the path and name it is
        // derived from. The disc then gets the newer codec where the packaged one would have gone.
        const auto place = PlayerPlace(source);
        ReplaceWithInstalledCodec(source);
        return put(place);
    }
    case FileKind::Plain:
        return put(RootPlace(source));
    case FileKind::Bookmark:
        return put(DiscBookmarkPlace(source, sourceRoot));
    default:
        return PlacementWithoutRule(source.kind);
    }
}

Placement BuildPasteDiscRecord(KL_FileRecord& source, KL_FileRecord& destination)
{
    switch (source.kind)
    {
    case FileKind::Video:
    case FileKind::Audio:
        source.Get_Full_File_Name();
        return PasteAsItIs(source, source.kind, destination);
    case FileKind::ObjectIndex:
        return PasteFlattened(source, destination);
    case FileKind::EventDatabase: {
        // Works on a copy, so the caller's source keeps its path even when the cache copy goes on
        // the clipboard.
        KL_FileRecord database = source;
        MoveRecentDatabaseToCache(database);
        return PasteAsItIs(database, FileKind::Other, destination);
    }
    case FileKind::Player:
        // No place is derived here, so the exchange can come first and the destination takes the
        // installed file's path and name.
        ReplaceWithInstalledCodec(source);
        return PasteAsItIs(source, FileKind::Other, destination);
    case FileKind::Relative:
    case FileKind::Bookmark:
        return PasteAsItIs(source, FileKind::Other, destination);
    default:
        return PlacementWithoutRule(source.kind);
    }
}
