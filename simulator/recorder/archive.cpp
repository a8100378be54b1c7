/*
 * Keeps clips in a catalogue and other files in a separate list, next to a table of cameras, each
 * behind a guard of its own. The constructor enters the clips found on disk; after that, Add and
 * the side-file methods write a file first and enter it second, while AddEntry and AddSideEntry
 * touch no file. Everything is addressed by a relative path, which is joined to the real folder
 * for access and to the reported root for what the recorder tells others.
 */
#include "simulator/recorder/archive.h"

#include "foundation/folder_listing.h"
#include "foundation/path.h"
#include "foundation/text.h"
#include "simulator/recorder/media.h"
#include "simulator/support/files.h"

namespace sim
{
namespace
{
std::vector<std::string> SortedPaths(const std::vector<Clip>& clips)
{
    std::vector<std::string> paths(clips.size());
    std::ranges::transform(clips, paths.begin(), &Clip::RelativePath);
    std::ranges::sort(paths);
    return paths;
}
} // namespace

// m_folder is declared before m_reportedRoot and so is already set when it stands in for an empty
// root.
Archive::Archive(const std::string& folder, const std::string& reportedRoot)
    : m_folder(path::WithBackslash(folder)), m_reportedRoot(reportedRoot.empty() ? m_folder : reportedRoot)
{
    for (const FolderEntry& file : ListFilesBelow(m_folder))
    {
        // Only the file's name decides, not the folder in which it lies.
        if (std::optional<Clip> clip = Clip::FromPath(file.name))
        {
            clip->size = file.size;
            AddEntry(*clip);
        }
    }
}

Recording Archive::Add(Clip clip)
{
    // Writing yields the size, which both the entry and the returned recording then carry.
    clip.size = WriteMediaFile(m_folder + clip.RelativePath(), clip.kind, clip.size);
    AddEntry(clip);
    return RecordingOf(clip);
}

void Archive::AddEntry(Clip clip)
{
    constexpr uint64_t kNominalSize = 10'000;
    clip.size = clip.size.value_or(kNominalSize);
    // A camera that SetCamera has already described keeps its settings; an unknown one gets the
    // defaults.
    m_cameras->try_emplace(clip.camera);
    m_catalogue->Put(clip);
}

Recording Archive::AddEventDatabase(const KL_SystemTime& day, std::optional<uint64_t> size)
{
    return AddSideFile(Format("Log%u.mdb", day.Get_Date_Key()),
                       {.camera = 0, .start = day, .kind = FileKind::EventDatabase, .size = size});
}

Recording Archive::AddObjectIndex(int camera, const KL_SystemTime& time, std::optional<uint64_t> size)
{
    const Clip about{.camera = camera, .start = time, .kind = FileKind::ObjectIndex, .size = size};
    // RelativePath treats every kind but audio as video, so the path comes out with ".avi", which
    // is exchanged for ".dat".
    return AddSideFile("ObjectIndexAvi\\" + path::ReplaceAll(about.RelativePath(), ".avi", ".dat"), about);
}

Recording Archive::AddBookmark(const std::string& name, std::optional<uint64_t> size)
{
    return AddSideFile("bookmark\\" + name, {.camera = 0, .kind = FileKind::Bookmark, .size = size});
}

Recording Archive::AddSideFile(const std::string& relativePath, const Clip& about)
{
    const std::string file = m_folder + relativePath;
    const uint64_t size = WriteMediaFile(file, about.kind, about.size);
    // The recording has the size as written, whereas the clip inside it keeps the size as
    // requested, which may be empty.
    Recording added{path::NameOf(relativePath), relativePath, ReportedPath(relativePath), file, size, about};
    AddSideEntry(added);
    return added;
}

std::optional<Camera> Archive::FindCamera(int number) const
{
    const auto cameras = m_cameras.Lock();
    const auto found = cameras->find(number);
    return found == cameras->end() ? std::nullopt : std::optional(found->second);
}

int Archive::CameraCount() const
{
    const auto cameras = m_cameras.Lock();
    // The map is sorted by number, so its last key is the highest: cameras 1 and 5 alone give 5,
    // not 2.
    return cameras->empty() ? 0 : cameras->rbegin()->first;
}

std::vector<std::string> Archive::ClipsOnDisk() const
{
    std::vector<std::string> files = FilesBelow(m_folder);
    // Side files drop out here: an object index has a clip's name but ends in ".dat", which
    // FromPath turns down.
    std::erase_if(files, [](const std::string& file) { return !Clip::FromPath(file); });
    return files;
}

std::vector<std::string> Archive::ClipsInDatabase() const
{
    return SortedPaths(m_catalogue->All());
}

std::vector<std::string> Archive::NeverRecycleClips() const
{
    std::vector<Clip> clips = m_catalogue->All();
    std::erase_if(clips, [](const Clip& clip) { return clip.state != FileState::NeverRecycle; });
    return SortedPaths(clips);
}

Recording Archive::RecordingOf(const Clip& clip) const
{
    const std::string relative = clip.RelativePath();
    return {clip.Name(), relative, ReportedPath(relative), m_folder + relative, clip.size.value_or(0), clip};
}

std::string Archive::ReportedPath(const std::string& relativePath) const
{
    // The two parts are joined as they are, so a reported root has to bring its own final
    // separator.
    return m_reportedRoot +
           (m_reportedRoot.starts_with('/') ? path::ReplaceAll(relativePath, "\\", "/") : relativePath);
}

std::string Archive::RealPath(std::string_view reportedPath) const
{
    if (!path::StartsWithNoCase(reportedPath, m_reportedRoot))
        return {};
    // The reverse of ReportedPath: with the root "/rec/", the path "/rec/Cam01/x.avi" becomes
    // "Cam01\x.avi" below the real folder.
    return m_folder + path::ReplaceAll(reportedPath.substr(m_reportedRoot.size()), "/", "\\");
}

std::vector<std::string> RelativePaths(const std::vector<Recording>& recordings)
{
    std::vector<std::string> paths(recordings.size());
    std::ranges::transform(recordings, paths.begin(), &Recording::relativePath);
    std::ranges::sort(paths);
    return paths;
}
} // namespace sim
