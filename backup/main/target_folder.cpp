#include "backup/main/target_folder.h"

#include "backup/copy/delete_folder.h"
#include "backup/copy/file_identity.h"
#include "backup/main/first_file.h"
#include "backup/medium/safe_path.h"
#include "foundation/file.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "host/shared_state.h"

#include <set>

namespace
{
/// "cam01" or "aud01".
bool IsCameraFolder(std::string_view lowerCaseName)
{
    constexpr size_t kWord = 3;
    return (lowerCaseName.starts_with("cam") || lowerCaseName.starts_with("aud")) && lowerCaseName.size() > kWord &&
           lowerCaseName.find_first_not_of("0123456789", kWord) == std::string_view::npos;
}

/// The folder above the camera folder in which a path lies, in lower case; empty when it lies in none.
std::string RecordingsRootOf(std::string_view fullPath)
{
    for (std::string folder = path::ToLower(path::FolderOf(fullPath)); !folder.empty();)
    {
        const std::string level = path::WithoutBackslash(folder);
        folder = path::FolderOf(level);
        if (IsCameraFolder(path::NameOf(level)))
            return folder;
    }
    return {};
}

/// One clip of each local camera, and a stand-in for the contents of each folder that the system runs from.
FileList SamplesOfWhatIsInUse()
{
    FileList samples;
    for (const DatabaseList* databases : {&g_VideoDatabases, &g_AudioDatabases})
        for (KL_DatabaseObject* database : *databases)
            if (database && database->Is_Opened() && database->Get_Net_Connection() == 0)
                if (std::optional<KL_FileRecord> first = FirstFileOf(*database))
                    samples.Add(std::move(*first));
    for (const std::string& folder : {g_ModuleFolder, g_WindowsFolder, g_AppDataFolder, g_SettingFolder})
        SafeStrCpy(samples.AddNew()->path, folder + "contents");
    return samples;
}

/// There a copy would take the place of its own recording, and pass for saved.
bool LiesAmongRecordings(const std::string& target, std::initializer_list<FileList*> lists)
{
    std::set<std::string> roots;
    for (FileList* list : lists)
        for (KL_FileRecord& file : *list)
            if (file.Is_Clip() && file.Get_Connection() == 0 && file.Get_Full_File_Name())
                roots.insert(RecordingsRootOf(file.Path()));
    roots.erase("");

    const auto isRoot = [&](const std::string& folder) {
        return std::ranges::any_of(roots, [&](const std::string& root) {
            return path::EqualsNoCase(folder, root) || IsSameFile(folder, root);
        });
    };
    return isRoot(target) || isRoot(RecordingsRootOf(target));
}
/// A folder's name is made without the dots and blanks at its end, which Windows would drop.
std::string_view AsMade(std::string_view name)
{
    return name.substr(0, name.find_last_not_of(". ") + 1);
}
} // namespace

bool IsValidFolderName(std::string_view name)
{
    return name.empty() ||
           (!path::Contains(name, "\\") && !path::Contains(name, "/") && StaysInsideFolder(AsMade(name)));
}

std::string MakeTargetFolder(std::string_view parent, std::string_view name)
{
    return path::WithBackslash(path::Join(parent, AsMade(name)));
}

TargetUse JudgeTargetFolder(std::string_view parent, std::string_view name, FileList& sources)
{
    const std::string target = MakeTargetFolder(parent, name);
    FileList inUse = SamplesOfWhatIsInUse();
    if (LiesAmongRecordings(target, {&sources, &inUse}))
        return TargetUse::Refused;
    if (target == path::WithBackslash(parent))
        return TargetUse::Shared;
    const bool isOwn =
        !KL_File::GetStatus(target) || (MayDeleteFolder(target, inUse) && MayDeleteFolder(target, sources));
    return isOwn ? TargetUse::Own : TargetUse::Refused;
}
