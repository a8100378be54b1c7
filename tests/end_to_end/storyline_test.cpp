/*
 * Takes the Backup dialog as far as the storyline editor and checks the profile file that ends up
 * in the target folder. OpenEditor builds the same three frames for each test and fills `folder`
 * and `editor`, so it has to run before Stories or any use of those two. One test moves and names
 * the stories and reads them back from the file. The other keeps the installation's copy from
 * being written and expects none in the target.
 */
#include "foundation/profile.h"
#include "tests/end_to_end/time_selection.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace
{
constexpr const char* kFileName = "Kl_StoryLine.ini";

class Storyline : public TimeSelection
{
protected:
    /// Three frames: cameras 1 and 3, then no camera but the event database, then camera 2.
    driver::RunningCall OpenEditor()
    {
        local.Add({.camera = 1, .start = At("10:05")});
        local.Add({.camera = 3, .start = At("10:15")});
        local.Add({.camera = 2, .start = At("14:00")});
        local.AddEventDatabase(day);
        Prepare(local);

        driver::RunningCall command = Open();
        Confirm();
        // No clip lies in this hour, so the frame holds only the database. The editor therefore
        // lists two stories for three frames.
        AddAnother("12:00", "13:00");
        Toggle({IDC_INCLUDE_DATABASES});
        Confirm();
        AddAnother("13:30", "15:00");
        Confirm();

        folder = backup[IDC_TARGET_FOLDER].Text();
        backup[IDC_EXPORT_STORYLINE].Click();
        backup[IDOK].Click();
        editor = driver::WaitForWindowWith(IDC_STORY_LIST);
        return command;
    }

    std::vector<std::string> Stories() const
    {
        std::vector<std::string> stories(editor[IDC_STORY_LIST].Send(LB_GETCOUNT));
        for (size_t i = 0; i < stories.size(); ++i)
        {
            // LB_GETTEXT is given no buffer size, so this must be longer than any line of the
            // list.
            char text[MAX_PATH] = "";
            editor[IDC_STORY_LIST].Send(LB_GETTEXT, i, text);
            stories[i] = text;
        }
        return stories;
    }

    std::string folder;
    driver::Window editor;
};
} // namespace

TEST_F(Storyline, GoesOntoTheMediumInTheUsersOrder)
{
    const auto command = OpenEditor();
    const auto first = EndsWith(" 10:15:00 ( Camera 1, 3 )");
    const auto second = EndsWith(" 14:00:00 ( Camera 2 )");
    EXPECT_THAT(Stories(), ElementsAre(first, second));

    // Nothing is selected yet, so this click must do nothing; the Up below meets the first row and
    // must do nothing either.
    editor[IDC_STORY_DOWN].Click();
    editor[IDC_STORY_LIST].Send(LB_SETCURSEL, 0);
    editor[IDC_STORY_UP].Click();
    EXPECT_THAT(Stories(), ElementsAre(first, second)) << "nothing moves without a selection, or beyond the top";
    // The first click swaps the two and the selection moves along. The second finds the story at
    // the bottom and must leave it there.
    editor[IDC_STORY_DOWN].Click();
    editor[IDC_STORY_DOWN].Click();
    EXPECT_THAT(Stories(), ElementsAre(second, first));
    editor[IDC_STORY_NAME].Type("Break-in");
    editor[IDOK].Click();
    driver::AnswerBox();
    EXPECT_EQ(command.Result(), 1);

    const ProfileFile file(folder + kFileName);
    EXPECT_EQ(file.GetString("StoryLine", "Name"), "Break-in");
    EXPECT_EQ(file.GetInt("StoryLine", "Count"), 2);
    EXPECT_EQ(file.GetString("Story-0", "Camera"), "2,");
    EXPECT_EQ(file.GetString("Story-1", "Camera"), "1,3,");
    // The story runs from camera 1's clip to camera 3's, not over the frame's whole hour from
    // 10:00 to 11:00.
    EXPECT_EQ(file.GetString("Story-1", "StartTime"), At("10:05:00.001").To_String());
    EXPECT_EQ(file.GetString("Story-1", "EndTime"), At("10:15:00.003").To_String());
}

TEST_F(Storyline, OneThatCannotBeWrittenIsNotReplacedByAnEarlierOne)
{
    WriteWholeFile(installation / kFileName, "[StoryLine]\r\nName=Another case\r\n");
    // Sharing for reading only, this handle keeps others from writing or deleting the file but
    // lets them copy it. So the old story could still reach the medium, which the last check rules
    // out.
    const UniqueHandle inUse(CreateFileA((installation / kFileName).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
    const auto command = OpenEditor();

    editor[IDOK].Click();
    EXPECT_EQ(driver::AnswerBox().text, "Fail !");
    editor[IDCANCEL].Click();
    driver::AnswerBox();
    EXPECT_EQ(command.Result(), 1);
    EXPECT_FALSE(PathExists(folder + kFileName));
}
