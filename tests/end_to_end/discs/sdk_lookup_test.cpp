// Which copy of the burning SDK the disc dialog loads: the one beside the module, else one in a folder of PATH, and
// never one that a folder name split at ";" or the current directory points to.
#include "foundation/current_directory.h"
#include "foundation/path.h"
#include "tests/end_to_end/discs/fixture.h"

namespace
{
constexpr const char* kSdk = "NeroAPI.dll";

/// The module lies in "kl;suite\...\", which a list of folders would read as "kl" and the relative "suite\...\".
struct SplittableFolders
{
    TempFolder outer;
    std::string firstHalf = outer / "kl\\";
    std::string current = outer / "current\\";
    std::string onPath = outer / "on path\\";
};

class SdkLookup : protected SplittableFolders, public DiscTest
{
protected:
    SdkLookup() : DiscTest(outer / "kl;suite\\")
    {
        CopyFileA((installation / kSdk).c_str(), (outer / kSdk).c_str(), FALSE);
        for (const std::string& place : {firstHalf, current, onPath})
            CreateFolders(place);
        SetCurrentDirectoryA(current.c_str());
    }

    ~SdkLookup() override
    {
        SetCurrentDirectoryA(m_directory.c_str());
        SetEnvironmentVariableA("PATH", m_path.c_str());
    }

    /// Where the second half of the module's folder name leads from the current directory.
    std::string SecondHalf() const
    {
        return current + "suite\\" + path::NameOf(path::WithoutBackslash(installation.Path())) + "\\";
    }

    /// Puts copies of the SDK into these folders and into no other, and answers the file that the disc dialog loads,
    /// or "" when it loads none.
    std::string LoadedFrom(const std::vector<std::string>& places)
    {
        for (const std::string& place : {installation.Path(), firstHalf, current, onPath, SecondHalf()})
            DeleteFileA((place + kSdk).c_str());
        for (const std::string& place : places)
        {
            CreateFolders(place);
            CopyFileA((outer / kSdk).c_str(), (place + kSdk).c_str(), FALSE);
        }
        const auto command = Open();
        char file[MAX_PATH] = "";
        if (const HMODULE sdk = GetModuleHandleA(kSdk))
            GetModuleFileNameA(sdk, file, sizeof file);
        ExpectStaysOpen(command);
        EXPECT_EQ(GetModuleHandleA(kSdk), nullptr) << "the dialog has let the SDK go";
        return file;
    }

    std::string m_directory = CurrentDirectory();
    std::string m_path = Environment("PATH");

private:
    static std::string Environment(const char* name)
    {
        std::string value(GetEnvironmentVariableA(name, nullptr, 0), '\0');
        value.resize(GetEnvironmentVariableA(name, value.data(), value.size()));
        return value;
    }
};

TEST_F(SdkLookup, TheCopyBesideTheModuleComesFirstAndTheCurrentDirectoryNeverCounts)
{
    const std::string beside = installation.Path();
    const struct
    {
        std::vector<std::string> copies;
        std::string path;
        std::string loaded;
    } cases[] = {
        {{beside, firstHalf}, m_path, beside + kSdk},
        {{beside}, m_path, beside + kSdk},
        {{SecondHalf(), current}, ".;suite;" + m_path, ""},
        {{onPath, current, beside}, ".;" + onPath + ";" + m_path, beside + kSdk},
        {{onPath, current}, ".;;" + path::WithoutBackslash(onPath) + ";" + m_path, onPath + kSdk},
    };
    for (const auto& one : cases)
    {
        SetEnvironmentVariableA("PATH", one.path.c_str());
        EXPECT_EQ(path::ToLower(LoadedFrom(one.copies)), path::ToLower(one.loaded)) << "case " << &one - cases;
    }
}
} // namespace
