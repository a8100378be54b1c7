/*
 * Stores a storyline as profile sections: "StoryLine" takes the name and the count, and "Story-0",
 * "Story-1" and so on take one time frame each, in the order given.
 */
#include "backup/main/storyline_file.h"

#include "foundation/profile.h"
#include "foundation/text.h"

namespace
{
ProfileFile StorylineFile()
{
    return g_ProfileMan.SelectProfile(ProfileFolder::Module, "Kl_StoryLine.ini");
}

bool WriteStory(const ProfileFile& file, const std::string& section, const KL_Schedule& story)
{
    std::string cameras;
    // Keys 0 and 3 become "1,4,", with a comma after the last number too.
    for (const FrameCamera& camera : story.cameras)
        cameras += Format("%d,", camera.key + 1);
    return file.WriteString(section, "StartTime", story.span.start.To_String()) &&
           file.WriteString(section, "EndTime", story.span.end.To_String()) &&
           file.WriteString(section, "Camera", cameras);
}
} // namespace

std::string StorylinePath()
{
    return StorylineFile().Path();
}

bool WriteStoryline(const std::string& name, std::span<const KL_Schedule* const> stories)
{
    const ProfileFile file = StorylineFile();
    const int count = static_cast<int>(stories.size());
    bool written = file.WriteString("StoryLine", "Name", name) && file.WriteInt("StoryLine", "Count", count);
    // The first failure ends the loop. Nothing here removes the higher sections of a longer,
    // earlier storyline; Count tells how many belong to this one.
    for (int i = 0; written && i < count; ++i)
        written = WriteStory(file, Format("Story-%d", i), *stories[i]);
    return written;
}
