// Each delete command on each route that it can take: which files go, and what the host and the log are told.
#include "tests/end_to_end/deletion/fixture.h"

namespace
{
using sim::Recording;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Route
{
    Host,
    Local,
    Remote,
};

struct Case
{
    const char* name;
    DeleteCommand command;
    Route route;
    /// A letter for each clip that goes; see SetUp.
    std::string_view gone;
    uint64_t cameraMask;
    int option = 0;
    const char* kind = nullptr;
};

// Camera 3 is unticked wherever the user has a say.
const Case kCases[] = {
    {"DialogByHost", DeleteCommand::DoModal, Route::Host, "abcdef", 0b11},
    {"DialogLocal", DeleteCommand::DoModal, Route::Local, "abcdef", 0b11},
    {"DialogRemote", DeleteCommand::DoModal, Route::Remote, "abcdef", 0b11},
    {"ChannelLocal", DeleteCommand::DeleteChannel, Route::Local, "acde", 0b11},
    {"ChannelRemote", DeleteCommand::DeleteChannel, Route::Remote, "acde", 0b11},
    {"FilesLocal", DeleteCommand::DeleteFiles, Route::Local, "en", 0b10},
    {"FilesRemote", DeleteCommand::DeleteFiles, Route::Remote, "en", 0b10},
    {"AudioFiles", DeleteCommand::DeleteFiles, Route::Remote, "d", 0b1},
    {"SpanLocal", DeleteCommand::DeleteSpan, Route::Local, "abcdef", 0b11},
    {"SpanRemote", DeleteCommand::DeleteSpan, Route::Remote, "abcdef", 0b11},
    {"NeverRecycleByHost", DeleteCommand::DeleteSpanEx, Route::Host, "abcefn", 0b11, IDC_NEVER_RECYCLE, "Video Event"},
    {"NeverRecycleLocal", DeleteCommand::DeleteSpanEx, Route::Local, "abcefn", 0b11, IDC_NEVER_RECYCLE, "Video Event"},
    {"NeverRecycleRemote", DeleteCommand::DeleteSpanEx, Route::Remote, "abcdefn", 0b11, IDC_NEVER_RECYCLE},
    {"DaylightSavingByHost", DeleteCommand::DeleteSpanEx, Route::Host, "abcdefs", 0b11, IDC_INCLUDE_ROLLBACK},
    {"DaylightSavingLocal", DeleteCommand::DeleteSpanEx, Route::Local, "abcdefs", 0b11, IDC_INCLUDE_ROLLBACK},
    {"DaylightSavingRemote", DeleteCommand::DeleteSpanEx, Route::Remote, "abcefs", 0b11, IDC_INCLUDE_ROLLBACK,
     "Video Event"},
};

class DeleteCommands : public Deletion, public testing::WithParamInterface<Case>
{
protected:
    static constexpr uint32_t kLogValue = 7;

    void SetUp() override
    {
        m_clips = {{'a', m_recorder.Add({.camera = 1, .start = At("10:00")})},
                   {'b', m_recorder.Add({.camera = 1, .start = At("10:05")})},
                   {'c', m_recorder.Add({.camera = 1, .start = At("10:30")})},
                   {'d', m_recorder.Add({.camera = 1, .start = At("10:01"), .kind = FileKind::Audio})},
                   {'e', m_recorder.Add({.camera = 2, .start = At("10:10")})},
                   {'f', m_recorder.Add({.camera = 2, .start = At("10:45")})},
                   {'n', m_recorder.Add({.camera = 2, .start = At("10:15"), .state = FileState::NeverRecycle})},
                   {'s', m_recorder.Add({.camera = 2, .start = At("10:12"), .daylightSaving = true})},
                   {'x', m_recorder.Add({.camera = 1, .start = At("09:59")})},
                   {'y', m_recorder.Add({.camera = 2, .start = At("11:00:01")})},
                   {'z', m_recorder.Add({.camera = 3, .start = At("10:20")})}};
        Dll().UseCameras(m_recorder);
        Dll().KelBackup_SetLoginInInfor("warden", "");
        headers.deletion.remoteLog = kLogValue;
        // A willing host must still not be given a remote server's files.
        if (GetParam().route != Route::Local)
            callback.On<KLBKCB_COMMAND_DELETING_DATA>([this](const auto& order) { return DeleteAsHost(order); });
    }

    bool DeleteAsHost(const KLBKCB_COMMAND_DELETING_DATA& order)
    {
        EXPECT_EQ(order.cameraCount, 2);
        EXPECT_STREQ(order.user, "warden");
        for (const auto& [letter, recording] : m_clips)
        {
            const sim::Clip& clip = recording.clip;
            if (order.HasCamera(clip.camera - 1) && order.span.Contains(clip.start) &&
                (clip.kind == FileKind::Video ? order.IsVideo() : order.IsAudio()) &&
                (order.IsIncludeTC() || !clip.daylightSaving) &&
                (order.IsIncludeNever() || clip.state != FileState::NeverRecycle))
            {
                DeleteFileA(recording.file.c_str());
                m_recorder.Entries()->Remove(clip);
            }
        }
        return true;
    }

    driver::RunningCall StartCommand()
    {
        const DeleteCommand command = GetParam().command;
        switch (command)
        {
        case DeleteCommand::DoModal:
            return Start(command, DeleteDialogData{.callbackVersion = kRecordsVersion, .host = &callback});
        case DeleteCommand::DeleteChannel:
            // Without b, which lies between them: the camera's own records are not searched for.
            m_given = m_recorder.Records({m_clips['a'], m_clips['c'], m_clips['d']});
            m_span = {At("10:00"), At("10:30:10")};
            return Start(command, DeleteChannelData{FALSE, 0, 2, 1, m_given.data(), &m_given[2]});
        case DeleteCommand::DeleteFiles:
            for (const char letter : GetParam().gone)
                m_given.push_back(m_recorder.Record(m_clips[letter]));
            m_span = {m_given.front().Span().start, m_given.back().Span().end};
            return Start(command, DeleteFilesData{m_given[0].Is_Audio(), m_given[0].Camera_In_Name() - 1,
                                                  static_cast<int>(m_given.size()), m_given.data()});
        case DeleteCommand::DeleteSpan:
            return Start(command, DeleteSpanData{m_span});
        default:
            return StartSpan();
        }
    }

    void ChooseAndConfirm()
    {
        const driver::Window dialog = driver::WaitForWindow("Delete");
        if (GetParam().command == DeleteCommand::DoModal)
        {
            for (const int picker : {IDC_START_DATE, IDC_START_TIME})
                driver::DateTimePicker(dialog[picker]).SetTime(m_span.start);
            for (const int picker : {IDC_END_TIME, IDC_END_DATE})
                driver::DateTimePicker(dialog[picker]).SetTime(m_span.end);
        }
        driver::List(dialog[IDC_CAMERA_LIST]).ClickRow(2);
        if (GetParam().option)
            dialog[GetParam().option].Click();
        if (GetParam().kind)
            driver::Combo(dialog[IDC_EVENT_KIND]).Select(GetParam().kind);

        dialog[IDOK].WaitUntilUsable();
        EXPECT_EQ(dialog[IDC_DELETE_COUNT].Text(), std::to_string(GetParam().gone.size()));
        Confirm(dialog);
    }

    sim::Recorder& m_recorder = GetParam().route == Route::Remote ? system.AddRecorder() : local;
    std::map<char, Recording> m_clips;
    std::vector<KL_FileRecord> m_given;
    MediaSpan m_span = TenToEleven();
};

TEST_P(DeleteCommands, DeleteExactlyWhatWasShown)
{
    const Case& test = GetParam();
    const bool silent = test.command == DeleteCommand::DeleteFiles;

    const auto command = StartCommand();
    if (!silent)
        ChooseAndConfirm();
    if (test.route == Route::Local)
        AcknowledgeSuccess();
    if (test.route == Route::Remote)
        AcknowledgeReport(test.gone.size(), 0);
    EXPECT_EQ(command.Result(), 1);

    std::vector<Recording> left;
    for (const auto& [letter, recording] : m_clips)
        if (test.gone.find(letter) == std::string_view::npos)
            left.push_back(recording);
    ExpectLeft(m_recorder, left);

    decltype(Notices()) notices;
    if (test.route == Route::Local)
        notices = {{kStarted, 0}, {kEntriesRemoved, 0}};
    if (test.route != Route::Host && !silent)
    {
        notices.emplace(notices.begin(), kDeletion, 0);
        notices.emplace_back(kDeletion, 1);
    }
    EXPECT_EQ(Notices(), notices);

    const std::vector<sim::LogEntry> log = system.logEntries.Copy();
    ASSERT_EQ(log.size(), test.route == Route::Host ? 0u : 1u);
    for (const sim::LogEntry& entry : log)
    {
        EXPECT_EQ(std::tuple(entry.kind, entry.mode, entry.server, entry.user, entry.fileCount, entry.cameraMask),
                  std::tuple(NetLogKind::Deletion, kLogValue, m_recorder.Server(), "warden", test.gone.size(),
                             test.cameraMask));
        EXPECT_EQ(entry.span, m_span);
    }
}

INSTANTIATE_TEST_SUITE_P(, DeleteCommands, testing::ValuesIn(kCases), [](const auto& test) { return test.param.name; });

TEST_F(Deletion, OnlyANetworkDeletionOffersItsLogEntryToTheHost)
{
    sim::Recorder& remote = system.AddRecorder();
    std::vector<std::pair<uint32_t, std::string>> offered;
    callback.On<KLBKCB_COMMAND_OTHERDLL_DATA>([&](const auto& envelope) {
        offered.emplace_back(envelope.server, RecordAs<KLADB_CMD_ADD_DATA>(envelope.inner)->deletion.cameras);
        return true;
    });

    for (sim::Recorder* recorder : {&remote, &local})
    {
        for (const int camera : {1, 2})
            recorder->Add({.camera = camera, .start = At("10:00")});
        Dll().UseCameras(*recorder);
        const auto command = StartSpan();
        Confirm(ReadyDialog());
        if (recorder->IsRemote())
            AcknowledgeReport(2, 0);
        else
            AcknowledgeSuccess();
        command.Result();
    }
    EXPECT_THAT(offered, ElementsAre(std::pair(remote.Server(), std::string("1, 2"))));
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(testing::Field(&sim::LogEntry::server, 0)));
}

TEST_F(Deletion, RecordsGivenLatestFirstSpanFromTheEarliestStartToTheLatestEnd)
{
    Dll().KelBackup_SetLoginInInfor("warden", "");
    for (const DeleteCommand command : {DeleteCommand::DeleteChannel, DeleteCommand::DeleteFiles})
    {
        const std::vector<Recording> given{local.Add({.camera = 1, .start = At("10:30")}),
                                           local.Add({.camera = 1, .start = At("10:00")})};
        const Recording between = local.Add({.camera = 2, .start = At("10:15")});
        Dll().UseCameras(local);
        const std::vector<KL_FileRecord> records = local.Records(given);

        if (command == DeleteCommand::DeleteChannel)
        {
            const auto call = Start(command, DeleteChannelData{FALSE, 0, 2, 0, records.data(), nullptr});
            const driver::Window dialog = ReadyDialog();
            EXPECT_EQ(dialog[IDC_DELETE_COUNT].Text(), "3");
            Confirm(dialog);
            AcknowledgeSuccess();
            EXPECT_EQ(call.Result(), 1);
            ExpectLeft(local, {});
        }
        else
        {
            const auto call = Start(command, DeleteFilesData{FALSE, 0, 2, records.data()});
            AcknowledgeSuccess();
            EXPECT_EQ(call.Result(), 1);
            ExpectLeft(local, {between});
            local.Entries()->Remove(between.clip);
            DeleteFileA(between.file.c_str());
        }
        const std::vector<sim::LogEntry> log = system.logEntries.Copy();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().span, (MediaSpan{At("10:00"), At("10:30:10")})) << static_cast<int>(command);
    }
}

TEST_F(Deletion, AGivenRecordIsLoggedUnderTheCameraOfItsDatabase)
{
    const Recording onRowOne = local.Add({.camera = 1, .start = At("10:00")});
    const Recording ofCameraTwo = local.Add({.camera = 2, .start = At("10:00")});
    const Recording ofCameraThree = local.Add({.camera = 3, .start = At("10:05")});
    Dll().UseCameras(local);

    const std::vector<KL_FileRecord> records = local.Records({ofCameraTwo, ofCameraThree});
    const auto command = Start(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, 0, 2, records.data()});
    AcknowledgeSuccess();
    EXPECT_EQ(command.Result(), 1);

    ExpectLeft(local, {onRowOne});
    EXPECT_THAT(system.logEntries.Copy(), ElementsAre(testing::Field(&sim::LogEntry::cameraMask, 0b110)));
}

TEST_F(Deletion, ACameraWithoutARowIsRefusedWithoutAWindowEvenWithADatabase)
{
    const Recording listed = local.Add({.camera = 1, .start = At("10:01:05")});
    const Recording unlisted = local.Add({.camera = 6, .start = At("10:01")});
    Dll().KelBackup_SetDatabase(local.Video(1), local.Audio(1), TRUE, TRUE);
    Dll().KelBackup_SetDatabase(local.Video(6), local.Audio(6), FALSE, FALSE);
    const KL_FileRecord record = local.Record(unlisted);
    const auto isDialogOpen = [] {
        return std::ranges::any_of(driver::OpenWindows(),
                                   [](const driver::Window& each) { return each.Text() == "Delete"; });
    };

    // Index 1 has a database beyond the cameras listed, and index 5 none.
    for (const int camera : {1, 5})
    {
        for (const DeleteCommand command : {DeleteCommand::DeleteChannel, DeleteCommand::DeleteFiles})
        {
            const auto call = command == DeleteCommand::DeleteChannel
                                  ? Start(command, DeleteChannelData{FALSE, camera, 1, 0, &record, nullptr})
                                  : Start(command, DeleteFilesData{FALSE, camera, 1, &record});
            driver::Await("the command to end or show its dialog", [&] { return call.IsDone() || isDialogOpen(); });
            if (isDialogOpen())
            {
                ADD_FAILURE() << "a dialog for camera index " << camera << ", command " << static_cast<int>(command);
                driver::WaitForWindow("Delete")[IDCANCEL].Click();
            }
            EXPECT_EQ(call.Result(), 0);
        }
    }
    ExpectLeft(local, {listed, unlisted});
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(Deletion, ACommandThatCannotBeMetFailsWithoutAWindow)
{
    sim::Recorder& remote = system.AddRecorder();
    const Recording clip = remote.Add({.start = At("10:00")});
    const KL_FileRecord record = remote.Record(clip);
    Dll().UseCameras(remote);

    for (const int camera : {-1, 128})
        EXPECT_EQ(Give(DeleteCommand::DeleteChannel, DeleteChannelData{FALSE, camera, 1, 0, &record}), 0) << camera;
    for (const int camera : {-1, 1, 128})
        EXPECT_EQ(Give(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, camera, 1, &record}), 0) << camera;
    EXPECT_EQ(Give(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, 0, 1, nullptr}), 0);
    EXPECT_EQ(Give(DeleteCommand::DeleteFiles, DeleteFilesData{FALSE, 0, -1, &record}), 0);
    EXPECT_EQ(Give(DeleteCommand::DeleteChannel, DeleteChannelData{TRUE, 0, 1, 0, &record}), 0)
        << "no audio for a span";
    EXPECT_EQ(Give(DeleteCommand::DeleteSpan), 0);
    remote.faults->notReady = true;
    EXPECT_EQ(Give(DeleteCommand::DeleteChannel, DeleteChannelData{FALSE, 0, 1, 0, &record}), 0);

    ExpectLeft(remote, {clip});
    EXPECT_THAT(Notices(), IsEmpty());
}
} // namespace
