// The stand-ins, where a fault of theirs would let other tests pass for the wrong reason.
#include "host/remote/entries.h"
#include "simulator/recorder/simulation.h"
#include "simulator/support/wait_until.h"

#include <gmock/gmock.h>

#include <mmsystem.h>
#include <vfw.h>

using sim::At;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct Receiver final : IVCallBack
{
    void OnFileData(int /*requestId*/, const char* /*path*/, const void* data, uint32_t length, BOOL last) override
    {
        bytes->append(static_cast<const char*>(data), length);
        ended = last;
    }

    Guarded<std::string> bytes;
    std::atomic<bool> ended = false;
};

class StandIns : public testing::Test
{
protected:
    bool Push(const sim::Recording& file, uint64_t offset = 0)
    {
        NetFileBlock block(remote.Server());
        block.transfer = {0, file.path.c_str(), &receiver, 0, offset};
        return KelNetFile_Command(NetFileCommand::Transfer, &block);
    }

    Receiver receiver;
    sim::Simulation system;
    sim::Recorder& remote = system.AddRecorder();
    const sim::Recording clip = remote.Add({.start = At("2021-04-09 10:00"), .size = 100'000});
};
} // namespace

TEST_F(StandIns, ClipsPlayAndDifferAndRemoteOnesAreOutOfLocalReach)
{
    const sim::Recording video = system.Local().Add({.start = clip.clip.start});
    const sim::Recording audio = system.Local().Add({.start = clip.clip.start, .kind = FileKind::Audio});
    EXPECT_EQ(video.relativePath, "Cam01\\20210409\\Event20210409100000001.avi");
    EXPECT_NE(ReadWholeFile(video.path), ReadWholeFile(clip.file).substr(0, video.size));
    EXPECT_FALSE(PathExists(clip.path));

    AVIFileInit();
    for (const auto& [file, type] : {std::pair(video.path, streamtypeVIDEO), std::pair(audio.path, streamtypeAUDIO)})
    {
        PAVISTREAM stream = nullptr;
        ASSERT_EQ(AVIStreamOpenFromFileA(&stream, file.c_str(), type, 0, OF_READ, nullptr), AVIERR_OK) << file;
        EXPECT_GT(AVIStreamLength(stream), 1);
        AVIStreamRelease(stream);
    }
    AVIFileExit();
}

TEST_F(StandIns, OnlyARemoteDatabaseDeletesFilesAndOnlyTheOneNamed)
{
    for (sim::Recorder* recorder : {&system.Local(), &remote})
    {
        const sim::Recording ordinary = recorder->Add({.start = clip.clip.start});
        const sim::Recording repeated = recorder->Add({.start = clip.clip.start, .daylightSaving = true});
        KL_DatabaseObject& database = *recorder->Video(1);
        ASSERT_TRUE(database.Open_Day(20210409, 0));
        KL_FileRecord record;
        database.Get_Entry(1, 0, &record);
        ASSERT_TRUE(record.Get_Full_File_Name() && record.Load_Times());
        EXPECT_EQ(record.Path(), repeated.path);

        EXPECT_EQ(recorder->Audio(1)->Delete_Records(1, &record, TRUE), 0);
        EXPECT_EQ(database.Delete_Records(1, &record, TRUE), 1);
        EXPECT_THAT(recorder->ClipsInDatabase(), ElementsAre(ordinary.relativePath));
        EXPECT_EQ(recorder->ClipsOnDisk().size(), recorder->IsRemote() ? 1u : 2u);
    }
}

TEST_F(StandIns, AHoldAndALostConnectionStrikeAtTheirByte)
{
    remote.faults->loseConnectionAfter = 99'999;
    const sim::Hold hold = remote.transfers.HoldAfter(40'000);
    ASSERT_TRUE(Push(clip));
    hold.WaitUntilReached();
    EXPECT_EQ(receiver.bytes->size(), 40'000u);
    hold.Release();
    ASSERT_TRUE(WaitUntil([&] { return !remote.IsAlive(remote.Server()); }));
    EXPECT_EQ(receiver.bytes->size(), 99'999u);
    EXPECT_FALSE(receiver.ended || Push(clip));

    remote.Reconnect();
    ASSERT_TRUE(Push(clip, 99'999));
    ASSERT_TRUE(WaitUntil([&] { return receiver.ended.load(); }));
    EXPECT_TRUE(receiver.bytes.Copy() == ReadWholeFile(clip.file));
}

TEST_F(StandIns, ReadsAboveFourGibibytesAndCountsWhatIsLeftOpen)
{
    constexpr uint64_t kSize = 5ull << 30;
    const sim::Recording large = remote.Add({.start = At("2021-04-09 11:00"), .size = kSize});
    NetFileBlock block(remote.Server());
    block.open = {large.path.c_str(), NetFileBlock::kReadMode, 0};
    ASSERT_TRUE(KelNetFile_Command(NetFileCommand::Open, &block));
    EXPECT_EQ(block.open.size, kSize);

    block.position = {{}, kSize - 8};
    KelNetFile_Command(NetFileCommand::Position, &block);
    uint64_t tail[2] = {};
    block.read = {tail, 0, sizeof tail};
    ASSERT_TRUE(KelNetFile_Command(NetFileCommand::Read, &block));
    EXPECT_EQ(block.read.bytesRead, 8u);
    EXPECT_NE(tail[0], 0u);

    EXPECT_THAT(system.Leaks(), ElementsAre("remote files: 1"));
    KelNetFile_Command(NetFileCommand::Close, &block);
    EXPECT_THAT(system.Leaks(), IsEmpty());
}
