// The fixture of the tests that build time frames in the "Select Backup Time" dialog.
#pragma once

#include "foundation/text.h"
#include "resources/resource.h"
#include "tests/end_to_end/end_to_end.h"

/// What the four pickers of a span show, to the second: "20210409100000 ~ 20210409110000".
inline std::string PickedSpan(const driver::Window& dialog)
{
    const auto shown = [&](int datePicker, int timePicker) {
        const SYSTEMTIME date = driver::DateTimePicker(dialog[datePicker]).Time();
        const SYSTEMTIME time = driver::DateTimePicker(dialog[timePicker]).Time();
        return Format("%04d%02d%02d%02d%02d%02d", date.wYear, date.wMonth, date.wDay, time.wHour, time.wMinute,
                      time.wSecond);
    };
    return shown(IDC_START_DATE, IDC_START_TIME) + " ~ " + shown(IDC_END_DATE, IDC_END_TIME);
}

class TimeSelection : public EndToEnd
{
protected:
    static constexpr BackupPrepareData kEverythingAllowed{
        .allowAddTimeFrame = 1, .allowResume = 1, .allowIncludePlayer = 1, .createNoDatabases = TRUE, .user = "anna"};

    TimeSelection() { StartFromPath(target.Path()); }

    /// Replaces the settings by those of a last backup to this folder.
    void StartFromPath(const std::string& path) const
    {
        WriteWholeFile(installation / "KelLan.ini", "[KLBackupDll]\nLastHDBackupPath=" + path);
    }

    static KL_SystemTime DaysLater(KL_SystemTime time, int days)
    {
        time.Add_Day(days);
        return time;
    }

    /// A time of the test's day.
    KL_SystemTime At(const std::string& clock) const { return sim::At(day.Get_Format_String("Y-M-D ") + clock); }

    void Prepare(sim::Recorder& recorder, BackupPrepareData data = kEverythingAllowed)
    {
        Dll().UseCameras(recorder);
        ASSERT_EQ(Give(BackupCommand::Prepare, data), 1);
    }

    template <typename Block>
    driver::RunningCall Open(BackupCommand id, Block block)
    {
        driver::RunningCall command = Start(id, std::move(block));
        FindSelection();
        backup = driver::Window(GetWindow(selection.Handle(), GW_OWNER));
        return command;
    }

    MediaSpan Hour() const { return {At("10:00"), At("11:00")}; }

    /// On that hour.
    driver::RunningCall Open()
    {
        return Open(BackupCommand::DoModalDays,
                    BackupDaysData{.host = &callback, .span = Hour(), .callbackVersion = 3});
    }

    void FindSelection() { selection = driver::WaitForWindowWith(IDC_SEARCH_STATUS); }
    void AwaitSearch() const { selection[IDC_SEARCH_STATUS].WaitForText("Search End"); }

    void AddAnother()
    {
        backup[IDC_ADD_TIME_FRAME].Click();
        FindSelection();
    }

    void AddAnother(const std::string& start, const std::string& end)
    {
        AddAnother();
        for (const int picker : {IDC_START_DATE, IDC_START_TIME})
            driver::DateTimePicker(selection[picker]).SetTime(At(start));
        for (const int picker : {IDC_END_DATE, IDC_END_TIME})
            driver::DateTimePicker(selection[picker]).SetTime(At(end));
        AwaitSearch();
    }

    /// Clicks these boxes of the advanced settings.
    void Toggle(std::initializer_list<int> boxes, int button = IDOK) const
    {
        const driver::Window advanced = OpenAdvanced();
        for (const int box : boxes)
            advanced[box].Click();
        advanced[button].Click();
        advanced.WaitUntilClosed();
        selection.Settle();
    }

    driver::Window OpenAdvanced() const
    {
        selection[IDC_ADVANCED].Click();
        return driver::WaitForWindowWith(IDC_INCLUDE_DATABASES);
    }

    /// The Backup dialog's tree once the selection has been confirmed.
    std::vector<std::string> Confirm() const
    {
        selection[IDOK].Click();
        return TreeAfterSelection();
    }

    std::vector<std::string> TreeAfterSelection() const
    {
        selection.WaitUntilClosed();
        backup.Settle();
        return driver::Tree(backup[IDC_TIME_FRAME_TREE]).Items();
    }

    driver::List Cameras() const { return driver::List(selection[IDC_CAMERA_LIST]); }
    std::vector<std::string> Counts() const { return Cameras().Column(1); }

    /// Events, event databases, object indexes, bookmarks and the size.
    std::string Totals() const
    {
        std::string totals;
        for (const int count : {IDC_TOTAL_COUNT, IDC_DATABASE_COUNT, IDC_OBJECT_INDEX_COUNT, IDC_BOOKMARK_COUNT})
            totals += selection[count].Text() + " ";
        return totals + selection[IDC_SELECTED_SIZE].Text();
    }

    /// A recent one, as a new selection starts from today and its pickers move by no more than a year at a time.
    const KL_SystemTime day = DaysLater(KL_SystemTime::Now(), -2);
    driver::Window backup;
    driver::Window selection;
};
