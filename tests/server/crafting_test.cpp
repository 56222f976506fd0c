/*
 * Plays through crafting and item upgrades as a client would, and checks what each takes from the
 * inventory and the balance. A test stocks a player with Buy, which costs money, or Give, which
 * doesn't, compares the state the server reports with the recipe's needs, then crafts or upgrades
 * and looks at what is left. Refusals are checked along the way, together with what they must
 * leave untouched.
 */
#include "server/fixture.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/crafting/functions.h"
#include "vorn/core/records/items/functions.h"

namespace server {
namespace {

using vorn::CraftStateContainer;
using vorn::ItemDependencyState;

class Crafting : public ServerTest {
protected:
    /// Each state as "id present/needed".
    static std::vector<std::string> Shown(const CraftStateContainer& state)
    {
        return Each(state.GetDependencyList(), [](const ItemDependencyState& each) {
            return fmt::format("{} {}/{}", each.ID, each.PresentCount, each.NeedCount);
        });
    }

    // Signed in on first use and then kept, so a test that never needs staff doesn't create the
    // account and one that does has a single session.
    ApiPlayer& Staff()
    {
        if (!staff) staff.emplace(SignInAs(Right::Operator));
        return *staff;
    }

    // Goes through the staff's grant call, so the player's balance stays as it was. The ID
    // returned is that of the instance, which crafting from a blueprint and upgrades ask for, not
    // the catalog ID.
    std::string Give(ApiPlayer& player, const std::string& item)
    {
        return Staff()
            .Do(functions::GrantItemsToProfileMethod, {{player.id}, {item}})
            .GrantedInstances.at(0)
            .InstanceID;
    }

    CraftStateContainer RecipeState(ApiPlayer& player, const std::string& recipe)
    {
        return player.Do(functions::GetRecipeDependencyStateMethod, {.ID = recipe}).DependencyState;
    }

    std::optional<ApiPlayer> staff;
};
RUN_ON_EACH_DATABASE(Crafting);

TEST_P(Crafting, ABlueprintBuildsItsItemOnceFromWhatThePlayerHas)
{
    ApiPlayer ada = SignIn("ada");
    const std::string blueprint = Buy(ada, "turbo_blueprint", 400).InstanceID;
    // The 1000 CR of a new account less 400 for the blueprint. Items come before currencies in the
    // list.
    EXPECT_THAT(Shown(RecipeState(ada, "turbo_blueprint")),
                ElementsAre("scrap_metal 0/4", "circuit_board 0/1", "CR 600/300"));
    const vorn::VornError short_ =
        ada.Refusal(functions::CraftItemFromRecipeMethod, {.ID = blueprint});
    // The circuit board is missing too, but the message names only the first shortage.
    EXPECT_EQ(short_.Message, "You need 4 more Scrap metal");

    for (int copy = 0; copy < 5; ++copy) {
        Buy(ada, "scrap_metal", 25);
    }
    ada.Do(endpoints::kPurchase, {"VornItems", "circuit_board", "", "GM", 2});
    const CraftStateContainer ready = RecipeState(ada, "turbo_blueprint");
    // Five scraps at 25 CR bring 600 down to 475; the board was paid for in GM.
    EXPECT_THAT(Shown(ready), ElementsAre("scrap_metal 5/4", "circuit_board 1/1", "CR 475/300"));
    EXPECT_TRUE(ready.ReadyToGraft());

    const auto crafted = ada.Do(functions::CraftItemFromRecipeMethod, {.ID = blueprint});
    EXPECT_EQ(crafted.CraftedInstance.ItemID, "sport_turbo");
    EXPECT_EQ(crafted.SpendedInstanesIDs.at(0), blueprint);
    // Only instances that are gone altogether are listed here. The stack of scrap still has one of
    // its five left, so it counts as consumed instead.
    EXPECT_EQ(crafted.SpendedInstanesIDs.size(), 2u) << "the blueprint and the circuit board";
    EXPECT_EQ(crafted.ConsumedItems.size(), 1u) << "four of the five scraps";
    EXPECT_EQ(base::ToJson(crafted.SpendedCurrencies), R"({"CR":300})");
    EXPECT_THAT(Owned(ada), ElementsAre("scrap_metal", "sport_turbo"));
    EXPECT_EQ(Balance(ada), 175);
    // The blueprint was used up by the first craft, so its ID no longer leads to anything.
    EXPECT_EQ(ada.Refused(functions::CraftItemFromRecipeMethod, {.ID = blueprint}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
}

TEST_P(Crafting, ARefusedCraftTakesNothingAndNeedsTheCallersOwnBlueprint)
{
    ApiPlayer ada = SignIn("ada");
    ApiPlayer bea = SignIn("bea");
    const std::string blueprint = Give(ada, "wing_blueprint");
    for (int sheet = 0; sheet < 5; ++sheet) {
        Give(ada, "carbon_sheet");
    }
    Give(ada, "scrap_metal");
    const std::string scrap = Give(ada, "scrap_metal");
    // Leaves 500 CR where the recipe asks for 600, so that money is all that's missing.
    ada.Do(functions::SubtractProfileCurrencyMethod, {{}, "CR", 500});

    EXPECT_EQ(ada.Refusal(functions::CraftItemFromRecipeMethod, {.ID = blueprint}).VornCode,
              ErrorCode::INSUFFICIENT_FUNDS);
    EXPECT_EQ(bea.Refused(functions::CraftItemFromRecipeMethod, {.ID = blueprint}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    EXPECT_EQ(ada.Refused(functions::CraftItemFromRecipeMethod, {.ID = scrap}),
              ErrorCode::RECIPE_NOT_FOUND);
    // "carbon_wing" is what the recipe makes; the recipe itself goes by the blueprint's ID.
    EXPECT_EQ(ada.Refused(functions::GetRecipeDependencyStateMethod, {.ID = "carbon_wing"}),
              ErrorCode::RECIPE_NOT_FOUND);
    // This call takes the blueprint's catalog ID instead of an instance ID, but the player still
    // has to own one, and bea doesn't.
    EXPECT_EQ(bea.Refused(functions::CraftItemWithoutRecipeMethod, {.ID = "wing_blueprint"}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    EXPECT_EQ(Owned(ada).size(), 3u) << "the blueprint and two stacks";

    // 500 + 600 - 600 leaves the 500 CR checked at the end. The blueprint, the five sheets and
    // both scraps are used up exactly, which makes three instances spent.
    Staff().Do(functions::AddProfileCurrencyMethod, {{ada.id}, "CR", 600});
    const auto crafted = ada.Do(functions::CraftItemWithoutRecipeMethod, {.ID = "wing_blueprint"});
    EXPECT_EQ(crafted.CraftedInstance.ItemID, "carbon_wing");
    EXPECT_EQ(crafted.SpendedInstanesIDs.size(), 3u);
    EXPECT_THAT(Owned(ada), ElementsAre("carbon_wing"));
    EXPECT_EQ(Balance(ada), 500);
}

TEST_P(Crafting, OnlyItemsThatAreFreeToUseArePaidWith)
{
    // Makes the recipe ask for two tyres, which can be equipped and don't stack. It has to come
    // before SignIn, because the title is loaded when the server starts.
    EditTitle("title/VornItemsRecipeKey.json", R"("circuit_board": 1)", R"("street_tyres": 2)");
    ApiPlayer ada = SignIn("ada");
    const std::string blueprint = Give(ada, "turbo_blueprint");
    const std::string equipped = Give(ada, "street_tyres");
    const std::string offered = Give(ada, "street_tyres");
    Give(ada, "street_tyres");
    ada.Do(functions::SetItemEquipStateMethod, {{}, equipped, true});
    ada.Do(functions::SendMessageToChatMethod,
           {.ChatID = "en", .ContentType = vorn::MessageContent::ITEM, .ItemInstanceID = offered});
    // Of three tyres one is equipped and one is offered in the chat, so a single one counts.
    EXPECT_THAT(Shown(RecipeState(ada, "turbo_blueprint")), testing::Contains("street_tyres 1/2"));

    for (int scrap = 0; scrap < 4; ++scrap) {
        Give(ada, "scrap_metal");
    }
    EXPECT_EQ(ada.Refusal(functions::CraftItemFromRecipeMethod, {.ID = blueprint}).Message,
              "You need 1 more Street tyres");
    // Taking the equipped tyre off makes two that are free, just enough. The offered one must
    // survive the craft even though it is still in the inventory.
    ada.Do(functions::SetItemEquipStateMethod, {{}, equipped, false});
    ada.Do(functions::CraftItemFromRecipeMethod, {.ID = blueprint});
    EXPECT_THAT(Owned(ada), ElementsAre("street_tyres", "sport_turbo")) << "the one on offer";
}

TEST_P(Crafting, AnUpgradePaysForTheNextLevelUpToTheLast)
{
    ApiPlayer ada = SignIn("ada");
    const std::string turbo = Give(ada, "sport_turbo");
    // Asks the server anew on each call, so `first` stays a picture of the time before the
    // upgrade.
    const auto next = [&] {
        return ada.Do(functions::GetItemNextUpgradeStateMethod, {.ID = turbo});
    };
    const auto first = next();
    EXPECT_EQ(std::tuple(first.IsMax, first.CurrentUpgradeIndex, first.NextUpgradeIndex),
              std::tuple(false, 0, 1));
    EXPECT_THAT(Shown(first.DependencyState), ElementsAre("scrap_metal 0/2", "CR 1000/400"));
    EXPECT_EQ(ada.Refusal(functions::UpgradeItemWithNextStateMethod, {.ID = turbo}).Message,
              "You need 2 more Scrap metal");

    for (int scrap = 0; scrap < 7; ++scrap) {
        Give(ada, "scrap_metal");
    }
    // Together with the seven scraps this covers both levels exactly: 1300 - 400 - 900 CR and 7 -
    // 2 - 5 scraps both end at zero.
    Staff().Do(functions::AddProfileCurrencyMethod, {{ada.id}, "CR", 300});
    const auto upgraded = ada.Do(functions::UpgradeItemWithNextStateMethod, {.ID = turbo});
    EXPECT_EQ(upgraded.UpgradedLevelIndex, 1);
    // The level is kept in the item's own data, as text.
    EXPECT_EQ(upgraded.UpgradedItem.Data.at("UpgradeIndex"), "1");
    EXPECT_THAT(Shown(next().DependencyState), ElementsAre("scrap_metal 5/5", "CR 900/900"));
    ada.Do(functions::UpgradeItemWithNextStateMethod, {.ID = turbo});

    const auto top = next();
    // At the top the next index repeats the current one, and there is no next state to pay for.
    EXPECT_EQ(std::tuple(top.IsMax, top.CurrentUpgradeIndex, top.NextUpgradeIndex),
              std::tuple(true, 2, 2));
    EXPECT_FALSE(top.NextUpgradeState);
    EXPECT_EQ(ada.Refused(functions::UpgradeItemWithNextStateMethod, {.ID = turbo}),
              ErrorCode::MAX_UPGRADE_REACHED);
    EXPECT_THAT(Owned(ada), ElementsAre("sport_turbo"));
    EXPECT_EQ(Balance(ada), 0);

    // An item without upgrades is told apart from one that has reached its last level by the error
    // code.
    const std::string tyres = Give(ada, "street_tyres");
    EXPECT_EQ(ada.Refused(functions::GetItemNextUpgradeStateMethod, {.ID = tyres}),
              ErrorCode::ITEM_NOT_UPGRADABLE);
    EXPECT_EQ(SignIn("bea").Refused(functions::UpgradeItemWithNextStateMethod, {.ID = turbo}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
}

}  // namespace
}  // namespace server
