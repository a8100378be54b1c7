/*
 * Checks how backup and deletion log entries are delivered. WriteBackupLogEntry and
 * WriteDeletionLogEntry first offer the entry to the host; if the host does not take it, it goes
 * to the server through KelNetLog_Command. The fixture plays both receivers: the host's callback
 * keeps a copy of the offered record, and the patched import writes the server's block as one line
 * of text.
 */
#include "host/operation_log.h"
#include "simulator/support/import_patch.h"
#include "tests/host/scripted_host.h"

#include <numeric>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OperationLog : public testing::Test
{
protected:
    OperationLog()
    {
        g_LoginUser = "operator";
        host.onCommand = [this](KL_CMD* record) {
            const auto* envelope = RecordAs<KLBKCB_COMMAND_OTHERDLL_DATA>(record);
            offeredServer = envelope->server;
            // Copied, because the tests look at the record after the call that offered it has
            // returned.
            offered = *RecordAs<KLADB_CMD_ADD_DATA>(envelope->inner);
            return hostTakes;
        };
    }

    ~OperationLog() override { g_LoginUser.clear(); }

    // The import is replaced by a plain function with no object behind it, so its log has to be
    // static and is shared by the tests; TakeCalls empties it.
    static void WINAPI NoteBlock(NetLogCommand command, NetLogBlock* block)
    {
        const auto common = [&](const auto& body) {
            return Format("mode %u server %u %s files %u mask %llx %d-%d", block->mode, block->server, body.user,
                          body.fileCount, body.cameraMask, body.start.wHour, body.end.wHour);
        };
        if (command == NetLogCommand::AddBackup)
            s_server.Note("0", common(block->backup), block->backup.databaseFileCount, block->backup.targetFolder);
        else
            s_server.Note("1", common(block->deletion));
    }

    static inline CallLog s_server;
    ImportPatch patch{GetModuleHandleA(nullptr), "KelNetLog_Command", NoteBlock};
    ScriptedHost host;
    int hostTakes = 1;
    KLADB_CMD_ADD_DATA offered{{}};
    uint32_t offeredServer = 0;
    // Mode 1, server 7 and 12 files. The cameras are unsorted and include 0 and 65, the nearest
    // numbers outside 1 to 64.
    OperationLogEntry entry{1, 7, 12, {5, 65, 2, 0, 64}, Between(At("10"), At("11"))};
};

TEST_F(OperationLog, AnEntryThatTheHostTakesDoesNotGoToTheServer)
{
    WriteBackupLogEntry(host.Callback(), entry, 3, "D:\\Out\\");
    EXPECT_EQ(static_cast<int>(offered.kind), 6);
    // A backup is offered under server 0, a deletion under the entry's own server.
    EXPECT_EQ(offeredServer, 0u);
    EXPECT_EQ(offered.backup.databaseFileCount, 3u);
    EXPECT_EQ(offered.backup.details.fileCount, 12u);
    EXPECT_STREQ(offered.backup.details.cameras, "5, 65, 2, 0, 64");
    EXPECT_STREQ(offered.backup.targetFolder, "D:\\Out\\");

    WriteDeletionLogEntry(host.Callback(), entry);
    EXPECT_EQ(static_cast<int>(offered.kind), 7);
    EXPECT_EQ(offeredServer, 7u);
    // The backup text above keeps the list as given; the deletion text is sorted and leaves out 0
    // and 65.
    EXPECT_STREQ(offered.deletion.cameras, "2, 5, 64");
    EXPECT_STREQ(offered.deletion.user, "operator");
    EXPECT_EQ((MediaSpan{offered.deletion.start, offered.deletion.end}), entry.span);
    EXPECT_FALSE(KL_SystemTime(offered.deletion.time).Is_Empty());

    EXPECT_THAT(s_server.TakeCalls(), IsEmpty());
}

TEST_F(OperationLog, AnyOtherEntryGoesToTheServerWithAMaskOfCameras1To64)
{
    // A host of version 2 is passed by, while the one below is asked and declines; both ways lead
    // to the server.
    WriteBackupLogEntry(host.Callback(2), entry, 3, "D:\\Out\\");
    hostTakes = 0;
    WriteDeletionLogEntry(host.Callback(), entry);

    // Camera n sets bit n - 1: 2 gives 0x2, 5 gives 0x10 and 64 gives the top bit, together
    // 8000000000000012.
    EXPECT_THAT(s_server.TakeCalls(),
                ElementsAre("0 mode 1 server 7 operator files 12 mask 8000000000000012 10-11 3 D:\\Out\\",
                            "1 mode 1 server 7 operator files 12 mask 8000000000000012 10-11"));
}

TEST_F(OperationLog, ANumberOutside1To64SetsNoBitEvenAlone)
{
    hostTakes = 0;
    // For 65 the shift would be by 64, which C++ leaves undefined for a 64-bit value, so the
    // number must be dropped before the mask is made.
    for (const int camera : {0, -1, 65})
    {
        entry.cameras = {camera};
        WriteBackupLogEntry(host.Callback(2), entry, 3, "D:\\Out\\");
        WriteDeletionLogEntry(host.Callback(), entry);
        EXPECT_STREQ(offered.deletion.cameras, "") << camera;
        EXPECT_THAT(s_server.TakeCalls(), ElementsAre(HasSubstr(" mask 0 "), HasSubstr(" mask 0 "))) << camera;
    }
}

TEST_F(OperationLog, LongTextsAreCutButNeverIntoAnotherCameraOrFolder)
{
    g_LoginUser.assign(60, 'u');
    entry.cameras.resize(128);
    std::iota(entry.cameras.begin(), entry.cameras.end(), 1);
    WriteBackupLogEntry(host.Callback(), entry, 0, "D:\\");
    EXPECT_EQ(offered.backup.details.user, std::string(43, 'u'));
    // Up to 67 the list takes 125 digits and 132 separator characters, 257 in all; the next number
    // would make it 261. It ends after a whole number, since a cut one could name another camera.
    EXPECT_THAT(offered.backup.details.cameras, testing::EndsWith(", 66, 67"));

    const std::string folder(260, 'f');
    WriteBackupLogEntry(host.Callback(), entry, 0, folder);
    // The host would take this entry, but a folder of 260 characters is not offered to it in
    // shortened form. It goes to the server whole, while the short folder above stayed with the
    // host.
    EXPECT_THAT(s_server.TakeCalls(), ElementsAre(testing::EndsWith(folder)));
}
} // namespace
