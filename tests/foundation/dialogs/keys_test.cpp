#include "foundation/dialogs/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Case
{
    const char* name;
    std::vector<MSG> messages;
    std::vector<int> struck; ///< positions of the messages that strike the key
};

MSG Key(UINT message, WPARAM key)
{
    return {nullptr, message, key, 0, 0, {}};
}

MSG Down(WPARAM key)
{
    return Key(WM_KEYDOWN, key);
}

MSG Up(WPARAM key)
{
    return Key(WM_KEYUP, key);
}

TEST(ClosingKey, StrikesOnlyOnAReleaseThatFollowsAPressInsideTheDialog)
{
    const MSG move = Key(WM_MOUSEMOVE, 0);
    const Case cases[] = {
        {"the release of the press that opened the dialog", {Up('D')}, {}},
        {"pressed and released", {Down('D'), Up('D')}, {1}},
        {"a held key repeats", {Down('D'), Down('D'), Up('D')}, {2}},
        {"with the system key", {Key(WM_SYSKEYDOWN, 'D'), Key(WM_SYSKEYUP, 'D')}, {1}},
        {"any key pressed before", {Down(VK_SHIFT), Up('D')}, {1}},
        {"another key released between", {Down('D'), Up(VK_SHIFT), Up('D')}, {}},
        {"other messages between", {Down('D'), move, Up('D')}, {2}},
        {"once for each press", {Down('D'), Up('D'), Up('D'), Down('D'), Up('D')}, {1, 4}},
        {"another key released", {Down('X'), Up('X')}, {}},
    };
    for (const Case& test : cases)
    {
        ClosingKey key('D');
        std::vector<int> struck;
        for (int at = 0; at < static_cast<int>(test.messages.size()); ++at)
            if (key.IsStruck(test.messages[at]))
                struck.push_back(at);
        EXPECT_EQ(struck, test.struck) << test.name;
    }
}
} // namespace
