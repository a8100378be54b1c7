// The rules that the layouts of a folder and of a disc share. The players on the medium rely on these names.
#pragma once

#include "foundation/records/file_record.h"

#include <optional>
#include <string>

enum class Placement
{
    Placed,
    PassedOver, ///< a kind that no backup takes along
    Refused,    ///< the user chose the file, but it has no place or none that is safe: a failed file
};

/// Where a file goes, whatever the medium's root is.
struct Place
{
    std::string path; ///< below the root, with the file's name
    std::string name; ///< for the destination record; a clip's has neither prefix nor extension
};

/// Up to and including the source path's last slash when it has one, else its last backslash.
std::string SourceFolderOf(const KL_FileRecord& source);
/// A path in the form in which it is compared and searched: one with slashes comes from a server that minds case and
/// keeps it, any other is in lower case.
std::string ComparablePath(std::string_view sourcePath);

/// `mayKeepName`: a clip whose name ends in its camera's digits keeps its name and its folders.
Place ClipPlace(const KL_FileRecord& source, bool mayKeepName);
Place ObjectIndexPlace(const KL_FileRecord& source);
/// In the root, under the record's name.
Place RootPlace(const KL_FileRecord& source);
/// A named file lies in the root. One without a name keeps its path below `sourceRoot`, and has no place outside it.
std::optional<Place> RelativePlace(const KL_FileRecord& source, std::string_view sourceRoot);
/// Keeps its folders below the module's folder, less the temporary level; it has no place outside that folder.
std::optional<Place> PlayerPlace(const KL_FileRecord& source);
Place BookmarkPlace(const KL_FileRecord& source);

/// What becomes of a kind for which a layout has no rule.
Placement PlacementWithoutRule(FileKind kind);

/// Makes `destination` a copy of the source with that kind, at that place below `root`. Refuses, leaving it untouched,
/// when there is no root, place or source path, when the place leads outside the root and when a text would be cut.
Placement MakeDestination(std::string_view root, const std::optional<Place>& place, FileKind kind,
                          const KL_FileRecord& source, KL_FileRecord& destination);
