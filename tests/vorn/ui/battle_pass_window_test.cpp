/*
 * Plays through the battle pass frames and window on the game's own server, from earning points to
 * collecting rewards, buying tickets and working on tasks. Open shows the window, loads a pass and
 * waits for the reply; Shown, Sections and ItemsOf then read the visible components, the tabs and
 * the list records. Many tests hold a reply, change the pass, row or window meanwhile, and release
 * it to see that an old answer changes nothing it should not. Loads counts the full reads of a
 * pass, so comparing it before and after an action tells whether the window reloaded.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/progression/battle_pass/battle_pass_module.h"
#include "vorn/ui/battle_pass/battle_pass_frames.h"
#include "vorn/ui/battle_pass/battle_pass_window.h"
#include "vorn/ui/battle_pass/level_tree.h"
#include "vorn/ui/battle_pass/pass_tabs.h"
#include "vorn/ui/widgets/purchase_button.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two passes differ in what they offer. This one has levels, a bank, tasks and tickets, and a
// daily limit that keeps later levels shut; drag_week has only levels and tickets, and no limit.
constexpr char kNight[] = "night_circuit";
constexpr char kDrags[] = "drag_week";

const engine::TemplateProvider scenes("PassScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

std::string TextOf(const engine::Object& object, std::string_view part)
{
    return object.Find(part).As<ui::Text>().GetText();
}

/// The battle pass window and its frames over the game's own server, with ann signed in.
class BattlePassWindowTest : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("PassScenes/Plain");
        SignInAs("ann");
    }

    engine::Ref<BattlePassWindow> Open(const std::string& id)
    {
        // Showing and loading are separate steps, so the window is up before its pass is known.
        // When a test holds the reply, Open returns a window that offers no tabs and draws no
        // section.
        const auto window = UIView::ShowWindow<BattlePassWindow>(templates.BattlePassWindow);
        window->Load(id);
        Settle();
        return window;
    }

    /// The shown components of a kind inside the window, in their order.
    template <class T>
    std::vector<engine::Ref<T>> Shown(const engine::Ref<BattlePassWindow>& window) const
    {
        std::vector<engine::Ref<T>> shown;
        for (const auto& item : window->Self().GetComponentsInChildren<T>()) {
            // ActiveInHierarchy takes the parents into account, so components in a section whose
            // tab is not chosen are left out.
            if (item->Self().ActiveInHierarchy()) shown.push_back(item);
        }
        return shown;
    }

    /// The tabs on offer and the section drawn, as "LEVELS BANK | TASKS".
    std::string Sections(const engine::Ref<BattlePassWindow>& window) const
    {
        std::string tabs;
        for (const auto& tab : Shown<BattlePassTab>(window))
            tabs += std::string(base::EnumName(tab->TabType())) + " ";
        // The names are joined with no separator, so two sections drawn at once would read
        // "levelsbank" and fail the comparison. With no section drawn, the text ends after the
        // bar.
        std::string drawn;
        for (const char* part : {"levels", "bank", "tasks", "tickets"}) {
            if (window->Self().Find(part).ActiveSelf()) drawn += part;
        }
        return tabs + "| " + drawn;
    }

    /// The records of the list in one section of the window.
    template <class List>
    static auto ItemsOf(const engine::Ref<BattlePassWindow>& window, std::string_view section)
    {
        // The auto return type makes this a copy of the records, which a later redraw of the
        // window can't change. It also works for a section that is not the one drawn.
        return window->Self().Find(section).GetComponentInChildren<List>()->Items();
    }

    std::size_t Loads() const { return link->Sent("GetBattlePassFullInformation").size(); }

    IBattlePass& battlePass = VornModule::Get<VornBattlePassModule>();
    const BattlePassTemplates& templates = VornScriptable::Get<BattlePassTemplates>();
};

TEST_F(BattlePassWindowTest, FramesStandInReverseOrderAndFollowThePassEvents)
{
    const engine::Object loader = Instantiate(R"(import QtQuick; import vorn.battle_pass
        Item { BattlePassFrames {} })");
    Settle();
    const auto frames = loader.GetComponentsInChildren<BattlePassFrame>();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->BattlePassID(), kDrags);
    EXPECT_EQ(TextOf(frames[1]->Self(), "title"), "Night Circuit");
    EXPECT_EQ(TextOf(frames[1]->Self(), "currentExp"), "0/100");
    EXPECT_THAT(TextOf(frames[1]->Self(), "time"), testing::StartsWith("End in 20 Days "));
    EXPECT_FALSE(frames[1]->Self().Find("lockBlock").ActiveSelf());
    const engine::Object badge = frames[1]->Self().Find("rewardBadge").Find("back");
    // The badge already counts one reward at zero experience, and reaching level 1 below adds the
    // second.
    EXPECT_EQ(badge.As<ui::Text>().GetText(), "1");

    // At 100 points a level, 130 points give level 1 with 30 left over, hence "30/100".
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 130, done));
    Settle();
    EXPECT_EQ(TextOf(frames[1]->Self(), "currentLevel"), "1");
    EXPECT_EQ(TextOf(frames[1]->Self(), "currentExp"), "30/100");
    EXPECT_EQ(badge.As<ui::Text>().GetText(), "2");

    Tap("Drag Week");
    // The tap on the frame opens the window, so the test has to look up the instance instead of
    // creating it.
    const auto window = UIView::GetInstance<BattlePassWindow>(templates.BattlePassWindow);
    ASSERT_TRUE(window);
    Settle();
    EXPECT_EQ(window->BattlePassID(), kDrags);
}

TEST_F(BattlePassWindowTest, FramesDrawTheStatesReadLast)
{
    const engine::Object loader = Instantiate(R"(import QtQuick; import vorn.battle_pass
        Item { BattlePassFrames {} })");
    Settle();
    const auto frames = loader.GetComponentsInChildren<BattlePassFrame>();
    ASSERT_EQ(frames.size(), 2u);
    link->HoldNext("GetPlayerBattlePassStates");
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 130, done));
    // The held reply belongs to the read after the first 130 points. This grant makes 140, and its
    // own read draws 40/100 before the older reply is released, which must not bring 30/100 back.
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 10, done));
    ReleaseReplies();
    Settle();
    EXPECT_EQ(TextOf(frames[1]->Self(), "currentExp"), "40/100");
}

TEST_F(BattlePassWindowTest, APassOffersOnlyTheSectionsItHasAndNothingShowsBeforeItLoads)
{
    const auto night = Open(kNight);
    EXPECT_EQ(Sections(night), "LEVELS BANK TASKS TICKETS | levels");
    night->CloseWindow();

    link->HoldNext("GetBattlePassFullInformation");
    const auto drags = Open(kDrags);
    // The tab is chosen before the pass has loaded. Nothing may be drawn yet, but the choice has
    // to be remembered and applied when the reply comes.
    drags->Self().Find("ticketsTab").As<ui::Toggle>().SetOn(true);
    EXPECT_EQ(Sections(drags), "| ");
    ReleaseReplies();
    Settle();
    EXPECT_EQ(Sections(drags), "LEVELS TICKETS | tickets");
    Tap("Levels");
    EXPECT_EQ(Sections(drags), "LEVELS TICKETS | levels");
    // A pass without a daily limit counts nothing down.
    const auto rows = Shown<BattlePassLevelSlot>(drags);
    EXPECT_EQ(rows.size(), 8u);
    EXPECT_TRUE(std::ranges::none_of(rows, [](const auto& row) { return row->IsTimerSlot(); }));

    // A window opened again starts on its first tab.
    drags->CloseWindow();
    // The result is not needed, as night still refers to the window that is shown again.
    Open(kNight);
    EXPECT_EQ(Sections(night), "LEVELS BANK TASKS TICKETS | levels");
}

TEST_F(BattlePassWindowTest, TheLevelRowMovesToThePlayerAndCollectsARewardAtOnce)
{
    // 520 points at 100 a level reach level 5, with 20 towards the next.
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 520, done));
    const auto window = Open(kNight);
    RunFrames(2);
    const auto& scroller = *window->Self().Find("list").GetComponent<BattlePassScroller>();
    // The levels run from 0 to 24, so level 5 stands at 5/24 of the way, about 0.208.
    EXPECT_NEAR(scroller.Scroll().GetPosition(), 5.0f / 24, 0.01f);

    const auto rows = Shown<BattlePassLevelSlot>(window);
    ASSERT_FALSE(rows.empty());
    const engine::Object first = rows[0]->Self();
    EXPECT_EQ(TextOf(first, "levelLabel"), "0");
    // Level 0 is already passed, so its bar is full and it has no remaining experience to show.
    EXPECT_FLOAT_EQ(first.Find("expSlider").As<ui::Slider>().GetValue(), 100);
    EXPECT_FALSE(first.Find("expToNextLevel").ActiveSelf());

    // The daily limit keeps the later levels shut, and only the first shut one counts down.
    std::vector<int> timers;
    // Stays at -1 while no shut level is found. Rows come in level order, so the first match is
    // the lowest shut level.
    int firstShut = -1;
    for (const auto& row : rows) {
        if (row->IsTimerSlot()) timers.push_back(row->LevelInfo().LevelIndex);
        if (firstShut < 0 && row->LevelInfo().IsRewardLockedByTimer())
            firstShut = row->LevelInfo().LevelIndex;
    }
    // Rules out both "none found" and level 0, and keeps the index below from being negative.
    ASSERT_GT(firstShut, 0);
    EXPECT_THAT(timers, ElementsAre(firstShut));
    // The first row shows level 0, so a level's number is also its place in rows.
    EXPECT_THAT(TextOf(rows[firstShut]->Self(), "timeLablel"),
                testing::StartsWith("Available in "));

    // Levels 0 to 5 are reached, and the limit opens the first ones.
    const auto collectable = [&] {
        std::vector<int> levels;
        for (const auto& row : rows) {
            if (row->Self().Find("collectDefaultButton").ActiveSelf())
                levels.push_back(row->LevelInfo().LevelIndex);
        }
        return levels;
    };
    const std::vector<int> before = collectable();
    ASSERT_FALSE(before.empty());
    const std::size_t loads = Loads();
    Tap("collectDefaultButton");
    Settle();
    const std::vector<int> after = collectable();
    ASSERT_EQ(after.size() + 1, before.size());
    // The test does not say which level the tap lands on, so it compares the two lists: with {0,
    // 1} before and {1} after, level 0 was taken.
    const auto taken = std::ranges::find_if(rows, [&](const auto& row) {
        const int level = row->LevelInfo().LevelIndex;
        return std::ranges::count(before, level) && !std::ranges::count(after, level);
    });
    ASSERT_NE(taken, rows.end());
    const auto icon =
        (*taken)->Self().Find("defaultRewardDrawer").GetComponentInChildren<BattlePassRewardIcon>();
    EXPECT_TRUE(icon->Self().Find("rewardedObject").ActiveSelf());
    // The reward mark appeared without another full read of the pass, so the window drew it from
    // the answer to the collection.
    EXPECT_EQ(Loads(), loads);
}

TEST_F(BattlePassWindowTest, ACollectedRewardStaysCollectedAndALateOneLandsOnItsOwnLevel)
{
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 520, done));
    const auto window = Open(kNight);
    RunFrames(2);
    auto& list = *window->Self().Find("list").GetComponent<BattlePassScroller>();
    // If every level had a row of its own, no row would be recycled and the scrolling below would
    // test nothing.
    ASSERT_TRUE(list.NeedToExtend()) << "the levels must outnumber the rows";
    // Finds the pooled row that shows a level at present. The result is empty when the level is
    // scrolled out, and the callers use it unchecked, so they must scroll to the level first.
    const auto rowOf = [&](int level) -> engine::Ref<BattlePassLevelSlot> {
        for (const engine::Object& row : list.PoolItems()) {
            const auto slot = row.GetComponent<BattlePassLevelSlot>();
            if (row.ActiveSelf() && slot->LevelInfo().LevelIndex == level) return slot;
        }
        return {};
    };
    const auto offered = [&](int level) {
        return rowOf(level)->Self().Find("collectDefaultButton").ActiveSelf();
    };
    // Looks at the list's record, while offered looks at the drawn row. Checking both tells a
    // record that was not updated from a row that was not redrawn.
    const auto collected = [&](int level) {
        return list.Items()[level].IsRewardCollected(BattlePassRewardType::DEFAULT);
    };
    // Drawn to one end of the pass, as far as the rows recycle.
    const auto scrollTo = [&](float end) {
        // Setting the position once may not reach the end, since the pool moves on as rows
        // recycle. The step is repeated until a frame leaves the pool index unchanged, and the cap
        // of 100 stops the loop if that never happens.
        for (int step = 0; step < 100; ++step) {
            const int before = list.PoolIndex();
            list.Scroll().SetPosition(end);
            RunFrames();
            if (list.PoolIndex() == before) return;
        }
    };
    const auto scrollAwayAndBack = [&] {
        scrollTo(1);
        scrollTo(0);
    };
    ASSERT_TRUE(offered(0));
    ASSERT_TRUE(offered(1));

    // Level 1 taken, then the row scrolled out and back.
    rowOf(1)->GrantDefaultReward();
    Settle();
    scrollAwayAndBack();
    EXPECT_TRUE(collected(1));
    EXPECT_FALSE(offered(1));

    // Level 0's answer comes once its row shows a level far down the pass.
    const engine::Ref<BattlePassLevelSlot> first = rowOf(0);
    link->HoldNext("GetRewardFromBattlePassInstance");
    first->GrantDefaultReward();
    Settle();
    scrollTo(1);
    const int shownLater = first->LevelInfo().LevelIndex;
    // Level 5 is the highest one reached with 520 points, so a level past it has no collected
    // reward of its own that could confuse the checks below.
    ASSERT_GT(shownLater, 5);
    ReleaseReplies();
    Settle();
    // The answer belongs to the level it was asked for, not to the row that asked. The row now
    // shows another level, so neither that row nor that level's record may be marked.
    EXPECT_FALSE(first->LevelInfo().IsRewardCollected(BattlePassRewardType::DEFAULT));
    EXPECT_FALSE(collected(shownLater));
    // Scrolling back draws level 0 from the list's record again, which shows that the late answer
    // was stored there.
    scrollTo(0);
    EXPECT_TRUE(collected(0));
    EXPECT_FALSE(offered(0));
    EXPECT_TRUE(rowOf(0)->LevelInfo().IsRewardCollected(BattlePassRewardType::DEFAULT));
}

TEST_F(BattlePassWindowTest, EveryPooledRowOfThePassLooksNewWhenItShowsAnotherRecord)
{
    SUCCEEDS(battlePass.AddExpirienceToInstance(kNight, 520, done));
    const auto window = Open(kNight);
    const auto levels = ItemsOf<BattlePassScroller>(window, "levels");
    const auto level = engine::Template::Load(templates.LevelDrawer);
    // Taken, collectable, current, locked and the last level, each after each.
    for (const int a : {0, 3, 5, 9, 24}) {
        for (const int b : {0, 3, 5, 9, 24}) {
            // A record drawn after itself would hide leftovers, so equal pairs are skipped and the
            // five levels give 20 ordered pairs.
            if (a == b) continue;
            EXPECT_THAT(support::RecycledRowFaults(*this, level, levels[a], levels[b]), IsEmpty())
                << a << " then " << b;
        }
    }

    const auto bank = ItemsOf<BattlePassBankScroller>(window, "bank");
    ASSERT_GE(bank.size(), 2u);
    const auto bankSlot = engine::Template::Load(templates.BankSlot);
    EXPECT_THAT(support::RecycledRowFaults(*this, bankSlot, bank.front(), bank.back()), IsEmpty());
    EXPECT_THAT(support::RecycledRowFaults(*this, bankSlot, bank.back(), bank.front()), IsEmpty());

    // Buying this ticket first makes the records differ: the bought one can't be bought again,
    // while the next one still can.
    Tap("Tickets");
    Tap("800");
    Settle();
    Tap("OK");
    const auto tickets = ItemsOf<TicketScroller>(window, "tickets");
    ASSERT_GE(tickets.size(), 2u);
    const auto ticketSlot = engine::Template::Load(templates.TicketSlot);
    EXPECT_THAT(support::RecycledRowFaults(*this, ticketSlot, tickets[0], tickets[1]), IsEmpty());
    EXPECT_THAT(support::RecycledRowFaults(*this, ticketSlot, tickets[1], tickets[0]), IsEmpty());
}

TEST_F(BattlePassWindowTest, OnlyThePassAskedForLastIsDrawnAndNoneOnceClosed)
{
    // Open is not used here, because the second Load must go out while the reply to the first is
    // held.
    const auto window = UIView::ShowWindow<BattlePassWindow>(templates.BattlePassWindow);
    link->HoldNext("GetBattlePassFullInformation");
    window->Load(kNight);
    Settle();
    window->Load(kDrags);
    Settle();
    // The Night Circuit reply arrives after Drag Week has been drawn and must be ignored.
    ReleaseReplies();
    Settle();
    EXPECT_EQ(Sections(window), "LEVELS TICKETS | levels");
    EXPECT_EQ(window->Self().Find("levels").Get<std::string>("passName"), "Drag Week");

    // A purchase that is answered after the window closed shows nothing.
    window->Load(kNight);
    Settle();
    Tap("Tickets");
    // Counted before the purchase, so that a reload caused by its late answer would show up as a
    // higher number.
    const std::size_t loads = Loads();
    link->HoldNext("PostTicketPurchaseProccess");
    Tap("800");
    Settle();
    window->CloseWindow();
    ReleaseReplies();
    Settle();
    EXPECT_FALSE(Shows(BattlePassTicketsDrawer::SuccessTitle));
    EXPECT_EQ(Loads(), loads);
}

TEST_F(BattlePassWindowTest, ALevelIsAsWideAsItsLargestRewardAndTheLastHasNoBar)
{
    const auto window = Open(kNight);
    const auto rows = Shown<BattlePassLevelSlot>(window);
    for (const auto& row : rows) {
        const BattlePassLevelInfo& level = row->LevelInfo();
        // A level may lack a premium reward, which then counts as no positions; the default reward
        // has to be present.
        const int positions =
            std::max(level.GetReward(BattlePassRewardType::DEFAULT)->GetPositionCount(),
                     level.GetReward(BattlePassRewardType::PREMIUM)
                         ? level.GetReward(BattlePassRewardType::PREMIUM)->GetPositionCount()
                         : 0);
        // Each position takes 92 units and no row is narrower than 200. Two positions would need
        // 184 and get 200, while three get 276.
        EXPECT_FLOAT_EQ(row->Self().Get<float>("width"), std::max(200.0f, 92.0f * positions))
            << level.LevelIndex;
    }

    // LevelInfo is copied and only the copy is marked as last, so the look of the last level can
    // be checked without scrolling there.
    BattlePassLevelInfo last = rows[0]->LevelInfo();
    last.IsLast = true;
    rows[0]->Display(last);
    EXPECT_FALSE(rows[0]->Self().Find("expSlider").ActiveSelf());
}

TEST_F(BattlePassWindowTest, TasksNeedTheirTicketAndAPointRedrawsTheRow)
{
    const auto window = Open(kNight);
    Tap("Tasks");
    Settle();
    EXPECT_TRUE(Shows(BattlePassTaskDrawer::NotAvailableText));
    // The missing ticket is explained inside the section itself and does not raise a popup.
    EXPECT_FALSE(UIView::GetInstance(VornScriptable::Get<PopupTemplates>().SimplePopup));

    Tap("Tickets");
    Tap("800");
    Settle();
    EXPECT_TRUE(Shows(BattlePassTicketsDrawer::SuccessTitle));
    Tap("OK");
    EXPECT_FALSE(Shows(BattlePassTicketsDrawer::SuccessTitle));
    const auto tickets = Shown<PurchaseButton>(window);
    ASSERT_EQ(tickets.size(), 3u);
    std::vector<bool> buyable;
    for (const auto& button : tickets)
        buyable.push_back(button->Self().As<ui::Button>().IsInteractable());
    // The ticket just bought is closed for a second purchase, and the other two stay open.
    EXPECT_THAT(buyable, ElementsAre(false, true, true));

    Tap("Tasks");
    Settle();
    EXPECT_FALSE(Shows(BattlePassTaskDrawer::NotAvailableText));
    EXPECT_THAT(TextOf(window->Self().Find("tasks"), "resetDateLabel"),
                testing::StartsWith("End in "));
    const auto rows = Shown<BattlePassTaskUI>(window);
    ASSERT_EQ(rows.size(), 3u);
    const engine::Ref<BattlePassTaskUI> row = rows[0];
    const int before = row->GetTask().CurrentStep();
    // Counted first, so that the check below finds exactly one request for the tap.
    const std::size_t added = link->Sent("AddBattlePassTasksPoints").size();
    Tap("addPointBt");
    Settle();
    EXPECT_EQ(link->Sent("AddBattlePassTasksPoints").size(), added + 1);
    EXPECT_THAT(link->Sent("AddBattlePassTasksPoints").back(), testing::HasSubstr("\"Points\":1"));
    EXPECT_EQ(row->GetTask().CurrentStep(), before + 1);
}

TEST_F(BattlePassWindowTest, TheTasksCountdownRunsOnAfterAVisitToAnotherTab)
{
    const auto window = Open(kNight);
    Tap("Tickets");
    Tap("800");
    Settle();
    Tap("OK");
    const auto countdown = [&] { return TextOf(window->Self().Find("tasks"), "resetDateLabel"); };
    Tap("Tasks");
    Settle();
    // Leaving the tab hides the tasks section, and coming back must start its countdown again.
    Tap("Levels");
    Tap("Tasks");
    Settle();
    RunFrames();
    // Read after a frame has run on the visible tab, so that the change over the next two seconds
    // comes from the running countdown and not from the first drawing.
    const std::string back = countdown();
    RunSeconds(2);
    EXPECT_THAT(countdown(), testing::StartsWith("End in "));
    EXPECT_NE(countdown(), back);
    EXPECT_EQ(Shown<BattlePassTaskUI>(window).size(), 3u);
}

TEST_F(BattlePassWindowTest, AFailedPurchaseShowsTheErrorAndDoesNotReload)
{
    const auto window = Open(kNight);
    Tap("Tickets");
    // Taken after the pass has loaded, so that any increase would have to come from the refused
    // purchase.
    const std::size_t loads = Loads();
    Tap("60");  // Premium costs more gems than ann has.
    Settle();
    EXPECT_EQ(Loads(), loads);
    EXPECT_TRUE(Shows("You cannot afford this"));
    EXPECT_FALSE(Shows(BattlePassTicketsDrawer::SuccessTitle));
}

}  // namespace
}  // namespace vorn
