/*
 * Exercises the inventory, item details, equipment, recipe and loot box windows, with the loot box
 * badge, against the fixture's backend. A case usually buys what it needs, shows a window, acts on
 * its slots or buttons, settles, and compares the names and states on display with the module's
 * cache. Purchases come before the window is shown or is shown again, since that is when the lists
 * are loaded. Races are staged by holding a reply, doing something else meanwhile, and then
 * releasing it; failures are armed just before the call that should meet them.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/icon_tables.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/ui/crafting/dependency_panels.h"
#include "vorn/ui/inventory/inventory_windows.h"
#include "vorn/ui/inventory/item_info.h"
#include "vorn/ui/inventory/recipe_inventory.h"
#include "vorn/ui/lootbox/loot_box_windows.h"
#include "vorn/ui/widgets/simple_icon.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Any scene name under the prefix gives the same empty item, so a case starts without other
// interface in its scene.
const engine::TemplateProvider scenes("InventoryScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

// Keeps the scroller's order, so callers may index the result: tabs[1] is the second tab on
// display. The object passed in must carry a BaseScroller.
std::vector<engine::Object> ShownRows(const engine::Object& scroller)
{
    std::vector<engine::Object> rows;
    for (const engine::Object& row : scroller.GetComponent<BaseScroller>()->AllItems()) {
        if (row.ActiveSelf()) rows.push_back(row);
    }
    return rows;
}

/// Keeps what was dropped onto it.
class TestDropArea : public IDropContainer {
public:
    void OnDropItem(const engine::Object& item) override { dropped = item; }
    engine::Object dropped;
};

// Makes the class available by name to Script.type in the markup that the drag case instantiates.
REGISTER_COMPONENT(TestDropArea);

/// The windows over the game's own server, for ann, who has bought what each case needs.
class InventoryWindows : public support::BackendTest {
protected:
    void SetUp() override
    {
        LoadScene("InventoryScenes/Plain");
        RunFrames();
    }

    /// Pays in the currency named, or else in the entry's first, and gives the instance's id.
    std::string Buy(const std::string& itemID, std::string code = "")
    {
        // The item must already be in the catalog's cache, as the price is taken from there.
        const auto& prices = items.GetFromCache(itemID)->Prices;
        if (code.empty()) code = prices.begin()->first;
        // The purchase names both the currency and the price, so the two have to come from the
        // same entry. With "GM" given, that price is used even if another currency is listed
        // first.
        const int price = static_cast<int>(prices.at(code));
        return RESULT_OF(VornPurchaseItemWithCurrencyResult,
                         items.PurchaseVornItemWithCurrency(itemID, code, price, done))
            .PurchasedInstances.at(0)
            .InstanceID;
    }

    engine::Object Show(const TemplatePath& path)
    {
        const engine::Object window = UIView::ShowWindow(path);
        Settle();
        return window;
    }

    static bool IsShown(const TemplatePath& path)
    {
        // There may be no instance yet, so the object is tested before its state is read.
        const engine::Object window = UIView::GetInstance(path);
        return window && window.ActiveSelf();
    }

    /// The names of the items that a grid shows.
    static std::vector<std::string> Names(const engine::Object& scroller)
    {
        std::vector<std::string> names;
        // The names come in the order of the rows, so ElementsAre checks the order as well as the
        // content.
        for (const engine::Object& row : ShownRows(scroller))
            names.push_back(row.GetComponent<InventorySlot>()->Shown().DisplayName);
        return names;
    }

    // Looks among the shown rows only and returns the first match, so two items of the same name
    // can't be told apart by it.
    engine::Ref<InventorySlot> Slot(const engine::Object& scroller, std::string_view name)
    {
        for (const engine::Object& row : ShownRows(scroller)) {
            const auto slot = row.GetComponent<InventorySlot>();
            if (slot->Shown().DisplayName == name) return slot;
        }
        ADD_FAILURE() << "no slot shows " << name;
        return {};
    }

    // Meant for use after a slot has been clicked, because the click is what opens the details.
    engine::Ref<InventoryItemInfo> Info() const
    {
        return UIView::GetInstance<InventoryItemInfo>(inventoryTemplates.ItemInfo);
    }

    bool ErrorShown() const { return IsShown(VornScriptable::Get<PopupTemplates>().SimplePopup); }

    VornItemsModule& items = VornModule::Get<VornItemsModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    const InventoryTemplates& inventoryTemplates = VornScriptable::Get<InventoryTemplates>();
    const LootboxTemplates& lootboxTemplates = VornScriptable::Get<LootboxTemplates>();
    // Members are initialised in this order, so ann is signed in after the modules are fetched and
    // before SetUp loads the scene.
    const std::string ann = SignInAs("ann");
};

TEST_F(InventoryWindows, EveryEntryOfTheCatalogHasItsOwnPicture)
{
    const ItemsIcons& icons = VornScriptable::Get<ItemsIcons>();
    std::set<std::string> pictures;
    // An empty catalog would let the loop below pass without checking anything.
    ASSERT_FALSE(items.ItemsDictionary().empty());
    for (const auto& [id, entry] : items.ItemsDictionary()) {
        const std::string sprite = icons.GetSprite(id);
        EXPECT_NE(sprite, "") << id;
        // insert reports false for a sprite that is already in the set, which means an earlier
        // entry uses the same picture.
        EXPECT_TRUE(pictures.insert(sprite).second) << id << " shares " << sprite;
    }
}

TEST_F(InventoryWindows, TabsShareTheRowAndAChosenCategoryNarrowsTheGrid)
{
    Buy("street_tyres");
    Buy("nitro_bottle");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const engine::Object grid = window.Find("itemsScroller");
    const auto tabs = ShownRows(window.Find("categoryScroller"));

    std::vector<std::string> titles;
    for (const engine::Object& tab : tabs)
        titles.push_back(tab.GetComponent<CategoryTab>()->TabObject());
    EXPECT_THAT(titles, ElementsAre("All", "Parts", "Supplies", "Materials", "Blueprints"));
    const double rowWidth = window.Find("categoryScroller").Get<double>("width");
    // Five tabs divide the row evenly: a row 1000 wide would give each of them 200.
    for (const engine::Object& tab : tabs)
        EXPECT_DOUBLE_EQ(tab.Get<double>("width"), rowWidth / 5);
    EXPECT_TRUE(tabs[0].GetComponent<CategoryTab>()->Toggle().IsOn());
    EXPECT_THAT(Names(grid), ElementsAre("Street tyres", "Nitro bottle"));

    // The second tab is "Parts", which takes in the tyres but not the nitro.
    tabs[1].GetComponent<CategoryTab>()->Toggle().SetOn(true);
    Settle();
    EXPECT_THAT(Names(grid), ElementsAre("Street tyres"));

    // Each opening starts again at "All".
    window.SetActive(false);
    Show(inventoryTemplates.Inventory);
    // The same tab objects are read after the reopening, so they must be reused as well as reset.
    EXPECT_TRUE(tabs[0].GetComponent<CategoryTab>()->Toggle().IsOn());
    EXPECT_THAT(Names(grid), ElementsAre("Street tyres", "Nitro bottle"));
}

TEST_F(InventoryWindows, EquippingMovesAnItemFromTheGridToTheEquipmentAndBack)
{
    Buy("street_tyres");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const engine::Object grid = window.Find("itemsScroller");
    const engine::Object equipped =
        window.GetComponentInChildren<Equipments>()->Self().Find("itemsScroller");

    // The details are filled as soon as the slot is clicked; nothing has to settle before the
    // buttons are read.
    Slot(grid, "Street tyres")->ClickSlot();
    const auto info = Info();
    EXPECT_TRUE(info->Self().Find("equipButton").ActiveSelf());
    EXPECT_FALSE(info->Self().Find("unEquipButton").ActiveSelf());
    EXPECT_FALSE(info->Self().Find("consumeButton").ActiveSelf());
    EXPECT_EQ(info->Self().Find("description").As<ui::Text>().GetText(),
              "Honest rubber for the drive to the strip.");

    info->ClickEquip();
    Settle();
    // A successful equip closes the details by itself, and the item leaves one grid as it enters
    // the other.
    EXPECT_FALSE(IsShown(inventoryTemplates.ItemInfo));
    EXPECT_THAT(Names(grid), IsEmpty());
    EXPECT_THAT(Names(equipped), ElementsAre("Street tyres"));

    Slot(equipped, "Street tyres")->ClickSlot();
    // This is the component opened before, now drawn for an equipped item, so the two buttons must
    // have changed places.
    EXPECT_FALSE(info->Self().Find("equipButton").ActiveSelf());
    EXPECT_TRUE(info->Self().Find("unEquipButton").ActiveSelf());
    info->ClickUnequip();
    Settle();
    EXPECT_THAT(Names(grid), ElementsAre("Street tyres"));
    EXPECT_THAT(Names(equipped), IsEmpty());
}

TEST_F(InventoryWindows, TheEquipmentFollowsWhatIsThrownOutOrUpgraded)
{
    const std::string tyres = Buy("street_tyres");
    const std::string turbo = Buy("sport_turbo", "GM");
    // Two pieces of scrap are needed for the first upgrade of the turbo.
    Buy("scrap_metal");
    Buy("scrap_metal");
    // Fitted before the window is shown, so both are already there at its first load.
    SUCCEEDS(inventory.EquipItem(tyres, done));
    SUCCEEDS(inventory.EquipItem(turbo, done));
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const auto equipments = window.GetComponentInChildren<Equipments>();
    const engine::Object equipped = equipments->Self().Find("itemsScroller");
    ASSERT_THAT(Names(equipped), ElementsAre("Street tyres", "Sport turbo"));

    // The upgrade goes through the module and not the window, so the slot has to follow a change
    // it didn't start.
    SUCCEEDS(VornModule::Get<VornCraftingModule>().UpgradeItemToNextLevel(turbo, done));
    EXPECT_EQ(Slot(equipped, "Sport turbo")->Shown().UpgradeIndex, 1) << "the slot opens it anew";

    Slot(equipped, "Street tyres")->ClickSlot();
    Info()->ClickThowOut();
    Settle();
    EXPECT_FALSE(ErrorShown());
    EXPECT_THAT(Names(equipped), ElementsAre("Sport turbo"));
    ASSERT_THAT(equipments->Items(), SizeIs(1));
    // The list behind the rows is checked too: removing the tyres must not bring back the turbo as
    // it was before its upgrade.
    EXPECT_EQ(equipments->Items()[0].UpgradeIndex, 1);
}

TEST_F(InventoryWindows, TheGridShowsTheCategoryChosenLastWhicheverAnswerComesLast)
{
    Buy("street_tyres");
    Buy("nitro_bottle");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const engine::Object grid = window.Find("itemsScroller");
    const auto tabs = ShownRows(window.Find("categoryScroller"));
    // Holds the answer for "Parts" while the later one for "All" goes through. If the late answer
    // were drawn, the nitro would vanish from the grid.
    link->HoldNext("GetProfileInventory");
    tabs[1].GetComponent<CategoryTab>()->Toggle().SetOn(true);
    Settle();
    tabs[0].GetComponent<CategoryTab>()->Toggle().SetOn(true);
    Settle();
    link->ReleaseReplies();
    Settle();
    EXPECT_THAT(Names(grid), ElementsAre("Street tyres", "Nitro bottle"))
        << "the tab of every category is on";
}

TEST_F(InventoryWindows, AnAnswerForDetailsClosedMeanwhileLeavesTheDetailsOpenedSince)
{
    Buy("street_tyres");
    Buy("nitro_bottle");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const engine::Object grid = window.Find("itemsScroller");
    // The details are closed while the tyres are being fitted, and opened on the nitro.
    Slot(grid, "Street tyres")->ClickSlot();
    // Must be set before the click, since the click sends the request.
    link->HoldNext("SetItemEquipState");
    Info()->ClickEquip();
    Settle();
    Info()->ClickClose();
    Slot(grid, "Nitro bottle")->ClickSlot();
    link->ReleaseReplies();
    Settle();
    // The late answer belongs to the tyres, so it must not close the details that now show the
    // nitro.
    ASSERT_TRUE(IsShown(inventoryTemplates.ItemInfo));
    EXPECT_EQ(Info()->Item.ItemID, "nitro_bottle");
    // The equip disabled the buttons while it was waiting; that state must not carry over to the
    // item opened since.
    EXPECT_TRUE(Info()->Self().Find("consumeButton").As<ui::Button>().IsInteractable());
    // The answer still counts for the equipment, even though its details are gone.
    EXPECT_THAT(Names(window.GetComponentInChildren<Equipments>()->Self().Find("itemsScroller")),
                ElementsAre("Street tyres"));
}

TEST_F(InventoryWindows, ASlotOrANeedDrawnAgainLooksLikeANewOne)
{
    Buy("street_tyres");
    Buy("nitro_bottle");
    Buy("race_fuel");
    const auto owned = inventory.GetInventoryFromCache(nullptr).VornInstances;
    const auto init = [](const engine::Object& slot, const VornInventoryItem& item) {
        slot.GetComponent<InventorySlot>()->Init(item, {});
    };
    const auto slot = engine::Template::Load(inventoryTemplates.InventorySlot);
    for (const VornInventoryItem& first : owned) {
        // An item is also paired with itself, so three items make 3 x 3 = 9 checks, redraws of the
        // same item included.
        for (const VornInventoryItem& second : owned) {
            EXPECT_THAT(
                support::RecycledRowFaults<VornInventoryItem>(*this, slot, first, second, init),
                IsEmpty())
                << first.ItemID << " then " << second.ItemID;
        }
    }

    // The two needs differ in type and in which of their numbers is the larger, so each order can
    // reveal what the other need left behind.
    const ItemDependencyState scrap{"scrap_metal", 4, 1, ItemDependencyType::ITEM};
    const ItemDependencyState credits{"CR", 300, 525, ItemDependencyType::CURRENCY};
    const auto need = engine::Template::Load(VornScriptable::Get<CraftTemplates>().DependencySlot);
    EXPECT_THAT(support::RecycledRowFaults(*this, need, scrap, credits), IsEmpty());
    EXPECT_THAT(support::RecycledRowFaults(*this, need, credits, scrap), IsEmpty());
}

TEST_F(InventoryWindows, UsesCountDownOnTheSlotAndTheLastOneOrAThrowHidesIt)
{
    Buy("street_tyres");
    const std::string nitro = Buy("nitro_bottle");
    Buy("repair_kit");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const engine::Object grid = window.Find("itemsScroller");
    // Finds the slot anew at each call, so it reads the row that shows the item now. The pair is
    // whether the counter's plate is visible and what its text says.
    const auto counter = [&](std::string_view name) {
        const engine::Object slot = Slot(grid, name)->Self();
        return std::pair(slot.Find("counterBack").ActiveSelf(),
                         slot.Find("counter").As<ui::Text>().GetText());
    };
    // The tyres have no uses to count: the text is "0" but its plate stays hidden.
    EXPECT_EQ(counter("Street tyres"), std::pair(false, std::string("0")));
    EXPECT_EQ(counter("Nitro bottle"), std::pair(true, std::string("3")));

    Slot(grid, "Nitro bottle")->ClickSlot();
    EXPECT_EQ(Info()->Self().Find("countText").As<ui::Text>().GetText(), "3");
    Info()->ClickConsume();
    // Checked before anything settles: the button is disabled at once, so a second tap can't
    // consume again while the first is under way.
    EXPECT_FALSE(Info()->Self().Find("consumeButton").As<ui::Button>().IsInteractable());
    Settle();
    EXPECT_FALSE(IsShown(inventoryTemplates.ItemInfo));
    // One of three uses is gone, 3 - 1 = 2, on the drawn counter and in the slot's item alike.
    EXPECT_EQ(counter("Nitro bottle"), std::pair(true, std::string("2")));
    EXPECT_EQ(Slot(grid, "Nitro bottle")->Shown().Count, 2);

    Slot(grid, "Repair kit")->ClickSlot();
    // The details were last left with this button disabled, so opening them on another item has to
    // enable it again.
    EXPECT_TRUE(Info()->Self().Find("consumeButton").As<ui::Button>().IsInteractable());
    Info()->ClickConsume();
    Settle();
    Slot(grid, "Street tyres")->ClickSlot();
    Info()->ClickThowOut();
    Settle();
    // The kit went with its last use and the tyres were thrown out; the cache must agree with the
    // grid.
    EXPECT_THAT(Names(grid), ElementsAre("Nitro bottle"));
    EXPECT_THAT(inventory.GetInventoryFromCache(nullptr).VornInstances, SizeIs(1));

    // A row that has moved on to another item since is left alone.
    Buy("repair_kit");
    Buy("racing_slicks", "GM");
    window.SetActive(false);
    Show(inventoryTemplates.Inventory);
    ASSERT_THAT(Names(grid), ElementsAre("Nitro bottle", "Repair kit", "Racing slicks"));
    // The first row showed the nitro until now; under "Parts" it shows the slicks.
    ShownRows(window.Find("categoryScroller"))[1].GetComponent<CategoryTab>()->Toggle().SetOn(true);
    Settle();
    ASSERT_THAT(Names(grid), ElementsAre("Racing slicks"));
    // Uses up the two that are left, which would hide the nitro's row. That row now belongs to the
    // slicks and has to stay.
    SUCCEEDS(inventory.ConsumeItem(nitro, 2, done));
    EXPECT_THAT(Names(grid), ElementsAre("Racing slicks"));
}

TEST_F(InventoryWindows, AFailedActionClosesTheDetailsAndShowsTheError)
{
    Buy("street_tyres");
    const engine::Object grid = Show(inventoryTemplates.Inventory).Find("itemsScroller");
    Slot(grid, "Street tyres")->ClickSlot();
    // Armed after the inventory has loaded, so only the equip meets the failure.
    link->FailNext("SetItemEquipState");
    Info()->ClickEquip();
    Settle();
    EXPECT_FALSE(IsShown(inventoryTemplates.ItemInfo));
    EXPECT_TRUE(ErrorShown());
    // The cached item must not be marked as equipped unless the server has agreed.
    EXPECT_FALSE(inventory.GetInventoryFromCache(nullptr).VornInstances.at(0).Equipped);
}

TEST_F(InventoryWindows, TheUpgradeButtonWaitsForEverythingTheNextLevelTakesAndTheWindowStays)
{
    const std::string turbo = Buy("sport_turbo", "GM");
    Buy("scrap_metal");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    const engine::Object grid = window.Find("itemsScroller");
    Slot(grid, "Sport turbo")->ClickSlot();
    const auto info = Info();
    const engine::Object self = info->Self();
    const auto upgradeButton = self.Find("upgradeButton").As<ui::Button>();
    // Reads the text at each call, so the same check works before and after an upgrade.
    const auto level = [&] { return self.Find("upgradeLevelText").As<ui::Text>().GetText(); };
    EXPECT_TRUE(self.Find("upgradeButton").ActiveSelf());
    // Nothing has settled yet, so it isn't known whether the needs are met, and the button has to
    // wait.
    EXPECT_FALSE(upgradeButton.IsInteractable()) << "before the panel's state arrives";
    Settle();
    EXPECT_EQ(level(), "0");
    EXPECT_TRUE(self.Find("upgradeContainer").ActiveSelf());
    EXPECT_EQ(self.Find("upgradeTitle").As<ui::Text>().GetText(), "Next upgrade level - 1");
    EXPECT_FALSE(upgradeButton.IsInteractable()) << "one scrap short";

    info->ClickClose();
    // Bought while the details are closed; opening them again works out the needs afresh, now with
    // two pieces.
    Buy("scrap_metal");
    Slot(grid, "Sport turbo")->ClickSlot();
    Settle();
    ASSERT_TRUE(upgradeButton.IsInteractable());

    link->FailNext("UpgradeItemWithNextState");
    info->ClickUpgrade();
    Settle();
    EXPECT_TRUE(ErrorShown());
    // Unlike a failed equip, a failed upgrade leaves the details open, with the level unchanged
    // and the button ready for another try.
    EXPECT_TRUE(IsShown(inventoryTemplates.ItemInfo));
    EXPECT_EQ(level(), "0");
    EXPECT_TRUE(upgradeButton.IsInteractable());

    info->ClickUpgrade();
    Settle();
    EXPECT_TRUE(IsShown(inventoryTemplates.ItemInfo));
    EXPECT_EQ(info->Item.UpgradeIndex, 1);
    EXPECT_EQ(level(), "1");
    EXPECT_EQ(self.Find("upgradeTitle").As<ui::Text>().GetText(), "Next upgrade level - 2");
    // At most two pieces were ever bought, so the next level is out of reach.
    EXPECT_FALSE(upgradeButton.IsInteractable()) << "the last level takes five scrap";
    EXPECT_EQ(Slot(grid, "Sport turbo")->Shown().UpgradeIndex, 1) << "the slot opens it anew";
    EXPECT_EQ(inventory.GetInventoryItemFromCache(turbo)->UpgradeIndex, 1);

    // A copy with its level set by hand is drawn directly, which shows the top level without
    // buying another upgrade. The item in the cache isn't touched.
    VornInventoryItem top = info->Item;
    top.UpgradeIndex = 2;
    info->Draw(top);
    Settle();
    EXPECT_FALSE(self.Find("upgradeButton").ActiveSelf());
    EXPECT_TRUE(self.Find("upgradeLevelContainer").ActiveSelf());
    EXPECT_EQ(level(), "2");
    EXPECT_EQ(self.Find("upgradeTitle").As<ui::Text>().GetText(), "Max level reached!");
}

TEST_F(InventoryWindows, ARecipesDetailsShowWhatItBuildsAndTakes)
{
    Buy("turbo_blueprint");
    const engine::Object window = Show(inventoryTemplates.Inventory);
    Slot(window.Find("itemsScroller"), "Turbo blueprint")->ClickSlot();
    Settle();
    const engine::Object self = Info()->Self();
    const engine::Object recipe = self.Find("recipeContainer");
    EXPECT_TRUE(recipe.ActiveSelf());
    EXPECT_EQ(recipe.Find("targetTitle").As<ui::Text>().GetText(), "Sport turbo");
    EXPECT_TRUE(recipe.Find("dependencyContainer").ActiveSelf());
    const auto needs = recipe.GetComponentsInChildren<DependencySlot>();
    // Inactive rows may be among the children, so only the active ones are counted.
    EXPECT_EQ(
        std::ranges::count_if(needs, [](const auto& row) { return row->Self().ActiveSelf(); }), 3)
        << "scrap, a circuit board and credits";
    // A recipe uses the same details window as an upgradable item, so the parts for upgrades must
    // be hidden for it.
    for (const char* upgradeOnly : {"upgradeContainer", "upgradeLevelContainer", "upgradeButton"})
        EXPECT_FALSE(self.Find(upgradeOnly).ActiveSelf()) << upgradeOnly;
}

TEST_F(InventoryWindows, ADraggedRecipeIsHandedToTheDropAreaOrGoesBackToItsPlace)
{
    Buy("turbo_blueprint");
    Buy("wing_blueprint");
    Buy("street_tyres");
    // The tyres are bought as well to show that this grid keeps to recipes. The drop area covers x
    // from 800 to 1100 and y from 300 to 600.
    const engine::Object holder = Instantiate(R"(import QtQuick; import Kit
        Item {
            width: 1280; height: 720
            Item {
                Script.type: "RecipeInventory"
                ScrollView { id: itemsScroller; Script.type: "BaseScroller"; width: 600; height: 200; lanes: 4 }
            }
            Item { Script.type: "TestDropArea"; x: 800; y: 300; width: 300; height: 300; Blocker {} }
        })");
    Settle();
    const engine::Object grid = holder.Find("itemsScroller");
    ASSERT_THAT(Names(grid), ElementsAre("Turbo blueprint", "Wing blueprint"));
    const engine::Object content = grid.As<ui::ScrollView>().Content();
    const engine::Object wing = ShownRows(grid)[1];
    const auto drop = holder.GetComponentInChildren<TestDropArea>();
    int drags = 0;
    wing.GetComponent<DraggableInventorySlot>()->OnStartDrag.Add([&] { ++drags; });

    // Starts on the second slot, at x = 140 + 66 = 206, and ends at (700, 650), outside the drop
    // area on both axes.
    Drag({140 + 66, 75}, {700, 650});
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(wing.Parent(), content);
    // The slot must return to its old index and not just to the same parent, or the grid's order
    // would change.
    EXPECT_EQ(content.Children().at(1), wing);
    EXPECT_FALSE(drop->dropped);

    // Ends at (950, 450), the middle of the drop area.
    Drag({140 + 66, 75}, {950, 450});
    EXPECT_EQ(drop->dropped, wing);
    // After an accepted drop the slot stays on the root canvas until ReturnToInitialPosition puts
    // it back at index 1.
    EXPECT_EQ(wing.Parent(), UIView::RootCanvas());
    wing.GetComponent<DraggableInventorySlot>()->ReturnToInitialPosition();
    EXPECT_EQ(content.Children().at(1), wing);
}

TEST_F(InventoryWindows, OpeningABoxShowsItsTilesReusedByPositionAndReloadsTheList)
{
    Buy("street_box");
    Buy("pro_box");
    Buy("street_box");
    const engine::Object window = Show(lootboxTemplates.LootBoxes);
    const engine::Object list = window.Find("scroller");
    const auto lootBoxes = window.GetComponent<LootBoxWindow>();
    ASSERT_THAT(ShownRows(list), SizeIs(3));
    // The first box is chosen without a tap, so there is always something for the open button to
    // act on while the list has boxes.
    EXPECT_TRUE(ShownRows(list)[0].As<ui::Toggle>().IsOn());
    EXPECT_EQ(lootBoxes->Selected()->InstanceID, lootBoxes->Boxes()[0].InstanceID);
    EXPECT_TRUE(window.Find("openBtn").ActiveSelf());

    ShownRows(list)[1].As<ui::Toggle>().SetOn(true);
    EXPECT_EQ(lootBoxes->Selected()->ItemID, "pro_box");
    lootBoxes->OpenLootBox();
    Settle();
    const engine::Object result = UIView::GetInstance(lootboxTemplates.LootBoxResult);
    ASSERT_TRUE(result && result.ActiveSelf());
    // Counts only the active tiles, since tiles from an earlier result may remain as inactive
    // children.
    const auto tiles = [&](std::string_view root) {
        int shown = 0;
        for (const engine::Object& tile : result.Find(root).Children())
            shown += tile.ActiveSelf() ? 1 : 0;
        return shown;
    };
    // The pro box gives three items and one currency, worth 250.
    EXPECT_EQ(tiles("bundleRoot"), 3);
    EXPECT_EQ(tiles("currencyRoot"), 1);
    EXPECT_EQ(result.Find("currencyRoot").Children()[0].Find("value").As<ui::Text>().GetText(),
              "250");
    // The opened box is gone, 3 - 1 = 2, and the choice falls back to the first row.
    ASSERT_THAT(ShownRows(list), SizeIs(2));
    EXPECT_TRUE(ShownRows(list)[0].As<ui::Toggle>().IsOn());

    lootBoxes->OpenLootBox();
    Settle();
    EXPECT_EQ(tiles("bundleRoot"), 2);
    // The street box fills two tiles, yet three objects remain: the third from the previous result
    // is hidden and kept for reuse.
    EXPECT_THAT(result.Find("bundleRoot").Children(), SizeIs(3));
    // The currency tile is reused too, so its text must change from 250 to 50.
    EXPECT_EQ(result.Find("currencyRoot").Children()[0].Find("value").As<ui::Text>().GetText(),
              "50");
}

TEST_F(InventoryWindows, WithoutBoxesOrWithAFailedOpeningNothingIsOpened)
{
    const engine::Object window = Show(lootboxTemplates.LootBoxes);
    EXPECT_THAT(ShownRows(window.Find("scroller")), IsEmpty());
    // With nothing to open, the button is hidden altogether.
    EXPECT_FALSE(window.Find("openBtn").ActiveSelf());

    Buy("street_box");
    // Hidden and shown again so that the list loads the box just bought.
    window.SetActive(false);
    Show(lootboxTemplates.LootBoxes);
    link->FailNext("UnlockContainer");
    window.GetComponent<LootBoxWindow>()->OpenLootBox();
    Settle();
    EXPECT_TRUE(ErrorShown());
    EXPECT_FALSE(IsShown(lootboxTemplates.LootBoxResult));
    // A failed opening uses up nothing: the box is still listed and the button still offered.
    EXPECT_TRUE(window.Find("openBtn").ActiveSelf());
    EXPECT_THAT(ShownRows(window.Find("scroller")), SizeIs(1));
}

TEST_F(InventoryWindows, AnOpeningAnsweredAfterTheWindowClosedLeavesTheWindowReadyToOpenAgain)
{
    // Each pass opens one box, so three leave 3 - 2 = 1 at the end. With none left, the button
    // would be hidden for that reason alone.
    Buy("street_box");
    Buy("pro_box");
    Buy("street_box");
    const engine::Object window = Show(lootboxTemplates.LootBoxes);
    const ui::Button open = window.Find("openBtn").As<ui::Button>();
    // The same window serves both passes, so a button left disabled by the first would also show
    // in the second.
    for (const bool reopenedFirst : {false, true}) {
        SCOPED_TRACE(reopenedFirst ? "shown again before the answer" : "answered while closed");
        link->HoldNext("UnlockContainer");
        window.GetComponent<LootBoxWindow>()->OpenLootBox();
        Settle();
        TapKey("Escape");
        // The answer arrives either after this reopening or before the one below; in both orders
        // the result window must stay closed.
        if (reopenedFirst) Show(lootboxTemplates.LootBoxes);
        ReleaseReplies();
        if (!reopenedFirst) Show(lootboxTemplates.LootBoxes);
        EXPECT_FALSE(IsShown(lootboxTemplates.LootBoxResult));
        EXPECT_TRUE(open.ActiveSelf());
        // The opening took the button out of use, and its answer came after the close, so this
        // shows the button is given back.
        EXPECT_TRUE(open.IsInteractable());
    }
}

TEST_F(InventoryWindows, TheBoxBadgeCountsFromTheCacheTheBackendAndEachNewBox)
{
    Buy("street_box");
    const engine::Object holder = Instantiate(R"(import QtQuick; import vorn.badges
        Item { visible: false; CountBadge { Script.type: "LootBoxBadge" } })");
    const engine::Object badge = holder.Children().front();
    // A dash stands for a hidden plate, which tells "nothing drawn" from any number.
    const auto drawn = [&] {
        const engine::Object back = badge.Find("back");
        return back.ActiveSelf() ? back.As<ui::Text>().GetText() : "-";
    };
    // The holder is still hidden here, so this count is there before the badge is activated.
    EXPECT_EQ(drawn(), "1");

    holder.SetActive(true);
    Settle();
    EXPECT_EQ(drawn(), "1");
    const std::string box = Buy("street_box");
    // Read without settling: the badge follows the purchase itself, from 1 to 2.
    EXPECT_EQ(drawn(), "2");
    SUCCEEDS(inventory.OpenLootbox(box, done));
    // Opening a box counts down in the same way, 2 - 1 = 1.
    EXPECT_EQ(drawn(), "1");
}

}  // namespace
}  // namespace vorn
