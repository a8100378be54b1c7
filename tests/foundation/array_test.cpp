#include "foundation/array.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
TEST(Array, AnIndexOutOfRangeIsNeutral)
{
    KL_Array<int> list{7, 8};
    for (const int index : {-1, 2})
    {
        EXPECT_EQ(list.GetAt(index), nullptr);
        EXPECT_EQ(list.GetValueAt(index), 0);
        EXPECT_EQ(list.Find(8, index), -1);
        EXPECT_FALSE(list.RemoveAt(index));
    }
    EXPECT_FALSE(list.Remove(9));
    EXPECT_THAT(list, ElementsAre(7, 8));
}

TEST(Array, ServesAsAQueueUntilItIsEmpty)
{
    KL_Array<int> list{1, 2, 1, 3};
    EXPECT_EQ(list.Find(1, 1), 2);
    EXPECT_TRUE(list.Remove(1));

    int taken = 0;
    EXPECT_TRUE(list.GetLast(&taken, false) && taken == 3);
    for (const int expected : {2, 1, 3})
        EXPECT_TRUE(list.GetFirst(&taken, true) && taken == expected);
    EXPECT_FALSE(list.GetFirst(&taken, true) || list.GetLast(&taken, true) || list.RemoveLast());
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(list.GetLast(), nullptr);
}

TEST(Array, GrowsFromItsOwnElementsButNotFromItself)
{
    KL_Array<std::string> list{std::string(100, 'a')};
    EXPECT_EQ(*list.AddNew(list.GetFirst()), std::string(100, 'a'));
    EXPECT_EQ(list.Append(list).GetCount(), 2);
    EXPECT_EQ(list.Append({"b"}).Add("c"), 3);
}
} // namespace
