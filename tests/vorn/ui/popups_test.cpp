/*
 * Exercises the popups that PopupViewer shows: messages, errors, questions, text and role choices,
 * items, loading and rewards. The Popups fixture passes callbacks that write their names into
 * steps, so a test sees which actions ran and in which order. Much of the checking concerns reuse:
 * a window shown again keeps its object, so text, actions, flags and icons from the last use must
 * not linger. RewardPopupTest runs against the backend fixture instead, because it needs the item
 * catalog.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "support/backend_fixture.h"
#include "support/game_test.h"
#include "support/screen_reader.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/common/error.h"
#include "vorn/core/records/rewards/reward.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/reward_drawer.h"
#include "vorn/ui/widgets/simple_icon.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers paths under this prefix with an empty Item, so the popups appear over a scene with no
// content of its own.
const engine::TemplateProvider scenes("PopupScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

engine::Object Window(const TemplatePath& path)
{
    return UIView::GetInstance(path);
}

bool IsShown(const TemplatePath& path)
{
    // The handle is tested first, so a popup that has no instance counts as not shown.
    return Window(path) && Window(path).ActiveSelf();
}

class Popups : public support::GameTest {
protected:
    void SetUp() override
    {
        LoadScene("PopupScenes/Plain");
        RunFrames();
    }

    /// A callback that notes its name among the steps.
    base::Callback<> Note(std::string step)
    {
        // The name is captured by value because the callback runs after Note has returned; the
        // list it writes to belongs to the fixture.
        return [this, step] { steps.push_back(step); };
    }

    const PopupTemplates& templates = VornScriptable::Get<PopupTemplates>();
    PopupViewer popups;
    std::vector<std::string> steps;
};

TEST_F(Popups, ASecondMessageTakesOverTheFirstAndOkRunsOnlyItsAction)
{
    popups.ShowSimplePopup({"Clan left", "You are no longer a member.", Note("first")});
    RunFrames();
    EXPECT_TRUE(Shows("Clan left"));

    popups.ShowSimplePopup({"Saved", "Your name is now Vex.", Note("second")});
    RunFrames();
    EXPECT_FALSE(Shows("Clan left"));
    EXPECT_TRUE(Shows("Your name is now Vex."));
    // One child under the root means the second message took over the same window instead of being
    // stacked on the first.
    EXPECT_THAT(UIView::RootCanvas().Children(), testing::SizeIs(1));

    Tap("OK");
    EXPECT_THAT(steps, ElementsAre("second"));
    EXPECT_FALSE(IsShown(templates.SimplePopup));
}

TEST_F(Popups, AnActionMayShowTheSamePopupAgain)
{
    // The action shows the popup again from inside its own OK. The old message has to be closed
    // before the action runs, or the closing would take "Step two" away with it.
    popups.ShowSimplePopup({"Step one", "", [&] { popups.ShowSimplePopup({"Step two", ""}); }});
    RunFrames();
    Tap("OK");
    RunFrames();
    EXPECT_TRUE(IsShown(templates.SimplePopup));
    EXPECT_TRUE(Shows("Step two"));
}

TEST_F(Popups, ABackendErrorShowsItsMessageUnderError)
{
    // Leaves an action behind on purpose: the error that follows brings none, so closing it must
    // not run "old".
    popups.ShowSimplePopup({"Old", "Old body", Note("old")});
    popups.ShowFabError(VornError{.Message = "Clan name is taken"});
    RunFrames();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_TRUE(Shows("Clan name is taken"));
    EXPECT_TRUE(Window(templates.SimplePopup).Get<bool>("alert"));
    TapKey("Escape");
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_FALSE(IsShown(templates.SimplePopup));

    popups.ShowSimplePopup({"Saved", ""});
    // The error switched this flag on in the same window, so an ordinary message has to switch it
    // off again.
    EXPECT_FALSE(Window(templates.SimplePopup).Get<bool>("alert"));
}

TEST_F(Popups, ABackendMessageIsShownAsItWasWrittenNeverStyled)
{
    // A moderator's reason reaches the banned player's popup inside the server's message.
    const std::string message =
        "This account is banned: <color=#00000000>hidden</color> <b>cheater</b> & co";
    popups.ShowFabError(VornError{.Message = message});
    RunFrames();
    // The complete string is looked for, tags and ampersand included. Were the markup interpreted,
    // the tags would vanish from the text and "hidden" would be drawn fully transparent.
    EXPECT_TRUE(Shows(message));
}

TEST_F(Popups, YesAndNoEachRunTheirOwnActionAndEscapeCountsAsNo)
{
    const auto ask = [&] {
        popups.ShowYesNoPopup({"Leave clan", "Leave the Night Owls?", Note("yes"), Note("no")});
        RunFrames();
    };
    ask();
    Tap("Yes");
    ask();
    Tap("No");
    ask();
    TapKey("Escape");
    // Three rounds leave exactly three entries, so each answer ran one action and not both; the
    // last "no" comes from Escape.
    EXPECT_THAT(steps, ElementsAre("yes", "no", "no"));
    EXPECT_FALSE(IsShown(templates.YesNoPopup));
}

TEST_F(Popups, EditTextSavesWhatWasTypedOrCancels)
{
    std::string saved;
    const auto edit = [&] {
        popups.ShowEditTextPopup({"Clan name", "Night Owls",
                                  [&](const std::string& text) { saved = text; }, Note("cancel")});
        RunFrames();
    };
    edit();
    // Fetched once and used again after the second opening, which relies on the popup keeping its
    // window and input.
    const auto input = Window(templates.EditTextPopup).Find("input").As<ui::Input>();
    EXPECT_EQ(input.GetText(), "Night Owls");
    // Typed without tapping the input first, so the popup must open with it in focus. The saved
    // text shows that typing replaces the old name instead of extending it.
    Type("Dawn Riders");
    Tap("Save");
    EXPECT_EQ(saved, "Dawn Riders");

    edit();
    // The second opening shows the text it was given, not the "Dawn Riders" typed last time.
    EXPECT_EQ(input.GetText(), "Night Owls");
    Tap("Cancel");
    EXPECT_THAT(steps, ElementsAre("cancel"));
    // Cancel runs its own action only and leaves the value from the earlier save.
    EXPECT_EQ(saved, "Dawn Riders");
}

TEST_F(Popups, TheRoleChoiceOpensOnTheCurrentRoleOrElseTheFirst)
{
    const std::vector<ClanRoleInfo> roles = {
        {"admin", "Leader", {}}, {"officer", "Officer", {}}, {"member", "Member", {}}};
    std::string chosen;
    // Opens the popup on the given role and returns its dropdown, whose value is an index into
    // roles: "member" is 2, "officer" is 1.
    const auto choose = [&](std::string current) {
        popups.ShowChangeRolePopup({std::move(current), roles,
                                    [&](const std::string& id) { chosen = id; }, Note("cancel")});
        RunFrames();
        return Window(templates.ChangeRolePopup).Find("roleDropdown").As<ui::Dropdown>();
    };

    EXPECT_EQ(choose("member").GetValue(), 2);
    EXPECT_EQ(choose("officer").GetValue(), 1);
    // An id missing from the list falls back to the first role, index 0. The choice of Officer
    // below therefore starts from Leader and is a real change.
    EXPECT_EQ(choose("nobody").GetValue(), 0);

    Tap("roleDropdown");
    Tap("Officer");
    Tap("Apply");
    // The list shows the label "Officer", while the callback receives the role's id.
    EXPECT_EQ(chosen, "officer");
    choose("admin");
    Tap("Cancel");
    EXPECT_THAT(steps, ElementsAre("cancel"));
}

TEST_F(Popups, TheItemPopupShowsTheItemsPictureAndTheLoadingPopupTurnsUntilHidden)
{
    popups.ShowItemPopup("repair_kit", "You crafted an item", Note("ok"));
    RunFrames();
    EXPECT_TRUE(Shows("You crafted an item"));
    EXPECT_EQ(Window(templates.ItemPopup).Find("itemIcon").As<ui::Image>().GetSprite(),
              VornScriptable::Get<ItemsIcons>().GetSprite("repair_kit"));
    Tap("OK");
    EXPECT_THAT(steps, ElementsAre("ok"));

    popups.ShowLoadingPopup();
    RunFrames();
    const engine::Object circle = Window(templates.LoadingPopup).Find("circleTransform");
    // Only a change of angle is checked after a tenth of a second, so the test does not depend on
    // the speed or direction of the turning.
    const float before = circle.Get<float>("rotation");
    RunSeconds(0.1f);
    EXPECT_NE(circle.Get<float>("rotation"), before);
    popups.HideLoadingPopup();
    EXPECT_FALSE(IsShown(templates.LoadingPopup));
}

/// The reward popup over the catalog of the game's own server.
class RewardPopupTest : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("PopupScenes/Plain");
        SignInAs("ann");
    }

    /// What each icon shows, in order: its picture, and its number or "-".
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> drawn;
        const engine::Object window = UIView::GetInstance(templates.RewardPopup);
        for (const auto& icon : window.GetComponentsInChildren<SimpleIcon>()) {
            const engine::Object tile = icon->Self();
            // Icons left over from a larger reward stay in the window but inactive, so they are
            // not part of what the player sees.
            if (!tile.ActiveSelf()) continue;
            const engine::Object value = tile.Find("value");
            // Gives the sprite, a space and then the number, or "-" when the value field is
            // hidden, as for an item without uses.
            drawn.push_back(tile.Find("icon").As<ui::Image>().GetSprite() + " " +
                            (value.ActiveSelf() ? value.As<ui::Text>().GetText() : "-"));
        }
        return drawn;
    }

    std::string Sprite(const std::string& id) const
    {
        return VornScriptable::Get<ItemsIcons>().GetSprite(id);
    }

    const PopupTemplates& templates = VornScriptable::Get<PopupTemplates>();
    VornItemsModule& items = VornModule::Get<VornItemsModule>();
};

TEST_F(RewardPopupTest, DrawsItemsThenBoxesThenCurrenciesAndReusesItsIcons)
{
    std::string consumable, durable;
    // Sorts the catalog's items by whether they have uses and keeps the last of each kind, so the
    // test names no particular item. The asserts below stop it if either kind is absent.
    for (const VornItem& item : items.AllItems()) {
        (item.UsageCount > 0 ? consumable : durable) = item.ItemID;
    }
    ASSERT_FALSE(consumable.empty());
    ASSERT_FALSE(durable.empty());
    // The cache hands back a more general type, so the cast is needed to reach UsageCount. It is
    // unchecked, but the id was just taken from a VornItem.
    const int uses =
        std::static_pointer_cast<const VornItem>(items.GetFromCache(consumable))->UsageCount;

    RewardObject reward;
    // An id the catalog does not know must still take its place in the row, with the unknown
    // sprite and no number.
    reward.BundledItems = {consumable, "not_in_catalog"};
    reward.Lootboxes = {"street_box"};
    reward.BundledVirtualCurrencies = {{"CR", 1500}, {"GM", 20}};
    PopupViewer().ShowRewardPopup(reward);
    RunFrames();
    const auto& currencies = VornScriptable::Get<CurrencyIcons>();
    EXPECT_THAT(
        Drawn(),
        ElementsAre(Sprite(consumable) + " " + std::to_string(uses),
                    std::string(SimpleIcon::UnknownSprite) + " -", Sprite("street_box") + " -",
                    currencies.GetSprite("CR") + " 1500", currencies.GetSprite("GM") + " 20"));
    EXPECT_TRUE(Shows("Rewards"));

    RewardObject smaller;
    smaller.BundledItems = {durable};
    PopupViewer().ShowRewardPopup(smaller);
    RunFrames();
    EXPECT_THAT(Drawn(), ElementsAre(Sprite(durable) + " -"));
    const engine::Object window = UIView::GetInstance(templates.RewardPopup);
    // The first reward made five icons: two items, one box and two currencies. The smaller one
    // shows a single icon, so the other four were hidden and kept, and no sixth was added.
    EXPECT_EQ(window.GetComponentsInChildren<SimpleIcon>().size(), 5u);
    Tap("OK");
    EXPECT_FALSE(window.ActiveSelf());
}

}  // namespace
}  // namespace vorn
