// The advanced settings of a time selection, which change the Backup dialog's options only on OK.
#include "backup/selection/advanced_settings_dialog.h"
#include "resources/resource.h"
#include "simulator/driver/driver.h"

#include <gmock/gmock.h>

namespace
{
class AdvancedSettings : public testing::Test
{
protected:
    /// Runs the dialog on the options, lets `act` work the open window, and gives its result.
    int Run(const std::function<void(const driver::Window&)>& act, int button = IDOK)
    {
        const auto run =
            ui.Start([this] { return KL_AdvSettingDlg(options, ui.Window().Handle(), nullptr).DoModal(); });
        const driver::Window dialog = driver::WaitForWindowWith(IDC_UNMARK_AFTER_BACKUP);
        act(dialog);
        dialog[button].Click();
        return run.Result();
    }

    driver::UiThread ui;
    BackupOptions options;
};

TEST_F(AdvancedSettings, TheUnmarkBoxFollowsTheNeverRecycleBoxButKeepsItsTick)
{
    options.unmarkAfterBackup = true;
    EXPECT_EQ(Run([](const driver::Window& dialog) {
                  EXPECT_TRUE(dialog[IDC_UNMARK_AFTER_BACKUP].IsChecked());
                  EXPECT_FALSE(dialog[IDC_UNMARK_AFTER_BACKUP].IsEnabled());
              }),
              IDOK);
    EXPECT_TRUE(options.unmarkAfterBackup);

    EXPECT_EQ(Run([](const driver::Window& dialog) {
                  dialog[IDC_NEVER_RECYCLE].Click();
                  EXPECT_TRUE(dialog[IDC_UNMARK_AFTER_BACKUP].IsEnabled());
                  dialog[IDC_NEVER_RECYCLE].Click();
                  EXPECT_FALSE(dialog[IDC_UNMARK_AFTER_BACKUP].IsEnabled());
                  EXPECT_TRUE(dialog[IDC_UNMARK_AFTER_BACKUP].IsChecked());
              }),
              IDOK);
    EXPECT_FALSE(options.onlyNeverRecycle);
    EXPECT_TRUE(options.unmarkAfterBackup);
}

TEST_F(AdvancedSettings, WhatTheSourceCannotDeliverIsShownAsItWasAndKept)
{
    options.objectIndexOffered = options.bookmarksOffered = true;
    options.includeDatabases = true;
    EXPECT_EQ(Run([](const driver::Window& dialog) {
                  EXPECT_TRUE(dialog[IDC_INCLUDE_DATABASES].IsChecked());
                  EXPECT_FALSE(dialog[IDC_INCLUDE_DATABASES].IsEnabled());
                  EXPECT_TRUE(dialog[IDC_INCLUDE_OBJECT_INDEX].IsEnabled());
                  EXPECT_TRUE(dialog[IDC_INCLUDE_BOOKMARKS].IsEnabled());
                  dialog[IDC_INCLUDE_BOOKMARKS].Click();
              }),
              IDOK);
    EXPECT_TRUE(options.includeDatabases);
    EXPECT_TRUE(options.includeBookmarks);
    EXPECT_FALSE(options.includeObjectIndex);
}

TEST_F(AdvancedSettings, CancelLeavesTheOptionsAsTheyWere)
{
    options.databasesOffered = options.objectIndexOffered = options.bookmarksOffered = true;
    options.includeRollback = true;
    EXPECT_EQ(Run(
                  [](const driver::Window& dialog) {
                      for (const int box : {IDC_INCLUDE_DATABASES, IDC_INCLUDE_OBJECT_INDEX, IDC_INCLUDE_BOOKMARKS,
                                            IDC_INCLUDE_ROLLBACK, IDC_NEVER_RECYCLE, IDC_UNMARK_AFTER_BACKUP})
                          dialog[box].Click();
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(options.includeRollback);
    EXPECT_FALSE(options.includeDatabases || options.includeObjectIndex || options.includeBookmarks ||
                 options.onlyNeverRecycle || options.unmarkAfterBackup);
}

TEST_F(AdvancedSettings, TheDatabaseHelpIsOfferedOnlyWhereTheSourceKeepsNoBackupLog)
{
    for (const bool remoteType4 : {false, true})
    {
        options.remoteType4 = remoteType4;
        Run([=](const driver::Window& dialog) {
            EXPECT_EQ(dialog[IDC_DATABASES_HELP].IsVisible(), remoteType4) << remoteType4;
        });
    }
}
} // namespace
