// A folder to burn and a simulated recorder. Whatever a test does, the folder must be as it was afterwards.
#pragma once

#include "resources/resource.h"
#include "simulator/burning_sdk/burn_component.h"
#include "tests/end_to_end/end_to_end.h"

#include <map>

using Contents = std::map<std::string, std::string>;

inline Contents ContentsOf(const std::string& folder)
{
    Contents contents;
    for (const std::string& file : FilesBelow(folder))
        contents[file] = ReadWholeFile(folder + file);
    return contents;
}

enum class Route
{
    Sdk,
    System,
    DiscInterface,
    OutsideProgram,
};

class DiscTest : public EndToEnd
{
protected:
    /// The module is installed below `installationParent`, or below the user's temporary folder.
    explicit DiscTest(const std::string& installationParent = {}) : EndToEnd(installationParent)
    {
        Add("Backup1.db", "a log database");
        Add("empty.txt", "");
        Add(R"(Cam01\20210409\Event20210409100000001.avi)", std::string(100'000, 'v') + '\0' + "end");
        Add(R"(Cam02\20210409\Event20210409100000001.avi)", "the same name");
    }

    void TearDown() override
    {
        EXPECT_TRUE(ContentsOf(folder.Path()) == files);
        EXPECT_EQ(discs->outstanding, 0);
        EXPECT_EQ(GetModuleHandleA("NeroAPI.dll"), nullptr);
        EndToEnd::TearDown();
    }

    void Add(const std::string& name, const std::string& bytes) { WriteWholeFile(folder / name, files[name] = bytes); }

    /// Only while no command runs, or to change one field.
    sim::SimulatedDrive& Drive() const { return *discs->Drive(discs.Letter()); }
    bool DiscHoldsTheFolder() const { return ContentsOf(discs.DiscFolder()) == files; }
    /// What the system would offer, and burn onto the next disc along with whatever the user gives it.
    std::vector<std::string> StagedFiles() const { return FilesBelow(discs->BurningArea()); }

    /// Makes the machine one that has this route, and chooses it.
    driver::RunningCall Open(Route route)
    {
        discs->sdkInstalled = route == Route::Sdk;
        if (route == Route::DiscInterface)
        {
            Drive().product = "Simulated BD-RE";
            Drive().forSystem = false;
        }
        auto command = Open();
        if (route == Route::System || route == Route::DiscInterface)
            dialog[IDC_USE_OS_BURNING].Click();
        return command;
    }

    driver::RunningCall Open()
    {
        auto command = Start(BackupCommand::BurnFolder, BackupBurnData{.folder = m_folderText.c_str()});
        dialog = driver::WaitForWindow(kTitle);
        return command;
    }

    /// The dialog is still open and has nothing more to say; closing it gives no success.
    void ExpectStaysOpen(const driver::RunningCall& command) const
    {
        dialog[IDCANCEL].Click();
        EXPECT_EQ(command.Result(), 0);
    }

    /// Waits for the burn component to say so, and closes its window.
    static void CloseSdkBurn(const char* outcome)
    {
        const driver::Window burn = driver::WaitForWindow("Burn");
        burn[BurnComponent::kStatus].WaitForText(outcome);
        burn[IDCANCEL].Click();
    }

    static constexpr const char* kTitle = "Backup to CD / DVD / BD";
    /// What the dialog's worker posts when it is time to look for the drives again.
    static constexpr UINT kRefreshDevices = WM_USER + 771;
    static constexpr const char* kWaitingTitle = "Insert a disc to continue";

    const sim::SimulatedDiscs& discs = Discs();
    TempFolder folder;
    Contents files;
    driver::Window dialog;

private:
    /// As hosts give it: without the last backslash.
    std::string m_folderText = folder.Path().substr(0, folder.Path().size() - 1);
};
