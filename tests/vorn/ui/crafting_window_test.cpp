/*
 * Drives the crafting window and the upgrade drawer as a player would, with purchases, drags and
 * taps, then reads back the labels, marks and parents the scene ends up with. The fixture signs a
 * player in and loads an empty scene, and each test buys what it needs before the window or drawer
 * is shown. A blueprint slot is dragged from its list to the bench, which brings up the needs that
 * decide whether the craft button can be pressed. Some tests fail or hold a backend reply through
 * the shared link, to check what the window does in between.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/ui/crafting/crafting_window.h"
#include "vorn/ui/crafting/dependency_panels.h"
#include "vorn/ui/inventory/recipe_inventory.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The callback ignores the name it is given, so whatever is asked for under this prefix is the
// same empty item. The windows under test are then the only content on the stage.
const engine::TemplateProvider scenes("CraftScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

class CraftingWindows : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("CraftScenes/Plain");
        RunFrames();
    }

    // Pays with the first entry of the item's price map, one purchase per copy. The item must
    // already be in the catalogue cache, since the lookup is dereferenced unchecked. These
    // purchases also move the balances that later expectations count on: a turbo blueprint costs
    // 400 and a scrap 25 of the balance shown in the needs, while the wing blueprint and the
    // circuit board leave it alone.
    void Buy(const std::string& itemID, int copies = 1)
    {
        const auto& prices = items.GetFromCache(itemID)->Prices;
        const auto& code = prices.begin()->first;
        const auto price = prices.begin()->second;
        for (int i = 0; i < copies; ++i) {
            SUCCEEDS(
                items.PurchaseVornItemWithCurrency(itemID, code, static_cast<int>(price), done));
        }
    }

    // Also used to reopen a window that a test has closed. Slot references taken earlier are still
    // used after that, so they must outlive the closing.
    engine::Object Open()
    {
        window = UIView::ShowWindow(VornScriptable::Get<CraftTemplates>().CraftWindow);
        Settle();
        RunFrames(2);
        return window;
    }

    // Searches the whole stage and keeps the slots that are active along with all their parents,
    // so slots inside a closed window are left out.
    std::vector<engine::Ref<DraggableInventorySlot>> Recipes() const
    {
        std::vector<engine::Ref<DraggableInventorySlot>> shown;
        for (const auto& slot :
             engine::StageRoot().GetComponentsInChildren<DraggableInventorySlot>()) {
            if (slot->Self().ActiveInHierarchy()) shown.push_back(slot);
        }
        return shown;
    }

    // A miss records a failure but does not stop the test, and the caller gets an empty reference.
    // Ask only for blueprints bought before the window was opened.
    engine::Ref<DraggableInventorySlot> Recipe(const std::string& itemID) const
    {
        for (const auto& slot : Recipes()) {
            if (slot->Shown().ItemID == itemID) return slot;
        }
        ADD_FAILURE() << "no blueprint " << itemID;
        return {};
    }

    // Zero-based position among the parent's children, used to tell a return to the same place
    // from a mere return to the same list.
    static int PlaceOf(const engine::Object& object)
    {
        const auto siblings = object.Parent().Children();
        return static_cast<int>(std::ranges::find(siblings, object) - siblings.begin());
    }

    /// Where the player sees the object, in pixels.
    glm::vec2 CentreOf(const engine::Object& object) const
    {
        // A null target makes Qt map the point to the scene rather than to another item. For a
        // slot 100 wide and 40 high, the local point passed in is (50, 20).
        return object
            .Call("mapToItem", engine::Object(), object.Get<float>("width") / 2,
                  object.Get<float>("height") / 2)
            .AsVec2();
    }

    void DragTo(const engine::Ref<DraggableInventorySlot>& slot, glm::vec2 to)
    {
        // The start point is worked out at the moment of the drag, so the same call works whether
        // the slot lies in its list or on the bench.
        Drag(CentreOf(slot->Self()), to);
        Settle();
        RunFrames();
    }

    glm::vec2 Bench() const { return CentreOf(window.Find("rootDrop")); }

    /// Each need as "id have/need" and its mark.
    std::vector<std::string> Needs() const
    {
        std::vector<std::string> needs;
        for (const auto& row : window.GetComponentsInChildren<DependencySlot>()) {
            const engine::Object self = row->Self();
            // Rows that are switched off are skipped, so they do not count as needs. An active row
            // with 3 of 4 reads "3/4 short".
            if (!self.ActiveSelf()) continue;
            needs.push_back(self.Find("presentTitle").As<ui::Text>().GetText() + "/" +
                            self.Find("needTitle").As<ui::Text>().GetText() +
                            (self.Find("checkMark").ActiveSelf() ? " ok" : " short"));
        }
        return needs;
    }

    std::string Target() const { return window.Find("targetTitle").As<ui::Text>().GetText(); }

    bool CanCraft() const { return window.Find("craftButton").As<ui::Button>().IsInteractable(); }

    VornItemsModule& items = VornModule::Get<VornItemsModule>();
    // A member initialiser, so the player is signed in before SetUp loads the scene and before a
    // test buys anything.
    const std::string ann = SignInAs("ann");
    engine::Object window;
};

TEST_F(CraftingWindows, ABlueprintOnTheBenchShowsWhatItBuildsAndTheNextOneSendsItBack)
{
    Buy("turbo_blueprint");
    Buy("wing_blueprint");
    Open();
    ASSERT_EQ(Recipes().size(), 2u);
    const auto turbo = Recipe("turbo_blueprint");
    const auto wing = Recipe("wing_blueprint");
    EXPECT_FALSE(CanCraft());
    // The list and the position have to be noted before the first drag, because the drop gives the
    // slot a new parent.
    const engine::Object list = turbo->Self().Parent();
    const int place = PlaceOf(turbo->Self());

    DragTo(turbo, Bench());
    EXPECT_EQ(window.Find("targetTitle").As<ui::Text>().GetText(), "Sport turbo");
    // The rows are four scrap, one circuit board and the balance, which is 1000 less the 400 paid
    // for the turbo blueprint.
    EXPECT_THAT(Needs(), ElementsAre("0/4 short", "0/1 short", "600/300 ok"));
    EXPECT_FALSE(CanCraft());
    EXPECT_EQ(turbo->Self().Parent(), window.Find("rootDrop"));

    DragTo(wing, Bench());
    EXPECT_EQ(window.Find("targetTitle").As<ui::Text>().GetText(), "Carbon wing");
    EXPECT_THAT(Needs(), ElementsAre("0/5 short", "0/2 short", "600/600 ok"));
    EXPECT_EQ(turbo->Self().Parent(), list);
    EXPECT_EQ(PlaceOf(turbo->Self()), place) << "back in its first place";

    // Taken off the bench and let go over nothing, the blueprint goes home.
    DragTo(wing, {5, 5});
    EXPECT_EQ(wing->Self().Parent(), list);
    EXPECT_TRUE(window.Find("dragAndDropNotification").ActiveSelf());
    EXPECT_FALSE(window.Find("dependencyDrawer").ActiveSelf());
    EXPECT_FALSE(CanCraft());
}

TEST_F(CraftingWindows, CraftingSpendsTheBlueprintAndShowsThePartItBuilt)
{
    Buy("turbo_blueprint");
    Buy("scrap_metal", 3);
    Open();
    const auto blueprint = Recipes().at(0);
    const engine::Object list = blueprint->Self().Parent();
    DragTo(blueprint, Bench());
    EXPECT_THAT(Needs(), ElementsAre("3/4 short", "0/1 short", "525/300 ok"));
    EXPECT_FALSE(CanCraft()) << "one scrap short";

    // The window is closed with the blueprint still on the bench, which is the case the parent
    // check after reopening is about.
    window.SetActive(false);
    Buy("scrap_metal");
    Buy("circuit_board");
    Open();
    EXPECT_EQ(blueprint->Self().Parent(), list) << "closing the window sent the blueprint back";
    DragTo(blueprint, Bench());
    // The fourth scrap takes the balance from 525 to 500, and now all three needs are met.
    EXPECT_THAT(Needs(), ElementsAre("4/4 ok", "1/1 ok", "500/300 ok"));
    ASSERT_TRUE(CanCraft());

    // Only the next craft call fails, so the second press, made once the error box is dismissed,
    // goes through with the same blueprint still on the bench.
    link->FailNext("CraftItemFromRecipe");
    Tap("craftButton");
    Settle();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_EQ(blueprint->Self().Parent(), window.Find("rootDrop")) << "a failed craft keeps it";
    Tap("OK");

    Tap("craftButton");
    Settle();
    EXPECT_TRUE(Shows("You are successfully craft item"));
    EXPECT_FALSE(blueprint->Self().ActiveSelf());
    EXPECT_FALSE(CanCraft());
    const auto owned = VornModule::Get<VornInventoryModule>().GetInventoryFromCache(nullptr);
    EXPECT_THAT(owned.RecipeItems(), IsEmpty());
    EXPECT_TRUE(std::ranges::any_of(owned.VornInstances, [](const VornInventoryItem& item) {
        return item.ItemID == "sport_turbo";
    }));
}

TEST_F(CraftingWindows, ACraftActsOnTheBlueprintItWasAskedForAndTakesOnePressAtATime)
{
    Buy("turbo_blueprint");
    Buy("wing_blueprint");
    Buy("scrap_metal", 4);
    Buy("circuit_board");
    Open();
    const auto turbo = Recipe("turbo_blueprint");
    const auto wing = Recipe("wing_blueprint");
    DragTo(turbo, Bench());
    ASSERT_TRUE(CanCraft());

    // The reply must be held before the tap. That keeps the craft pending while the button is
    // checked and the blueprints are swapped.
    link->HoldNext("CraftItemFromRecipe");
    Tap("craftButton");
    Settle();
    EXPECT_FALSE(CanCraft()) << "a second press would craft twice";
    // While the turbo is built, its blueprint is taken off the bench and the wing's put on.
    DragTo(turbo, {5, 5});
    DragTo(wing, Bench());
    link->ReleaseReplies();
    Settle();
    EXPECT_TRUE(Shows("You are successfully craft item"));
    EXPECT_FALSE(turbo->Self().ActiveSelf()) << "the blueprint used";
    EXPECT_TRUE(wing->Self().ActiveSelf());
    EXPECT_EQ(wing->Self().Parent(), window.Find("rootDrop"));
    EXPECT_EQ(Target(), "Carbon wing");
    // Counts the requests that reached the link, so a repeated craft would show here even if the
    // window looked right.
    EXPECT_THAT(link->Sent("CraftItemFromRecipe"), testing::SizeIs(1));
    const auto recipes = window.GetComponentInChildren<RecipeInventory>();
    ASSERT_THAT(recipes->Items(), testing::SizeIs(1)) << "the used blueprint leaves the list";
    EXPECT_EQ(recipes->Items()[0].ItemID, "wing_blueprint");
}

TEST_F(CraftingWindows, TheBenchShowsTheNeedsOfTheBlueprintOnItNowWhicheverAnswerComesLast)
{
    Buy("turbo_blueprint");
    Buy("wing_blueprint");
    Buy("scrap_metal", 4);
    Buy("circuit_board");
    Open();
    // Only the turbo's answer is held, so it arrives after the wing's. The player owns all the
    // turbo needs, with four scrap, one board and 500 of 300, so a late answer that took over the
    // bench would show as an enabled button.
    link->HoldNext("GetRecipeDependencyState");
    DragTo(Recipe("turbo_blueprint"), Bench());
    DragTo(Recipe("wing_blueprint"), Bench());
    link->ReleaseReplies();
    Settle();
    EXPECT_EQ(Target(), "Carbon wing");
    EXPECT_THAT(Needs(), ElementsAre("0/5 short", "4/2 ok", "500/600 short"));
    EXPECT_FALSE(CanCraft());

    // Taken off the bench before its needs come, the blueprint leaves nothing to craft.
    link->HoldNext("GetRecipeDependencyState");
    DragTo(Recipe("turbo_blueprint"), Bench());
    DragTo(Recipe("turbo_blueprint"), {5, 5});
    link->ReleaseReplies();
    Settle();
    EXPECT_TRUE(window.Find("dragAndDropNotification").ActiveSelf());
    EXPECT_FALSE(CanCraft());
}

TEST_F(CraftingWindows, TheUpgradePanelShowsTheNextStageAndWhatItTakesUpToTheLast)
{
    // The purchase result gives the instance id, which the test uses to fetch this very part from
    // the inventory cache again.
    const std::string turbo =
        RESULT_OF(VornPurchaseItemWithCurrencyResult,
                  items.PurchaseVornItemWithCurrency("sport_turbo", "GM", 20, done))
            .PurchasedInstances.at(0)
            .InstanceID;
    Buy("scrap_metal");
    window = Instantiate(R"(import QtQuick; import vorn.crafting; Item { ItemUpgradeDrawer {} })");
    const auto drawer = window.GetComponentInChildren<ItemUpgradeDrawer>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    int reads = 0;
    drawer->OnGetDependency.Add([&](const CraftStateContainer&) { ++reads; });

    // Both ways of loading must give the same panel, and each must raise the dependency event
    // once, hence two reads in all.
    for (const bool fromCache : {true, false}) {
        drawer->Load(*inventory.GetInventoryItemFromCache(turbo), fromCache);
        Settle();
        EXPECT_EQ(window.Find("upgradeTitle").As<ui::Text>().GetText(), "Next upgrade level - 1");
        const std::string data = window.Find("upgradeData").As<ui::Text>().GetText();
        EXPECT_THAT(data, testing::HasSubstr("Stage 2"));
        EXPECT_THAT(data, testing::HasSubstr("Power"));
        EXPECT_THAT(data, testing::Not(testing::HasSubstr("Attack")));
        // One scrap of the two needed is owned, and buying it took the balance from 1000 to 975.
        EXPECT_THAT(Needs(), ElementsAre("1/2 short", "975/400 ok"));
        EXPECT_TRUE(window.Find("dependencyContainer").ActiveSelf());
    }
    EXPECT_EQ(reads, 2);

    VornInventoryItem top = *inventory.GetInventoryItemFromCache(turbo);
    // The change is made on a copy and then handed to the inventory, so the cached part and the
    // one loaded agree on the last stage. The panel is checked straight after the load, with no
    // wait for a reply.
    top.UpgradeIndex = 2;
    inventory.UpdateRequest(top);
    drawer->Load(top, true);
    EXPECT_EQ(window.Find("upgradeTitle").As<ui::Text>().GetText(), "Max level reached!");
    EXPECT_EQ(window.Find("upgradeData").As<ui::Text>().GetText(), "");
    EXPECT_FALSE(window.Find("dependencyContainer").ActiveSelf());
}

}  // namespace
}  // namespace vorn
