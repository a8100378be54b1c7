#include "backup/medium/folder_layout.h"

#include "foundation/folders.h"
#include "foundation/text.h"
#include "framework/handles.h"
#include "simulator/support/files.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kDriversKey = R"(Software\Microsoft\Windows NT\CurrentVersion\Drivers32)";

/// Any of the system's libraries will do as a codec, once the version in its resource is ours.
void WriteCodec(const std::string& path, uint32_t version, WORD year)
{
    std::string bytes = ReadWholeFile(g_WindowsFolder + "system32\\version.dll");
    const size_t fixed = bytes.rfind("\xBD\x04\xEF\xFE");
    ASSERT_NE(fixed, std::string::npos);
    memcpy(&bytes[fixed + offsetof(VS_FIXEDFILEINFO, dwFileVersionLS)], &version, sizeof version);
    WriteWholeFile(path, bytes + std::string(version, '\0'));

    const SYSTEMTIME day{year, 1, 0, 1, 0, 0, 0, 0};
    FILETIME time;
    SystemTimeToFileTime(&day, &time);
    const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    SetFileTime(file.Get(), nullptr, nullptr, &time);
}
} // namespace

TEST(InstalledCodec, IsTakenOnlyWhenBothYoungerAndOfAHigherVersion)
{
    const TempFolder folder;
    const ScopeExit restore([previous = std::exchange(g_ModuleFolder, folder.Path())] { g_ModuleFolder = previous; });
    const std::string packaged = folder / "Codec\\Kx264.dll";
    const std::string installed = folder / "System\\kx264_v2.dll";
    WriteCodec(packaged, 5, 2020);
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, kDriversKey, "vidc.K264", REG_SZ, installed.c_str(), installed.size() + 1);

    const struct
    {
        uint32_t version;
        WORD year;
        bool taken;
    } cases[] = {{6, 2021, true}, {5, 2021, false}, {4, 2021, false}, {6, 2019, false}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(Format("version %u of %d", test.version, test.year));
        WriteCodec(installed, test.version, test.year);
        KL_FileRecord source;
        source.kind = FileKind::Player;
        SafeStrCpy(source.name, "Kx264.dll");
        SafeStrCpy(source.path, packaged);
        KL_FileRecord destination;

        ASSERT_EQ(BuildBackupDestRecord("E:\\", {}, source, destination), Placement::Placed);
        EXPECT_EQ(source.Path(), test.taken ? installed : packaged);
        EXPECT_EQ(source.size, test.taken ? ReadWholeFile(installed).size() : 0);
        EXPECT_EQ(destination.Path(), "E:\\Codec\\Kx264.dll");
    }
}
