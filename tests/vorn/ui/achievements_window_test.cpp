/*
 * Drives the achievements window and its badge against the game's own server, then checks the rows
 * that are drawn and the requests that were sent. The tests change progress through the module or
 * by tapping a row, let the replies arrive with Settle, and read the result back through Listed,
 * Drawn and LastTableAsked. HoldNext keeps a reply back until ReleaseReplies, which is how late
 * and overtaken answers are produced. The window is reused when it reopens, so a handle from the
 * first Open stays valid for later checks.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/progression/achievements/achievements_module.h"
#include "vorn/ui/achievements/achievements_window.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Each scene name under the prefix gets the same empty item, so SetUp can load a scene that has no
// file of its own.
const engine::TemplateProvider scenes("AchievementScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// The achievements window over the game's own server, with ann signed in.
class AchievementsWindows : public support::BackendTest {
protected:
    void SetUp() override { LoadScene("AchievementScenes/Plain"); }

    engine::Object Open()
    {
        const engine::Object window = UIView::ShowWindow(templates.AchievementsWindow);
        Settle();
        return window;
    }

    /// The ids of the achievements that the list shows, in its order.
    std::vector<std::string> Listed(const engine::Object& window) const
    {
        std::vector<std::string> ids;
        // Only active rows are counted, so a row object that is switched off adds no id to the
        // result.
        for (const auto& row : window.GetComponentsInChildren<AchievementUI>()) {
            if (row->Self().ActiveSelf()) ids.push_back(row->GetTask().ID);
        }
        return ids;
    }

    /// "-" while the badge's background is hidden, else its number.
    static std::string Drawn(const engine::Object& badge)
    {
        // The background object carries the number as its own text, so one lookup answers both
        // whether the badge shows and what it reads.
        const engine::Object back = badge.Find("back");
        return back.ActiveSelf() ? back.As<ui::Text>().GetText() : "-";
    }

    std::string LastTableAsked() const
    {
        // With no request sent yet this gives empty text, so a HasSubstr check fails with a
        // message instead of calling back() on an empty list.
        const auto sent = link->Sent("GetProfileAchievements");
        return sent.empty() ? "" : sent.back();
    }

    const AchievementsTemplates& templates = VornScriptable::Get<AchievementsTemplates>();
    IAchievements& achievements = VornModule::Get<VornAchievementsModule>();
    // Member initializers run before SetUp, so ann is already signed in when the scene loads.
    const std::string ann = SignInAs("ann");
};

TEST_F(AchievementsWindows, ItReopensOnTheTabThatWasActiveLast)
{
    const engine::Object window = Open();
    EXPECT_THAT(LastTableAsked(), HasSubstr(R"("State":"ALL")"));
    EXPECT_THAT(Listed(window), SizeIs(8));
    EXPECT_EQ(Listed(window).front(), "races_won");

    // 50 points complete nitro_used, which makes it the one row that the completed tab can list.
    SUCCEEDS(achievements.UpdateAchievementPoint("nitro_used", 50, done));
    // The hold has to come before the tap, because the tap is what sends the request.
    link->HoldNext("GetProfileAchievements");
    Tap("Completed");
    Settle();
    EXPECT_THAT(Listed(window), IsEmpty()) << "the rows go before the new table comes";
    ReleaseReplies();
    Settle();
    EXPECT_THAT(Listed(window), ElementsAre("nitro_used"));

    TapKey("Escape");
    RunFrames();
    EXPECT_FALSE(window.ActiveSelf());
    // The returned handle is dropped: the checks below read the first one, which shows the same
    // window again.
    Open();
    EXPECT_THAT(LastTableAsked(), HasSubstr(R"("State":"COMPLETED")"));
    EXPECT_THAT(Listed(window), ElementsAre("nitro_used"));
}

TEST_F(AchievementsWindows, APointThatCompletesARowRedrawsItAndEveryBadgeAsksAgain)
{
    const engine::Object holder = Instantiate(R"(import QtQuick; import vorn.badges
        Item { CountBadge { Script.type: "AchievementsBadge" } })");
    Settle();
    const engine::Object badge = holder.Children().front();
    // Nothing waits to be collected yet, and a count of zero is drawn as a hidden background.
    EXPECT_EQ(Drawn(badge), "-");

    // 49 of 50 leaves the row one point short, so the single tap on addPointBt below completes it.
    SUCCEEDS(achievements.AddAchievementPoint("nitro_used", 49, done));
    const engine::Object window = Open();
    const engine::Object row = window.Find("nitro_used");
    EXPECT_EQ(row.Find("stepsLabel").As<ui::Text>().GetText(), "49/50");
    Tap("nitro_used > addPointBt");
    Settle();
    EXPECT_EQ(row.Find("notifyLabel").As<ui::Text>().GetText(), "Achievement completed!");
    EXPECT_TRUE(row.Find("rewardBt").ActiveSelf());
    EXPECT_FALSE(row.Find("addPointBt").ActiveSelf());
    // The badge stands outside the window and the test never touches it, so the change from "-" to
    // "1" shows that it read the count again after the row's answer.
    EXPECT_EQ(Drawn(badge), "1");

    Tap("nitro_used > rewardBt");
    Settle();
    EXPECT_TRUE(row.Find("completeBtn").ActiveSelf());
    EXPECT_EQ(Drawn(badge), "-");

    Tap("nitro_used > resetAchievement");
    Settle();
    EXPECT_EQ(row.Find("stepsLabel").As<ui::Text>().GetText(), "0/50");
    EXPECT_TRUE(row.Find("addPointBt").ActiveSelf());
}

TEST_F(AchievementsWindows, OnlyTheTabChosenLastIsDrawnAndNothingOnceClosed)
{
    // A completed nitro_used tells the two tables apart: the COMPLETED one lists it and the ACTIVE
    // one does not.
    SUCCEEDS(achievements.UpdateAchievementPoint("nitro_used", 50, done));
    const engine::Object window = Open();
    // The completed tab's table is overtaken by the open ones'.
    link->HoldNext("GetProfileAchievements");
    Tap("Completed");
    Tap("In progress");
    Settle();
    // The COMPLETED table arrives only here, after the ACTIVE one has been drawn, and must be
    // dropped because its tab is no longer chosen.
    ReleaseReplies();
    Settle();
    EXPECT_THAT(LastTableAsked(), HasSubstr(R"("State":"ACTIVE")"));
    EXPECT_THAT(Listed(window), Contains("races_won"));
    EXPECT_THAT(Listed(window), Not(Contains("nitro_used")));

    link->HoldNext("GetProfileAchievements");
    Tap("Completed");
    // The window closes while its table is still on the way, so the late reply must not put rows
    // into it.
    TapKey("Escape");
    ReleaseReplies();
    Settle();
    EXPECT_THAT(Listed(window), IsEmpty());
}

TEST_F(AchievementsWindows, ARowsAnswerIsKeptByTheListAndARecycledRowLooksNew)
{
    SUCCEEDS(achievements.AddAchievementPoint("nitro_used", 49, done));
    const engine::Object window = Open();
    const auto& list = *window.Find("list").GetComponent<AchievementScroller>();
    // Reads the list's own record and not the row on screen. It returns a copy, so each call sees
    // the list as it is at that moment, and the id must be in the list because the find result is
    // dereferenced unchecked.
    const auto kept = [&](const std::string& id) {
        return *std::ranges::find(list.Items(), id, &VornTask::ID);
    };
    Tap("nitro_used > addPointBt");
    Settle();
    EXPECT_TRUE(kept("nitro_used").IsComplete()) << "the list must keep the server's copy";
    EXPECT_EQ(kept("nitro_used").CurrentStep(), 50);

    // The completed record is paired with three others in both directions, since a part left over
    // from one record may show only when the order is swapped.
    const auto row = engine::Template::Load(templates.AchievementsSlot);
    for (const char* other : {"online_win", "races_won", "cars_bought"}) {
        EXPECT_THAT(support::RecycledRowFaults(*this, row, kept("nitro_used"), kept(other)),
                    IsEmpty())
            << other;
        EXPECT_THAT(support::RecycledRowFaults(*this, row, kept(other), kept("nitro_used")),
                    IsEmpty())
            << other;
    }
}

TEST_F(AchievementsWindows, TheBadgeShowsTheCountReadLast)
{
    const engine::Object holder = Instantiate(R"(import QtQuick; import vorn.badges
        Item { CountBadge { Script.type: "AchievementsBadge" } })");
    Settle();
    SUCCEEDS(achievements.AddAchievementPoint("nitro_used", 49, done));
    // The count after the completion comes after the one after the reward.
    link->HoldNext("GetAchievementsBadge");
    // This point completes the achievement, and the badge read that follows it is the held one,
    // with a count of 1. The reward below brings the next read to 0. On release the older 1
    // arrives last, and the badge must stay hidden.
    SUCCEEDS(achievements.AddAchievementPoint("nitro_used", 1, done));
    SUCCEEDS(achievements.PickupAchievementReward("nitro_used", done));
    ReleaseReplies();
    Settle();
    EXPECT_EQ(Drawn(holder.Children().front()), "-");
}

TEST_F(AchievementsWindows, ARefusedCallShowsTheServersErrorAndAFailedResetShowsNothing)
{
    const engine::Object window = Open();
    const engine::Object row = window.Find("online_win");
    EXPECT_THAT(row.Find("notifyLabel").As<ui::Text>().GetText(), HasSubstr("level 3"));

    // Invoke calls the row's method by name, so the call goes out whether or not a reward button
    // is on offer.
    window.Find("cars_bought").Invoke("GetRewards");
    Settle();
    EXPECT_TRUE(Shows("Error"));
    // The popup is closed so that the next check for "Error" speaks only of the failed reset.
    UIView::HideWindow(VornScriptable::Get<PopupTemplates>().SimplePopup);

    link->FailNext("ResetAchievement");
    window.Find("races_won").Invoke("ResetAchievement");
    Settle();
    EXPECT_FALSE(Shows("Error"));

    TapKey("Escape");
    link->FailNext("GetProfileAchievements");
    Open();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_FALSE(window.ActiveSelf()) << "a table that cannot be read closes the window";
}

}  // namespace
}  // namespace vorn
