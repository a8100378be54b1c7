#include "backup/medium/places.h"

#include "backup/medium/safe_path.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/text.h"

namespace
{
struct ClipNaming
{
    std::string_view sourceFolder; ///< how the camera's folder begins on a recorder
    const char* folder;
    const char* extension;
};
constexpr ClipNaming kVideoNaming{"cam", "Cam", ".avi"};
constexpr ClipNaming kAudioNaming{"aud", "Aud", ".wav"};

/// A clip's name begins with its start to the second.
constexpr size_t kSecondDigits = 14;

/// The text from which folder names are searched and cut.
std::string SearchedFolderOf(const KL_FileRecord& source)
{
    return ComparablePath(SourceFolderOf(source));
}

/// The source's folders from its camera folder on; empty when it lies in none.
std::string FoldersFromCamera(const KL_FileRecord& source, std::string_view word)
{
    const std::string folder = path::ReplaceAll(SearchedFolderOf(source), "/", "\\");
    const std::string lower = path::ToLower(folder);
    const size_t at = path::Find(lower, word, path::FindLast(lower, word.substr(0, 1)));
    return at == path::npos ? std::string() : folder.substr(at);
}

std::string FoldersBelowCamera(const KL_FileRecord& source, std::string_view word)
{
    const std::string folders = FoldersFromCamera(source, word);
    return folders.empty() ? folders : folders.substr(path::Find(folders, "\\") + 1);
}

/// For an object index that was flattened for the clipboard, as "cam01%day%name".
std::optional<Place> FlattenedIndexPlace(std::string_view sourcePath)
{
    const std::string_view word = kVideoNaming.sourceFolder;
    const size_t percent = path::Find(sourcePath, "%");
    const std::string camera = path::NameOf(sourcePath.substr(0, percent));
    if (percent == path::npos || !path::StartsWithNoCase(camera, word))
        return std::nullopt;
    const int number = LeadingNumber(camera.substr(word.size()));
    if (number <= 0)
        return std::nullopt;
    const std::string below = path::ReplaceAll(sourcePath.substr(percent + 1), "%", "\\");
    return Place{Format("ObjectIndexAvi\\Cam%02d\\%s", number, below.c_str()), path::NameOf(below)};
}

Place PlaceIn(const std::string& folder, std::string_view name)
{
    return {folder + std::string(name), std::string(name)};
}

/// What follows `folder` in a path; nothing when the path lies elsewhere.
std::optional<std::string> PartBelow(std::string_view folder, std::string_view fullPath)
{
    const std::string start = path::WithBackslash(folder);
    if (start.empty() || !path::StartsWithNoCase(fullPath, start))
        return std::nullopt;
    return std::string(fullPath.substr(start.size()));
}
} // namespace

std::string SourceFolderOf(const KL_FileRecord& source)
{
    const size_t slash = path::FindLast(source.Path(), "/");
    return slash == path::npos ? path::FolderOf(source.Path()) : std::string(source.Path().substr(0, slash + 1));
}

std::string ComparablePath(std::string_view sourcePath)
{
    return path::Contains(sourcePath, "/") ? std::string(sourcePath) : path::ToLower(sourcePath);
}

Place ClipPlace(const KL_FileRecord& source, bool mayKeepName)
{
    const ClipNaming& naming = source.Is_Video() ? kVideoNaming : kAudioNaming;
    const int camera = static_cast<int>(source.camera);

    std::string folder;
    std::string name(source.Name());
    if (mayKeepName && source.Camera_In_Name() == camera)
    {
        folder = FoldersFromCamera(source, naming.sourceFolder);
    }
    else
    {
        folder = Format("%s%02d\\", naming.folder, camera) + FoldersBelowCamera(source, naming.sourceFolder);
        name = std::string(path::Left(name, kSecondDigits)) + Format("%03d", camera);
    }
    return {folder + (source.Is_KLDST_File() ? "KLDST" : "Event") + name + naming.extension, name};
}

Place ObjectIndexPlace(const KL_FileRecord& source)
{
    if (const auto flattened = FlattenedIndexPlace(source.Path()))
        return *flattened;
    const std::string cameraFolder = Format("ObjectIndexAvi\\Cam%02d\\", static_cast<int>(source.camera));
    return PlaceIn(cameraFolder + FoldersBelowCamera(source, kVideoNaming.sourceFolder), source.Name());
}

Place RootPlace(const KL_FileRecord& source)
{
    return PlaceIn({}, source.Name());
}

std::optional<Place> RelativePlace(const KL_FileRecord& source, std::string_view sourceRoot)
{
    if (!source.Is_Name_Empty())
        return PlaceIn({}, path::NameOf(source.Name()));
    const auto below = PartBelow(sourceRoot, source.Path());
    if (!below)
        return std::nullopt;
    return Place{*below, path::NameOf(*below)};
}

std::optional<Place> PlayerPlace(const KL_FileRecord& source)
{
    constexpr std::string_view kTemporaryLevel = "\\jxlogtemp\\";
    auto folder = PartBelow(g_ModuleFolder, SourceFolderOf(source));
    if (!folder)
        return std::nullopt;
    // With a backslash in front, a match begins where the level's name does in the folder itself.
    for (size_t at = 0; (at = path::Find("\\" + path::ToLower(*folder), kTemporaryLevel)) != path::npos;)
        folder->erase(at, kTemporaryLevel.size() - 1);
    return PlaceIn(*folder, source.Name());
}

Place BookmarkPlace(const KL_FileRecord& source)
{
    const size_t at = path::Find(SearchedFolderOf(source), "\\bookmark\\");
    return at == path::npos ? RootPlace(source) : PlaceIn(SourceFolderOf(source).substr(at + 1), source.Name());
}

Placement PlacementWithoutRule(FileKind kind)
{
    return kind == FileKind::NamedVideo || kind == FileKind::NamedAudio ? Placement::Refused : Placement::PassedOver;
}

Placement MakeDestination(std::string_view root, const std::optional<Place>& place, FileKind kind,
                          const KL_FileRecord& source, KL_FileRecord& destination)
{
    if (root.empty() || !place || source.Is_Path_Empty() || !StaysInsideFolder(place->path))
        return Placement::Refused;

    KL_FileRecord built = source;
    built.kind = kind;
    if (!SafeStrCpy(built.name, place->name) ||
        !SafeStrCpy(built.path, path::Join(root, path::ReplaceAll(place->path, "/", "\\"))))
        return Placement::Refused;
    destination = std::move(built);
    return Placement::Placed;
}
