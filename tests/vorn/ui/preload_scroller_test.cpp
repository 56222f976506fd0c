#include <gmock/gmock.h>

#include <numeric>

#include "engine/scene/template.h"
#include "support/game_test.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {
namespace {

class NumberRow : public IScrollableItem<int> {
public:
    void Display(const int& item) override { shown = item; }

    int shown = -1;
};
REGISTER_COMPONENT(NumberRow);

class NumberScroller : public PreloadScroller<int> {
    float DeltaToPreload() const override { return 0.7f; }
};
REGISTER_COMPONENT(NumberScroller);

constexpr int kPool = 5;

class PreloadScrollerTest : public support::GameTest {
protected:
    void SetUp() override
    {
        list = Instantiate(R"(import QtQuick; import Kit
            ScrollView { Script.type: "NumberScroller"; width: 400; height: 300
                         readonly property int poolCount: 5 })")
                   .GetComponent<NumberScroller>();
    }

    /// What the shown rows draw, in their order on screen; -1 for a hidden row.
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (const engine::Object& row : list->PoolItems()) {
            shown.push_back(row.ActiveSelf() ? row.GetComponent<NumberRow>()->shown : -1);
        }
        return shown;
    }

    static std::vector<int> Numbers(int from, int count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), from);
        return numbers;
    }

    const engine::Template row = engine::Template::FromText(
        R"(import QtQuick; Item { Script.type: "NumberRow"; width: 400; height: 100 })");
    engine::Ref<NumberScroller> list;
};

TEST_F(PreloadScrollerTest, ShortListShowsAllItsItemsAndGrowsIntoThePool)
{
    list->Spawn(row, Numbers(0, 3));
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, -1, -1));
    EXPECT_FALSE(list->MoveNext());

    list->PushNew(3);
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, -1));
    EXPECT_THAT(list->Items(), testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(PreloadScrollerTest, ALargerPoolGetsItsExtraRowsAtTheNextSpawn)
{
    list->Spawn(row, Numbers(0, 9));
    const engine::Object first = list->PoolItems().front();
    list->SetPoolCount(7);
    list->Spawn(row, Numbers(10, 9));
    EXPECT_THAT(Shown(), testing::ElementsAre(10, 11, 12, 13, 14, 15, 16));
    EXPECT_EQ(list->PoolItems().front(), first);
}

TEST_F(PreloadScrollerTest, FullPoolDropsTheOldestItemAndReusesItsRow)
{
    list->Spawn(row, Numbers(0, kPool));
    const engine::Object first = list->PoolItems().front();
    list->PushNew(kPool);
    EXPECT_THAT(list->Items(), testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Shown(), testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list->PoolItems().back(), first);
    EXPECT_EQ(list->PoolItems().size(), kPool);
}

TEST_F(PreloadScrollerTest, LongListMovesItsWindowOfRowsToBothEndsAndNoFurther)
{
    list->Spawn(row, Numbers(0, 8));
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4));
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(list->MoveNext());
    EXPECT_FALSE(list->MoveNext());
    EXPECT_EQ(list->PoolIndex(), 3);
    EXPECT_THAT(Shown(), testing::ElementsAre(3, 4, 5, 6, 7));

    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(list->MovePrev());
    EXPECT_FALSE(list->MovePrev());
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(PreloadScrollerTest, PushOnAMovedBackWindowFollowsTheNewestItem)
{
    list->Spawn(row, Numbers(0, 8));
    list->PushNew(8);
    EXPECT_THAT(list->Items(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(Shown(), testing::ElementsAre(4, 5, 6, 7, 8));
}

TEST_F(PreloadScrollerTest, SecondSpawnReusesThePoolFromTheFirstItem)
{
    list->Spawn(row, Numbers(0, 8));
    list->MoveNext();
    const std::vector<engine::Object> pool = list->PoolItems();
    list->Spawn(row, Numbers(10, 2));
    EXPECT_EQ(list->PoolIndex(), 0);
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(10, 11, -1, -1, -1));
    EXPECT_THAT(list->PoolItems(), testing::UnorderedElementsAreArray(pool));
}

}  // namespace
}  // namespace vorn
