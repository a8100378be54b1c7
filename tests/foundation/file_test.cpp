/*
 * Runs KL_File on real files in a temporary folder on drive S: and checks results, positions,
 * error codes and trace lines side by side. A test keeps using the fixture's one file object,
 * often reopening it in another mode, so later steps depend on the bytes and the position that
 * earlier ones left. Taking the trace at the end shows which failures are logged and which stay
 * silent. System failures are provoked by writing more than the volume can hold or by replacing an
 * import of the test program.
 */
#include "foundation/file.h"

#include "foundation/system_facts.h"
#include "simulator/support/files.h"
#include "simulator/support/import_patch.h"
#include "tests/support/trace_capture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class LoggedFile : public testing::Test
{
protected:
    TempFolder m_folder{"S:\\"};
    std::string m_path = m_folder / "clip.avi";
    TraceCapture m_trace;
    KL_File m_file;
    char m_buffer[8] = {};
};

TEST_F(LoggedFile, OnlyCreatingEmptiesAFile)
{
    WriteWholeFile(m_path, "abcdef");
    ASSERT_TRUE(m_file.Open(m_path, FileMode::Write));
    EXPECT_EQ(m_file.Seek(2), 2U);
    // SetLength also moves the position to the new end: "abcdef" becomes "abXdef", is cut to
    // "abXde", and "YZ" then lands at offset 5 instead of 3.
    EXPECT_TRUE(m_file.Write("X", 1) && m_file.SetLength(5) && m_file.Write("YZ", 2) && m_file.Flush());

    ASSERT_TRUE(m_file.Open(m_path, FileMode::Read));
    // Seven of the eight zeroed bytes are filled, so the last one still ends the string for the
    // comparison below.
    EXPECT_EQ(m_file.Read(m_buffer, sizeof m_buffer), 7U);
    EXPECT_STREQ(m_buffer, "abXdeYZ");
    EXPECT_EQ(m_file.Read(m_buffer, sizeof m_buffer), 0U);
    // Reading 0 bytes is both the end of the file and a failure; the error code tells them apart.
    EXPECT_EQ(m_file.Error(), DWORD{ERROR_SUCCESS});

    ASSERT_TRUE(m_file.Open(m_path, FileMode::Create));
    EXPECT_EQ(m_file.GetLength(), 0U);
    EXPECT_THAT(m_trace.Take(), IsEmpty());
}

TEST_F(LoggedFile, ReachesBeyondFourGigabytes)
{
    // 5 GiB needs more than 32 bits; an offset cut to 32 bits would come out as 1 GiB.
    constexpr uint64_t kFar = 5ULL << 30;
    ASSERT_TRUE(m_file.Open(m_path, FileMode::Create));
    EXPECT_EQ(m_file.Seek(kFar), kFar);
    ASSERT_TRUE(m_file.Write("ab", 2));
    EXPECT_EQ(m_file.Seek(-1, SeekFrom::Current), kFar + 1);
    EXPECT_EQ(m_file.GetPosition(), kFar + 1);
    EXPECT_EQ(m_file.SeekToEnd(), kFar + 2);
    EXPECT_TRUE(m_file.Close());

    const FileStatus status = KL_File::GetStatus(m_path).value_or(FileStatus());
    EXPECT_EQ(status.size, kFar + 2);
    EXPECT_LT(std::abs(KL_SystemTime::Now().Diff_MilliSec(status.modified)), 10 * KL_SystemTime::kMinute);
}

TEST_F(LoggedFile, AMissingOrClosedFileIsNeutralAndSilent)
{
    EXPECT_FALSE(KL_File::GetStatus(m_path) || KL_File::GetStatus(""));
    EXPECT_FALSE(m_file.Open(m_path, FileMode::Write));
    EXPECT_EQ(m_file.Error(), DWORD{ERROR_FILE_NOT_FOUND});
    // Each call must return zero or false for the chain to reach the next one.
    EXPECT_FALSE(m_file.Write("a", 1) || m_file.Read(m_buffer, 1) || m_file.Seek(1) || m_file.GetLength() ||
                 m_file.SetLength(1) || m_file.Flush());
    EXPECT_THAT(m_trace.Take(), IsEmpty());
}

TEST_F(LoggedFile, AWriteThatFitsOnlyInPartFails)
{
    // One byte more than is free, so the write can succeed in part but not as a whole.
    const std::string bytes(GetDiskFreeBytes(m_folder.Path()) + 1, 'x');
    ASSERT_TRUE(m_file.Open(m_path, FileMode::Create));
    EXPECT_FALSE(m_file.Write(bytes.data(), bytes.size()));
    EXPECT_THAT(m_trace.Take(), ElementsAre("$$$ [ 235-KL_File ] WriteBuf - Exception ! ( Err : 112 )\n"));
}

// Really closes the handle, then reports failure. It goes through DuplicateHandle because calling
// CloseHandle here would lead back into this replacement.
BOOL WINAPI CloseAndFail(HANDLE handle)
{
    DuplicateHandle(GetCurrentProcess(), handle, nullptr, nullptr, 0, FALSE, DUPLICATE_CLOSE_SOURCE);
    SetLastError(ERROR_NETNAME_DELETED);
    return FALSE;
}

TEST_F(LoggedFile, AFailedReadOrCloseIsReported)
{
    ASSERT_TRUE(m_file.Open(m_path, FileMode::Create));
    EXPECT_EQ(m_file.Read(m_buffer, 1), 0U);
    EXPECT_EQ(m_file.Error(), DWORD{ERROR_ACCESS_DENIED});

    const ImportPatch patch(GetModuleHandleA(nullptr), "CloseHandle", CloseAndFail);
    // A failed close still leaves the object closed, so it does not hold on to a dead handle.
    EXPECT_FALSE(m_file.Close() || m_file.IsOpen());
    EXPECT_THAT(m_trace.Take(),
                ElementsAre("$$$ [ 235-KL_File ] ReadBuf - Fail !\n", "$$$ [ 235-KL_File ] Close - Fail !\n"));
}
} // namespace
