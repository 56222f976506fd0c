/*
 * Checks a scrolling list that draws many records with a small pool of rows, moving rows from one
 * end to the other instead of making new ones. Small row types keep what they were last told to
 * draw, so the tests can compare the rows' order on screen with the records the list holds. The
 * fixtures build a list from scene text, spawn records into it, then push, scroll, update or
 * remove and read the rows again. Later tests look for rows that keep a former record's look, and
 * follow the load state that decides whether rows, a sign or the empty text is seen.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <numeric>
#include <string>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "support/row_look.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {
namespace {

// Keeps the last number it was given, even after the list hides the row. A reader therefore has to
// ask whether the row is active before trusting the number.
class NumberRow : public IScrollableItem<int> {
public:
    void Display(const int& item) override { shown = item; }

    // The tests spawn numbers from 0 up, so -1 can't be mistaken for an item.
    int shown = -1;
};
REGISTER_COMPONENT(NumberRow);

class NumberScroller : public PreloadScroller<int> {
    float DeltaToPreload() const override { return 0.7f; }
};
REGISTER_COMPONENT(NumberScroller);

/// A record that changes after it is drawn, as a task's progress or a member's role does.
struct Score {
    std::string id;
    int points = 0;
};

// Holds the drawn text as a copy made in Display, not a link to the record. A score that changes
// in the list without a redraw leaves the old text here, which is how the tests tell a redraw from
// a mere change of data.
class ScoreRow : public IScrollableItem<Score> {
public:
    void Display(const Score& item) override
    {
        shown = item.id + "=" + std::to_string(item.points);
    }

    std::string shown;
};
REGISTER_COMPONENT(ScoreRow);

// The second template argument names the member that identifies a record. The tests below use it
// to find, update, replace and remove scores by id.
class ScoreScroller : public PreloadScroller<Score, &Score::id> {
    float DeltaToPreload() const override { return 0.7f; }
};
REGISTER_COMPONENT(ScoreScroller);

/// Draws a score, and marks a record holder in gold; `forgetful` leaves the mark of the last one.
class MarkedScoreRow : public IScrollableItem<Score> {
public:
    void Display(const Score& item) override
    {
        label.SetText(item.id);
        const bool holder = item.points >= 100;
        // With `forgetful` set, a score below 100 skips this branch and the next. A row that drew
        // 120 points and then 30 changes its text but stays gold with its mark on.
        if (holder || !forgetful)
            label.SetColor(holder ? base::Color{1, 0.8f, 0} : base::Color{1, 1, 1});
        if (holder || !forgetful) mark.SetActive(holder);
    }

private:
    ui::Text label;
    engine::Object mark;
    bool forgetful = false;

    // The names have to match the scene text that MarkedRow builds: the ids `label` and `mark`,
    // and the property `forgetful`.
    SCENE_FIELDS(label, mark, forgetful)
};
REGISTER_COMPONENT(MarkedScoreRow);

// Has to equal the poolCount written in the scene text of SetUp, which is a literal and does not
// follow this constant.
constexpr int kPool = 5;

class PreloadScrollerTest : public support::GameTest {
protected:
    void SetUp() override
    {
        list = Instantiate(R"(import QtQuick; import Kit
            Item { ScrollView { Script.type: "NumberScroller"; width: 400; height: 300
                                readonly property int poolCount: 5
                                // Rows move only when the test moves them.
                                readonly property string direction: "NONE" } })")
                   .GetComponentInChildren<NumberScroller>();
    }

    /// What the shown rows draw, in their order on screen; -1 for a hidden row.
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        // The pool is walked in the order that the list keeps, which changes as rows are recycled,
        // so a position here is a place on screen and not a fixed object.
        for (const engine::Object& row : list->PoolItems()) {
            shown.push_back(row.ActiveSelf() ? row.GetComponent<NumberRow>()->shown : -1);
        }
        return shown;
    }

    static std::vector<int> Numbers(int from, int count)
    {
        // Numbers(10, 2) gives 10 and 11: the second argument is a count, not an end.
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
    // Three items leave two of the five rows spare, so there is nothing to scroll to and the call
    // reports that it did not move.
    EXPECT_FALSE(list->MoveNext());

    // A spare row takes the new item, so nothing is dropped: the fourth row turns from -1 to 3.
    list->PushNew(3);
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, -1));
    EXPECT_THAT(list->Items(), testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(PreloadScrollerTest, ALargerPoolGetsItsExtraRowsAtTheNextSpawn)
{
    list->Spawn(row, Numbers(0, 9));
    // Kept to compare the row itself, not its content: after the pool grows, the same object must
    // still stand first.
    const engine::Object first = list->PoolItems().front();
    // The new size alone is not checked here; the seven rows are expected after the Spawn that
    // follows.
    list->SetPoolCount(7);
    list->Spawn(row, Numbers(10, 9));
    EXPECT_THAT(Shown(), testing::ElementsAre(10, 11, 12, 13, 14, 15, 16));
    EXPECT_EQ(list->PoolItems().front(), first);
}

TEST_F(PreloadScrollerTest, FullPoolDropsTheOldestItemAndReusesItsRow)
{
    list->Spawn(row, Numbers(0, kPool));
    const engine::Object first = list->PoolItems().front();
    // With five items in five rows there is no spare row. Item 0 leaves the list, and its row
    // moves from the front of the pool to the back to draw item 5.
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
    // Eight items less five rows leave three steps, from a window on 0 to 4 to one on 3 to 7. The
    // fourth call must return false and move nothing.
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(list->MoveNext());
    EXPECT_FALSE(list->MoveNext());
    // The pool index is the position in the list of the first item shown, so it ends at 8 - 5 = 3.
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
    // The list is longer than its pool, so it keeps its length of eight rather than shrinking to
    // five: item 0 goes, item 8 comes, and the window jumps from the start to the last five.
    list->PushNew(8);
    EXPECT_THAT(list->Items(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(Shown(), testing::ElementsAre(4, 5, 6, 7, 8));
}

TEST_F(PreloadScrollerTest, SecondSpawnReusesThePoolFromTheFirstItem)
{
    list->Spawn(row, Numbers(0, 8));
    // Moves the window off the start, or the check below for a pool index of 0 would prove
    // nothing.
    list->MoveNext();
    const std::vector<engine::Object> pool = list->PoolItems();
    list->Spawn(row, Numbers(10, 2));
    EXPECT_EQ(list->PoolIndex(), 0);
    // Compared without order, as the move above has already turned the pool round. What counts is
    // that two rows draw, three are hidden and no row object is new.
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre(10, 11, -1, -1, -1));
    EXPECT_THAT(list->PoolItems(), testing::UnorderedElementsAreArray(pool));
}

/// A list of eight scores, "s0=0" to "s7=70", drawn by five rows of a 300-unit view.
class KeyedListTest : public support::GameTest {
protected:
    void SetUp() override
    {
        list = Instantiate(R"(import QtQuick; import Kit
            Item { ScrollView { Script.type: "ScoreScroller"; width: 400; height: 300
                                readonly property int poolCount: 5
                                // Rows move only when the test moves them.
                                readonly property string direction: "NONE" } })")
                   .GetComponentInChildren<ScoreScroller>();
        std::vector<Score> scores;
        for (int i = 0; i < 8; ++i)
            scores.push_back({"s" + std::to_string(i), 10 * i});
        list->Spawn(row, scores);
    }

    /// What the rows draw, in their order on screen; "-" for a hidden row.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const engine::Object& each : list->PoolItems()) {
            shown.push_back(each.ActiveSelf() ? each.GetComponent<ScoreRow>()->shown : "-");
        }
        return shown;
    }

    // The sign gives the direction. Results are ignored, so asking for more steps than the list
    // has simply stops at its end.
    void Scroll(int rows)
    {
        for (int step = 0; step < std::abs(rows); ++step)
            rows > 0 ? list->MoveNext() : list->MovePrev();
    }

    const engine::Template row = engine::Template::FromText(
        R"(import QtQuick; Item { Script.type: "ScoreRow"; width: 400; height: 100 })");
    engine::Ref<ScoreScroller> list;
};

TEST_F(KeyedListTest, AnUpdateRedrawsOnlyTheRowOfItsRecordAndLastsThroughScrolling)
{
    // Taken while s0 is on screen, so that the row can be followed after scrolling hands it to
    // another record.
    const engine::Object firstRow = list->RowOf(std::string("s0"));
    list->Update(std::string("s1"), [](Score& score) { score.points = 11; });
    EXPECT_THAT(Shown(), testing::ElementsAre("s0=0", "s1=11", "s2=20", "s3=30", "s4=40"));

    Scroll(3);
    // A record outside the window has no row, and the empty object returned converts to false.
    EXPECT_FALSE(list->RowOf(std::string("s0")));
    // The row that showed s0 shows s5 now, and must keep it.
    list->Update(std::string("s0"), [](Score& score) { score.points = 1; });
    EXPECT_EQ(firstRow.GetComponent<ScoreRow>()->shown, "s5=50");
    // Replace finds the record by the id inside the new value. The window stands on s3 to s7, so
    // s6 is redrawn at once.
    EXPECT_TRUE(list->Replace({"s6", 66}));
    EXPECT_THAT(Shown(), testing::ElementsAre("s3=30", "s4=40", "s5=50", "s6=66", "s7=70"));

    Scroll(-3);
    // The change made to s0 while it had no row was kept by the list, and is drawn now that a row
    // shows it again.
    EXPECT_THAT(Shown(), testing::ElementsAre("s0=1", "s1=11", "s2=20", "s3=30", "s4=40"));
    EXPECT_EQ(list->Find(std::string("s6"))->points, 66);
    // An unknown id must return false without running the change, so the callback fails the test
    // if it is called.
    EXPECT_FALSE(list->Update(std::string("gone"), [](Score&) { FAIL(); }));
}

TEST_F(KeyedListTest, ARowFindsTheListThatHoldsItAndARowOnItsOwnHasNone)
{
    const engine::Object pooled = list->RowOf(std::string("s2"));
    EXPECT_EQ(ScoreScroller::Holding(pooled).Get(), list.Get());
    // This row lies under the list's own object but did not come from its pool, so being a child
    // is not enough to count as held.
    EXPECT_FALSE(ScoreScroller::Holding(row.Instantiate(list->Self())));
    EXPECT_FALSE(ScoreScroller::Holding(row.Instantiate(Instantiate("import QtQuick; Item {}"))));
}

TEST_F(KeyedListTest, ARemovedRecordLeavesNoRowBehindAtEitherEndOfALongList)
{
    struct Case {
        int scrolled;
        std::string removed;
        std::vector<std::string> shown;
    };
    // Seven records are left for five rows, so the window can start at 2 at the latest. The first
    // two cases stay at 0, where s5 moves up to fill the gap left by s1, and losing s7 changes
    // nothing on screen.
    const std::vector<Case> cases = {
        {0, "s1", {"s0=0", "s2=20", "s3=30", "s4=40", "s5=50"}},
        {0, "s7", {"s0=0", "s1=10", "s2=20", "s3=30", "s4=40"}},
        // At the end the rows move back one record, so the view stays full.
        {3, "s5", {"s2=20", "s3=30", "s4=40", "s6=60", "s7=70"}},
        {3, "s3", {"s2=20", "s4=40", "s5=50", "s6=60", "s7=70"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.removed + " after " + std::to_string(each.scrolled));
        // Builds a fresh list of eight, so that one case's removal and scrolling do not carry into
        // the next.
        SetUp();
        Scroll(each.scrolled);
        EXPECT_TRUE(list->Remove(each.removed));
        EXPECT_THAT(Shown(), testing::ElementsAreArray(each.shown));
        EXPECT_EQ(list->Items().size(), 7);
        EXPECT_FALSE(list->Find(each.removed));
    }
}

TEST_F(KeyedListTest, AListThatShrinksBelowItsPoolShowsItsRecordsFromTheFirst)
{
    // The window starts at 3, on s3 to s7. Removing s7 and s6 forces it back to 2 and then 1, and
    // removing s0 leaves five records for five rows, so it has to start at 0. Without s4, four
    // records remain and the last row hides.
    Scroll(3);
    for (const char* id : {"s7", "s6", "s0", "s4"})
        list->Remove(std::string(id));
    EXPECT_THAT(Shown(), testing::ElementsAre("s1=10", "s2=20", "s3=30", "s5=50", "-"));
    EXPECT_EQ(list->PoolIndex(), 0);
}

engine::Template MarkedRow(bool forgetful)
{
    // Doubled braces come out of the formatting as single ones, and the bool is written as true or
    // false, which the scene text reads as such. The mark starts hidden, so a forgetful row looks
    // right until it has drawn a holder.
    return engine::Template::FromText(fmt::format(
        R"(import QtQuick; import Kit
        Item {{ Script.type: "MarkedScoreRow"; width: 400; height: 100
                property bool forgetful: {}
                Label {{ id: label }} Icon {{ id: mark; name: "trophy"; x: 300; visible: false }} }})",
        forgetful));
}

TEST_F(PreloadScrollerTest, ARowThatKeepsTheLookOfItsLastRecordIsCaught)
{
    const Score holder{"ann", 120};
    const Score other{"bob", 30};
    EXPECT_THAT(support::RecycledRowFaults(*this, MarkedRow(false), holder, other),
                testing::IsEmpty());
    // Both leftovers have to be reported, the gold label and the visible mark. Further findings
    // are allowed, since the two records differ in their text as well.
    EXPECT_THAT(
        support::RecycledRowFaults(*this, MarkedRow(true), holder, other),
        testing::IsSupersetOf({testing::HasSubstr("color"), testing::HasSubstr("visible")}));
}

TEST_F(PreloadScrollerTest, AShownRowThatDoesNotLookAsItsRecordIsCaughtOnTheStage)
{
    const auto scores = Instantiate(R"(import QtQuick; import Kit
        Item { ScrollView { Script.type: "ScoreScroller"; width: 400; height: 300
                            readonly property int poolCount: 5 } })")
                            .GetComponentInChildren<ScoreScroller>();
    // Each row draws its first record here, so even forgetful rows have nothing left over and no
    // fault is expected yet.
    scores->Spawn(MarkedRow(true), {{"ann", 120}, {"bob", 30}, {"cy", 40}});
    EXPECT_THAT(support::ShownRowFaults(*this), testing::IsEmpty());

    // A reply that reaches a row and not its list, and a record that its row draws only in part.
    scores->RowOf(std::string("bob")).GetComponent<MarkedScoreRow>()->Display({"bo", 30});
    // Falls from 120 points to 10, below the limit for gold. The forgetful row keeps its colour
    // and mark while the id stays right, hence two faults for the first row and none about its
    // text.
    scores->Update(std::string("ann"), [](Score& score) { score.points = 10; });
    EXPECT_THAT(support::ShownRowFaults(*this),
                testing::UnorderedElementsAre(testing::HasSubstr("row 1: 0/0 color"),
                                              testing::HasSubstr("row 1: 0/1 visible"),
                                              testing::HasSubstr("row 2: 0/0 text: bo | bob")));
}

TEST_F(PreloadScrollerTest, APoolTooSmallForItsViewGrowsToTheViewAndARowBeyondEachEnd)
{
    // Replaces the list from SetUp, whose pool of five would already be large enough. It goes into
    // the same member because Shown reads the rows from there.
    list = Instantiate(R"(import QtQuick; import Kit
        Item { ScrollView { Script.type: "NumberScroller"; width: 400; height: 300
                            readonly property int poolCount: 2 } })")
               .GetComponentInChildren<NumberScroller>();
    list->Spawn(row, Numbers(0, 9));
    // 300 units of view for rows of 100 and the list's spacing: 3 rows show, and one more at each
    // end.
    EXPECT_EQ(list->PoolCount(), 5);
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4));
}

/// A list read from the server, with what stands in its rows' place.
class LoadingListTest : public PreloadScrollerTest {
protected:
    void SetUp() override
    {
        // Has to run first, as it makes the list that the next line writes to.
        PreloadScrollerTest::SetUp();
        list->Self().Set("emptyText", std::string("Nothing here"));
    }

    bool ShowsEmpty() const { return list->Self().Get<bool>("showsEmpty"); }
    // Asks about the whole chain of parents, so a sign inside a hidden parent counts as not shown.
    bool Shows(const char* sign) const { return list->Self().Find(sign).ActiveInHierarchy(); }
    ui::LoadArea Area() const { return list->Area(); }
};

TEST_F(LoadingListTest, SaysThatItIsEmptyOnlyOnceAnAnswerSaysSo)
{
    EXPECT_TRUE(ShowsEmpty()) << "a list that no window drives keeps its empty text";

    Area().Loading();
    EXPECT_FALSE(ShowsEmpty());
    EXPECT_TRUE(Shows("loadingSign"));
    EXPECT_FALSE(Shows("loadFailedLine"));

    // An empty Spawn counts as an answer: it ends the wait and moves the state to Empty, which
    // brings up the empty text.
    list->Spawn(row, {});
    EXPECT_EQ(Area().State(), ui::LoadState::Empty);
    EXPECT_TRUE(ShowsEmpty());
    EXPECT_FALSE(Shows("loadingSign"));

    Area().Loading();
    list->Spawn(row, Numbers(0, 3));
    RunFrames();  // The rows are laid out before the frame is drawn.
    EXPECT_EQ(Area().State(), ui::LoadState::Shown);
    EXPECT_FALSE(ShowsEmpty());
    EXPECT_TRUE(list->PoolItems().front().ActiveInHierarchy());

    // The three items are still in the pool, yet a failed read hides them behind its own line.
    Area().Failed();
    EXPECT_FALSE(ShowsEmpty());
    EXPECT_TRUE(Shows("loadFailedLine"));
    EXPECT_FALSE(list->PoolItems().front().ActiveInHierarchy()) << "the rows are out of reach";
}

TEST_F(LoadingListTest, TheAnswerToAnOvertakenReadSetsNothing)
{
    base::RequestScope requests;
    const auto answer = [&](std::vector<int> items) { list->Spawn(row, std::move(items)); };
    // Starts two reads with the same answer. The second makes the first out of date, so calling
    // `first` must neither fill the list nor end the wait.
    const auto first = Area().Read(requests, answer);
    const auto second = Area().Read(requests, answer);

    // An empty answer is the telling one: if it got through, the empty text would appear.
    first(std::vector<int>{});
    EXPECT_TRUE(Area().IsWaiting()) << "the first tab's empty answer reached the second tab";
    EXPECT_FALSE(ShowsEmpty());
    second(Numbers(0, 2));
    EXPECT_EQ(Area().State(), ui::LoadState::Shown);

    const auto closed = Area().Read(requests, answer);
    // Dropping the scope cuts off the read still on its way. Its answer is then ignored, and the
    // area goes on waiting.
    requests.Drop();
    closed(std::vector<int>{});
    EXPECT_TRUE(Area().IsWaiting());
}

}  // namespace
}  // namespace vorn
