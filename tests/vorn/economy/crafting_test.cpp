/*
 * Runs crafting and upgrading against the test backend and compares the state worked out from the
 * local caches with the server's answer. Listeners on the currency, crafting and inventory modules
 * write each event into one shared list of steps, next to the "done" of the request callbacks. A
 * test can thus check both what happened and in which order. Tests buy their materials first, and
 * taking the steps empties the list before the part that matters.
 */
#include "support/backend_fixture.h"
#include "vorn/core/inventory_conversion.h"
#include "vorn/economy/crafting/crafting_module.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CraftingModule : public support::BackendTest {
protected:
    void SetUp() override
    {
        // The texts carry the new balance or level, so a step also proves which value the listener
        // was given, not just that it was called.
        currency.OnCurrencyUpdated.Add([&](const VornCurrency& balance) {
            steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
        });
        crafting.OnItemCrafted.Add(
            [&](const VornInventoryItem& item) { steps.push_back("crafted " + item.ItemID); });
        crafting.OnItemUpgraded.Add([&](const VornInventoryItem& item) {
            steps.push_back(fmt::format("upgraded to {}", item.UpgradeIndex));
        });
        inventory.OnItemRemoved.Add(Note("removed"));
    }

    /// Pays the catalog's price, its first one unless a currency is named, and gives the
    /// instance's id.
    std::string Buy(const std::string& itemID, std::string code = "")
    {
        const auto& prices = items.GetFromCache(itemID)->Prices;
        if (code.empty()) code = prices.begin()->first;
        const int price = static_cast<int>(prices.at(code));
        const auto purchase =
            RESULT_OF(VornPurchaseItemWithCurrencyResult,
                      items.PurchaseVornItemWithCurrency(itemID, code, price, done));
        // Drops the events of the purchase itself, so a test sees just the steps of what it does
        // next.
        steps.clear();
        return purchase.PurchasedInstances.at(0).InstanceID;
    }

    /// Each state as "id present/needed".
    static std::vector<std::string> Shown(const CraftStateContainer& state)
    {
        // The list gives items first and currencies after them, which the expected orders in the
        // tests rely on.
        std::vector<std::string> shown;
        for (const ItemDependencyState& each : state.GetDependencyList()) {
            shown.push_back(fmt::format("{} {}/{}", each.ID, each.PresentCount, each.NeedCount));
        }
        return shown;
    }

    std::vector<std::string> LocalState(const VornItemDependency& dependency)
    {
        return Shown(crafting.CalculateDependencyFromCache(&dependency));
    }

    VornCraftingModule& crafting = VornModule::Get<VornCraftingModule>();
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    VornItemsModule& items = VornModule::Get<VornItemsModule>();
    // Members are initialised in the order they are declared, so the sign-in comes after the
    // modules are fetched. It also comes before SetUp adds the listeners, which keeps its events
    // out of the steps.
    const std::string ann = SignInAs("ann");
};

TEST_F(CraftingModule, TheLocalCheckCountsFreeCopiesAndTheUsesOfConsumables)
{
    const std::string worn = Buy("street_tyres");
    Buy("street_tyres");
    Buy("street_tyres");
    SUCCEEDS(inventory.EquipItem(worn, done));
    const std::string fuel = Buy("race_fuel");
    Buy("race_fuel");
    SUCCEEDS(inventory.ConsumeItem(fuel, done));

    // The equipped set is not free, so three sets count as 2. Fuel is counted by the uses left
    // over both purchases, not by copies. Things the player lacks, or a currency nobody knows,
    // count as 0, and a surplus is shown uncapped, as in 200/100.
    EXPECT_THAT(
        LocalState(
            {.CurrencyDependecies = {{"CR", 100}, {"XX", 5}},
             .ItemsDependencies = {{"street_tyres", 3}, {"race_fuel", 9}, {"carbon_wing", 1}}}),
        ElementsAre("street_tyres 2/3", "race_fuel 9/9", "carbon_wing 0/1", "CR 200/100",
                    "XX 0/5"));
    // No dependency at all gives two empty lists, and with nothing missing the state counts as
    // ready.
    const CraftStateContainer none = crafting.CalculateDependencyFromCache(nullptr);
    EXPECT_TRUE(none.ItemsState.empty() && none.CurrenciesState.empty() && none.ReadyToGraft());

    EXPECT_EQ(ERROR_OF(crafting.GetRecipeDependencyStateFromCache("street_tyres", done)).Message,
              "Recipe not found");
    EXPECT_EQ(ERROR_OF(crafting.GetItemNextUpgradeStateFromCache(worn, done)).VornCode,
              ErrorCode::ITEM_NOT_UPGRADABLE);
}

TEST_F(CraftingModule, TheLocalAndTheServersStateOfARecipeAgree)
{
    Buy("turbo_blueprint");
    Buy("scrap_metal");
    Buy("scrap_metal");
    // Neither state request spends anything, so both look at the same two scraps and 550 credits
    // and must agree in full.
    const auto local =
        RESULT_OF(VornGetRecipeDependencyStateResult,
                  crafting.GetRecipeDependencyStateFromCache("turbo_blueprint", done));
    const auto server = RESULT_OF(VornGetRecipeDependencyStateResult,
                                  crafting.GetRecipeDependencyState("turbo_blueprint", done));
    EXPECT_EQ(local.ItemIDToCraft, "sport_turbo");
    EXPECT_THAT(Shown(local.DependencyState),
                ElementsAre("scrap_metal 2/4", "circuit_board 0/1", "CR 550/300"));
    EXPECT_EQ(local.ItemIDToCraft, server.ItemIDToCraft);
    EXPECT_EQ(local.DependencyState, server.DependencyState);
    // Enough credits do not make up for missing parts: 2 of 4 scraps and no circuit board keep the
    // recipe from being ready.
    EXPECT_FALSE(local.DependencyState.ReadyToGraft());
}

TEST_F(CraftingModule, ACraftSpendsWhatTheServerTookAndCachesWhatItMade)
{
    // Owning no blueprint fails even though the recipe exists, because a craft from the template
    // needs an instance in the inventory.
    EXPECT_EQ(ERROR_OF(crafting.CraftItemFromRecipeTemplate("turbo_blueprint", done)).VornCode,
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    const std::string blueprint = Buy("turbo_blueprint");
    for (int scrap = 0; scrap < 5; ++scrap) {
        Buy("scrap_metal");
    }
    Buy("circuit_board");
    ERROR_OF(crafting.CraftItemFromRecipe("unknown", done));
    // The refused call has also left its "done" in the list; without this it would show up in the
    // order checked below.
    TakeSteps();

    const auto crafted = RESULT_OF(VornCraftResult, crafting.CraftItemFromRecipe(blueprint, done))
                             .CraftedItemInstance;
    // The caches lose the spent instances before the callback runs, and the new balance is read
    // last. The scrap stack causes no removal, since 4 of its 5 pieces go and one stays.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("removed", "removed", "done", "crafted sport_turbo", "175 CR"));
    EXPECT_EQ(inventory.GetInventoryItemFromCache(crafted.InstanceID), crafted);
    // Scrap stacks, so a new purchase lands on the piece that was left and the instance returned
    // has a count of 1 + 1 = 2.
    EXPECT_EQ(inventory.GetInventoryItemFromCache(Buy("scrap_metal"))->Count, 2)
        << "one scrap was left";
    EXPECT_THAT(LocalState({.ItemsDependencies = {{"sport_turbo", 1}}}),
                ElementsAre("sport_turbo 1/1"));
}

TEST_F(CraftingModule, AnUpgradeReplacesTheCachedInstanceUpToTheLastLevel)
{
    // Paid in gems to keep the credits for the upgrade: two scraps bring 1,000 down to 950, and
    // the upgrade costs 400 of them.
    const std::string turbo = Buy("sport_turbo", "GM");
    Buy("scrap_metal");
    Buy("scrap_metal");
    const auto local = RESULT_OF(VornGetNextUpgradeStateResult,
                                 crafting.GetItemNextUpgradeStateFromCache(turbo, done));
    const auto server =
        RESULT_OF(VornGetNextUpgradeStateResult, crafting.GetItemNextUpgradeState(turbo, done));
    EXPECT_EQ(std::tuple(local.CurrentUpgradeIndex, local.NextUpgradeIndex, local.IsMax),
              std::tuple(0, 1, false));
    EXPECT_THAT(Shown(local.DependencyState), ElementsAre("scrap_metal 2/2", "CR 950/400"));
    EXPECT_EQ(local, server);
    TakeSteps();

    const auto upgraded =
        RESULT_OF(VornUpgradeItemResult, crafting.UpgradeItemToNextLevel(turbo, done));
    EXPECT_EQ(upgraded.UpgradedLevelIndex, 1);
    EXPECT_THAT(TakeSteps(), ElementsAre("removed", "done", "upgraded to 1", "550 CR"));
    // The same instance id still finds the item after the upgrade, now at level 1 and with the
    // price of level 2.
    const auto next = RESULT_OF(VornGetNextUpgradeStateResult,
                                crafting.GetItemNextUpgradeStateFromCache(turbo, done));
    EXPECT_EQ(std::pair(next.CurrentUpgradeIndex, next.NextUpgradeIndex), std::pair(1, 2));
    EXPECT_THAT(Shown(next.DependencyState), ElementsAre("scrap_metal 0/5", "CR 550/900"));
    // The upgrade took both scraps, so all 5 are missing for the next level.
    EXPECT_EQ(ERROR_OF(crafting.UpgradeItemToNextLevel(turbo, done)).Message,
              "You need 5 more Scrap metal");

    // Puts an edited copy into the local cache to reach the last level without paying for it. The
    // server still has the item at level 1, so just the cached state is asked for from here on.
    VornInventoryItem top = *inventory.GetInventoryItemFromCache(turbo);
    top.UpgradeIndex = 2;
    inventory.UpdateRequest(top);
    const auto last = RESULT_OF(VornGetNextUpgradeStateResult,
                                crafting.GetItemNextUpgradeStateFromCache(turbo, done));
    // At the last level the next index repeats the current one, and there is neither a next state
    // nor anything to pay.
    EXPECT_EQ(std::tuple(last.IsMax, last.CurrentUpgradeIndex, last.NextUpgradeIndex),
              std::tuple(true, 2, 2));
    EXPECT_FALSE(last.NextUpgradeState);
    EXPECT_THAT(Shown(last.DependencyState), IsEmpty());
}

TEST_F(CraftingModule, ACraftThatEndsAfterSignOutReachesOnlyItsCallback)
{
    const std::string blueprint = Buy("turbo_blueprint");
    for (int scrap = 0; scrap < 4; ++scrap) {
        Buy("scrap_metal");
    }
    Buy("circuit_board");
    // The hold must be set before the call it applies to. Settling then lets the request go out
    // while the player is still signed in, so that the reply alone arrives after the sign-out.
    link->HoldNext("CraftItemFromRecipe");
    crafting.CraftItemFromRecipe(blueprint, [&](const VornCraftResult& result) {
        steps.push_back(result.IsSuccess ? "late" : "failed");
    });
    Settle();
    auth.Logout(nullptr);
    ReleaseReplies();
    // The craft succeeded on the server, yet no removal, craft or balance event follows, and the
    // emptied cache stays empty.
    EXPECT_THAT(TakeSteps(), ElementsAre("late"));
    EXPECT_THAT(inventory.GetInventoryFromCache(nullptr).VornInstances, IsEmpty());
}

}  // namespace
}  // namespace vorn
