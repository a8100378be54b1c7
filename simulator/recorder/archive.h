// A recorder's folder of recordings, with its cameras and its database entries. Any thread may use it.
#pragma once

#include "simulator/recorder/catalogue.h"
#include "simulator/support/guarded.h"

namespace sim
{
struct Camera
{
    std::string name = {};
    int type = 0;
    /// What its database objects answer to Open and Is_Opened.
    bool opens = true;
    /// Listed records normally come without times and path, which have to be asked for.
    bool listsCompleteRecords = false;
    bool loadsTimes = true;
    bool givesPaths = true;
};

/// A file of the archive.
struct Recording
{
    /// As a record has it: 17 digits for a clip, else the file's name.
    std::string name = {};
    /// Below the archive's folder: "Cam01\20210409\Event20210409100500001.avi".
    std::string relativePath = {};
    /// As the recorder reports it. A remote recorder's path leads nowhere on this computer.
    std::string path = {};
    /// Where it really is.
    std::string file = {};
    uint64_t size = 0;
    /// Of a side file only the camera, the time and the kind mean anything.
    Clip clip = {};
};

class Archive
{
public:
    /// `reportedRoot` stands for `folder` in the paths that the recorder reports; one that begins with a slash makes
    /// them use slashes throughout. Clips that the folder already holds are entered.
    Archive(const std::string& folder, const std::string& reportedRoot);

    /// Ends with a backslash.
    const std::string& Folder() const { return m_folder; }

    /// Writes the file, and enters the clip and its camera.
    Recording Add(Clip clip);
    /// An entry with no file behind it; cheap enough for hundreds of thousands, best in order of time.
    void AddEntry(Clip clip);
    /// "Log20210409.mdb"
    Recording AddEventDatabase(const KL_SystemTime& day, std::optional<uint64_t> size = {});
    /// "ObjectIndexAvi\Cam01\20210409\Event20210409100500001.dat"
    Recording AddObjectIndex(int camera, const KL_SystemTime& time, std::optional<uint64_t> size = {});
    /// "bookmark\" and the name, which may have folders of its own.
    Recording AddBookmark(const std::string& name, std::optional<uint64_t> size = {});
    /// Lists a side file as it is given, however odd, and writes nothing.
    void AddSideEntry(const Recording& entry) { m_sideFiles->push_back(entry); }

    void SetCamera(int number, const Camera& camera) { (*m_cameras.Lock())[number] = camera; }
    std::optional<Camera> FindCamera(int number) const;
    /// The highest camera number.
    int CameraCount() const;

    // Relative paths, sorted. Disk and database agree when the first two are equal.
    std::vector<std::string> ClipsOnDisk() const;
    std::vector<std::string> ClipsInDatabase() const;
    std::vector<std::string> NeverRecycleClips() const;

    auto Entries() const { return m_catalogue.Lock(); }
    std::vector<Recording> SideFiles() const { return m_sideFiles.Copy(); }
    Recording RecordingOf(const Clip& clip) const;
    std::string ReportedPath(const std::string& relativePath) const;
    /// Where the file with a reported path really is; empty when the path lies outside the archive.
    std::string RealPath(std::string_view reportedPath) const;

private:
    Recording AddSideFile(const std::string& relativePath, const Clip& about);

    std::string m_folder;
    std::string m_reportedRoot;
    Guarded<Catalogue> m_catalogue;
    Guarded<std::vector<Recording>> m_sideFiles;
    Guarded<std::map<int, Camera>> m_cameras;
};

/// The relative paths of some recordings, sorted, for comparing with what an archive or a backup holds.
std::vector<std::string> RelativePaths(const std::vector<Recording>& recordings);
} // namespace sim
