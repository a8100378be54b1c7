// A host that is killed in mid-download, at a moment drawn by chance, with no chance to clean up. What it leaves
// behind harms no source, lies only in the target, keeps an earlier copy whole, and does not lead the next host to
// call a file whole that is not.
#include "foundation/path.h"
#include "tests/end_to_end/copy_fixture.h"
#include "tests/support/seeded_runs.h"

#include <functional>
#include <sstream>

namespace
{
constexpr int kKilled = 29;
constexpr int kClips = 3;
/// The clip of which the target holds a whole copy from an earlier backup.
constexpr int kEarlierCopy = 1;
constexpr const char* kTemporaryPrefix = "~KL";

/// Killed and surviving process both find it under the same name, for the same seed.
std::string SharedFolder(uint32_t seed)
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    return std::string(temp) + "killed-host-" + std::to_string(seed) + "\\";
}

size_t Digest(const std::string& file)
{
    return std::hash<std::string>{}(ReadWholeFile(file));
}

/// What the killed host leaves for the one that checks: its clips and its own temporary folders.
struct Manifest
{
    struct Clip
    {
        std::string relativePath;
        std::string file;
        size_t digest = 0;
    };

    std::vector<Clip> clips;
    std::vector<std::string> folders;

    void Save(const std::string& path) const
    {
        std::ostringstream text;
        for (const Clip& clip : clips)
            text << clip.relativePath << '\n' << clip.file << '\n' << clip.digest << '\n';
        for (const std::string& folder : folders)
            text << folder << '\n';
        WriteWholeFile(path, text.str());
    }

    static Manifest Load(const std::string& path)
    {
        Manifest manifest;
        std::istringstream text(ReadWholeFile(path));
        for (Clip clip; manifest.clips.size() < kClips && std::getline(text, clip.relativePath) &&
                        std::getline(text, clip.file) && text >> clip.digest && text.ignore();)
            manifest.clips.push_back(clip);
        for (std::string folder; std::getline(text, folder);)
            manifest.folders.push_back(folder);
        return manifest;
    }
};

class KilledHost : public Copy, public testing::WithParamInterface<int>
{
protected:
    bool IsPushed() const { return GetParam() % 2 == 1; }

    /// In the process that is killed.
    void DownloadUntilKilled(uint32_t seed)
    {
        Chance chance(seed);
        sim::Recorder& remote =
            system.AddRecorder({.version = IsPushed() ? sim::kPushingVersion : sim::kChunkingVersion});
        const std::vector<sim::Recording> clips = ChooseClips(remote, kClips);
        Dll().UseCameras(remote);
        folder = SharedFolder(seed) + "target\\";
        WriteWholeFile(folder + clips[kEarlierCopy].relativePath, ReadWholeFile(clips[kEarlierCopy].file));

        const std::string systemFolder = path::FolderOf(path::WithoutBackslash(remote.Folder()));
        Manifest manifest{.clips = {}, .folders = {systemFolder, installation.Path(), target.Path()}};
        for (const sim::Recording& clip : clips)
            manifest.clips.push_back({clip.relativePath, clip.file, Digest(clip.file)});
        manifest.Save(SharedFolder(seed) + "manifest");

        const sim::Hold hold = remote.transfers.HoldAfter(chance.Between(0, kClips * kClipSize - 1));
        const auto command = StartCopy();
        hold.WaitUntilReached();
        TerminateProcess(GetCurrentProcess(), kKilled);
    }

    /// In the surviving process.
    static void ExpectNoHarm(const Manifest& manifest, const std::string& targetFolder)
    {
        std::vector<std::string> chosen;
        for (const Manifest::Clip& clip : manifest.clips)
        {
            EXPECT_EQ(Digest(clip.file), clip.digest) << clip.file << " has changed";
            chosen.push_back(clip.relativePath);
        }
        EXPECT_TRUE(SameContents(manifest.clips[kEarlierCopy].file, targetFolder + chosen[kEarlierCopy]))
            << "the earlier copy was harmed";

        for (const std::string& file : FilesBelow(targetFolder))
        {
            const auto clip = std::ranges::find(manifest.clips, file, &Manifest::Clip::relativePath);
            if (clip == manifest.clips.end())
            {
                EXPECT_TRUE(std::ranges::any_of(chosen,
                                                [&](const std::string& path) {
                                                    return path::FolderOf(path) == path::FolderOf(file) &&
                                                           path::NameOf(file).starts_with(kTemporaryPrefix);
                                                }))
                    << file << " is neither a chosen file nor one on its way";
                continue;
            }
            EXPECT_TRUE(ReadWholeFile(clip->file).starts_with(ReadWholeFile(targetFolder + file)))
                << file << " is not of its source";
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Seeds, KilledHost, testing::Range(0, BatchCount(2, 20)));
} // namespace

TEST_P(KilledHost, LeavesNothingThatMisleadsTheNextOne)
{
    const uint32_t seed = SeedsOfBatch(GetParam(), 1).front();
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string shared = SharedFolder(seed);
    RemoveTree(shared);
    EXPECT_EXIT(DownloadUntilKilled(seed), testing::ExitedWithCode(kKilled), "");

    const Manifest manifest = Manifest::Load(shared + "manifest");
    ASSERT_EQ(manifest.clips.size(), size_t{kClips});
    folder = shared + "target\\";
    ExpectNoHarm(manifest, folder);

    // The next host has other clips under the same names, so a byte trusted from the leftovers shows.
    sim::Recorder& remote = system.AddRecorder({.version = IsPushed() ? sim::kPushingVersion : sim::kChunkingVersion});
    const std::vector<sim::Recording> clips = ChooseClips(remote, kClips);
    Dll().UseCameras(remote);
    const auto command = StartCopy();
    EXPECT_THAT(driver::AnswerBox().text, testing::StartsWith("Backup items are stored"));
    EXPECT_EQ(command.Result(), 1);
    for (const sim::Recording& clip : clips)
        EXPECT_TRUE(SameContents(clip.file, folder + clip.relativePath));

    RemoveTree(shared);
    for (const std::string& left : manifest.folders)
        RemoveTree(left);
}
