/*
 * Covers the catalog, purchases, grants, balances and the inventory as one flow, since a single
 * request can touch several caches. Events from the three economy modules go into one shared list
 * of steps together with the callbacks' "done", and most tests compare that list in order.
 * Balances are followed through the known starting amounts of 1,000 credits and 25 gems. The
 * backend link can fail, hold or list calls by name, which shows what happens when a reply is lost
 * or comes too late.
 */
#include "base/log.h"
#include "support/backend_fixture.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/economy/reward_post_step.h"
#include "vorn/modules/chat/chat_module.h"

namespace vorn {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Economy : public support::BackendTest {
protected:
    void SetUp() override
    {
        currency.OnCurrencyUpdated.Add([&](const VornCurrency& balance) {
            steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
        });
        items.OnItemPurchased.Add(Note("purchased"));
        items.OnItemGranted.Add(Note("granted"));
        inventory.OnItemAdded.Add(Note("item"));
        inventory.OnLootboxAdded.Add(Note("box"));
        inventory.OnLootboxOpen.Add(Note("opened"));
        inventory.OnItemRemoved.Add(Note("removed"));
        inventory.OnItemEquiped.Add(Note("equipped"));
        inventory.OnItemUnEquiped.Add(Note("unequipped"));
        // One event covers both cases: while uses are left it carries their number, and on the
        // last use it is flagged as removed.
        inventory.OnItemUsageCountChange.Add([&](const ItemUsesCountChange& change) {
            steps.push_back(change.Removed ? "used up" : fmt::format("{} uses", change.UsesLeft));
        });
    }

    /// Pays in credits, and gives the instance's id.
    std::string Buy(const std::string& itemID)
    {
        const int price = static_cast<int>(items.GetFromCache(itemID)->Prices.at("CR"));
        const auto purchase =
            RESULT_OF(VornPurchaseItemWithCurrencyResult,
                      items.PurchaseVornItemWithCurrency(itemID, "CR", price, done));
        // Leaves out the purchase's own events, so the steps begin with whatever the test does
        // next.
        steps.clear();
        return purchase.PurchasedInstances.at(0).InstanceID;
    }

    std::vector<VornInventoryItem> Cached()
    {
        // The cached inventory is returned directly, so no callback is needed and no "done" is
        // added to the steps.
        return inventory.GetInventoryFromCache(nullptr).VornInstances;
    }

    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    VornItemsModule& items = VornModule::Get<VornItemsModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    const std::string ann = SignInAs("ann");
};

TEST_F(Economy, TheCatalogIsSortedByKindWithItsRecipesAndUpgrades)
{
    EXPECT_EQ(items.AllPacks().size(), 2u);
    EXPECT_EQ(items.AllLootboxes().size(), 2u);
    // Packs and loot boxes are kept apart from the plain items, while the dictionary holds all
    // three kinds; hence the 2 + 2 = 4 extra entries.
    EXPECT_EQ(items.ItemsDictionary().size(), items.AllItems().size() + 4);
    EXPECT_TRUE(items.GetFromCache("turbo_blueprint")->GetRecipeData());
    EXPECT_TRUE(items.GetFromCache("sport_turbo")->GetUpgradeList());
    EXPECT_THAT(items.PackCategories(), ElementsAre("Starter", "Workshop"));
    // One pack among the ids is enough for a yes; a loot box does not count as a pack.
    EXPECT_TRUE(items.IsItemsFromPack({"repair_kit", "starter_pack"}));
    EXPECT_FALSE(items.IsItemsFromPack({"repair_kit", "street_box"}));

    const auto fetched = RESULT_OF(VornFetchAllResult, items.FetchAll(done));
    EXPECT_EQ(fetched.Items.size() + 4, items.ItemsDictionary().size());
    EXPECT_EQ(RESULT_OF(VornGetCategoriesResult, items.GetCategories(ItemType::LOOT_BOXES, done))
                  .Categories,
              fetched.LootboxCategories);
    EXPECT_THAT(
        RESULT_OF(VornGetItemsResult, items.GetVornItems({"Pro", ItemType::LOOT_BOXES}, done))
            .Lootboxes,
        ElementsAre(Field(&VornLootbox::ItemID, "pro_box")));
    // One id of each kind, so that the single-item request is shown to tell items, packs and boxes
    // apart as the cache does.
    for (const char* id : {"sport_turbo", "starter_pack", "pro_box"}) {
        EXPECT_EQ(RESULT_OF(VornGetItemResult, items.GetVornItemByID(id, done)).ItemType(),
                  items.GetFromCache(id)->Type);
    }
}

TEST_F(Economy, APurchaseAnswersFirstAndThenUpdatesTheCaches)
{
    SUCCEEDS(items.PurchaseVornItemWithCurrency("street_tyres", "CR", 200, done));
    // The buyer's callback runs before the caches change. Code inside it that reads the inventory
    // or the balance from the cache can still see the old state.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "purchased", "item", "800 CR"));
    // A plain item needs no second request; the follow-up call belongs to packs, whose contents
    // have to be reported.
    EXPECT_THAT(link->Sent("PostPurchaseProccess"), IsEmpty());

    const auto pack = RESULT_OF(VornPurchaseItemWithCurrencyResult,
                                items.PurchaseVornItemWithCurrency("starter_pack", "GM", 10, done));
    EXPECT_EQ(pack.PurchasedCurrencies.at("CR"), 500u);
    // The pack costs 10 of 25 gems and brings 500 credits on top of the 800 left. The order of the
    // two balances is left open.
    EXPECT_THAT(TakeSteps(), testing::IsSupersetOf({"15 GM", "1300 CR"}));
    // The tyres bought first and the three items from the pack.
    EXPECT_EQ(Cached().size(), 4u);
}

TEST_F(Economy, APaidPackIsASuccessEvenWhenItsFollowUpFails)
{
    // Has to be in place before the purchase, as it collects the warnings logged while it exists.
    base::log::Capture warnings(base::log::Level::Warning);
    // Fails the second request, at a point where the pack has already been paid for. The purchase
    // must still be reported as a success, or the player might pay again.
    link->FailNext("PostPurchaseProccess");
    const auto pack = RESULT_OF(VornPurchaseItemWithCurrencyResult,
                                items.PurchaseVornItemWithCurrency("starter_pack", "GM", 10, done));
    EXPECT_THAT(pack.PurchasedCurrencies, IsEmpty()) << "only the follow-up reports them";
    const auto taken = TakeSteps();
    // Stops the test here if there are too few steps, because the range below would otherwise run
    // past the end of the list.
    ASSERT_GE(taken.size(), 5u) << testing::PrintToString(taken);
    EXPECT_THAT(std::vector(taken.begin(), taken.begin() + 5),
                ElementsAre("done", "purchased", "item", "item", "item"));
    // With no report of the contents, the balances are still refreshed: 25 - 10 = 15 gems and
    // 1,000 + 500 = 1,500 credits.
    EXPECT_THAT(taken, testing::IsSupersetOf({"15 GM", "1500 CR"}))
        << "the pack's credits as well as the price's gems";
    // The lost follow-up is not silent: one warning names the pack and the reason.
    EXPECT_THAT(warnings.Take(),
                ElementsAre(testing::AllOf(testing::HasSubstr("starter_pack"),
                                           testing::HasSubstr(services::kUnreachableMessage))));
}

TEST_F(Economy, ARefusedPurchaseChangesNothing)
{
    EXPECT_EQ(ERROR_OF(items.PurchaseVornItemWithCurrency("unknown", "CR", 1, done)).VornCode,
              ErrorCode::ITEM_NOT_FOUND);
    // An id missing from the catalog is refused locally, before any purchase request goes out.
    EXPECT_THAT(link->Sent("purchase"), IsEmpty());
    // The first offers 1 credit for tyres that cost 200, and the second offers 1,500 with 1,000 in
    // the account.
    ERROR_OF(items.PurchaseVornItemWithCurrency("street_tyres", "CR", 1, done));
    ERROR_OF(items.PurchaseVornItemWithCurrency("sport_turbo", "CR", 1500, done));
    EXPECT_THAT(TakeSteps(), Each("done"));
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(Economy, GrantsNeedAnOperatorAndReachOnlyTheReceiversCaches)
{
    EXPECT_EQ(ERROR_OF(items.GrantItem("sport_turbo", done)).VornCode,
              ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(ERROR_OF(currency.AddCurrencyToProfile("CR", 5, done)).VornCode,
              ErrorCode::NOT_ENOUGH_RIGHTS);

    // From here on the caches belong to the staff account, while the grants go to the other
    // player.
    SignInAsStaff();
    SUCCEEDS(items.GrantItemToProfile(ann, "sport_turbo", done));
    SUCCEEDS(currency.AddCurrencyToProfile(ann, "CR", 5, done));
    // Asks the server for the receiver's balance, 1,000 + 5, because the local cache holds the
    // balance of the account that is signed in.
    EXPECT_EQ(RESULT_OF(VornGetCurrenciesResult, currency.GetProfileCurrencies(ann, done))
                  .Currencies.at("CR")
                  .Value,
              1005);
    const auto hers =
        RESULT_OF(VornGetInventoryResult, inventory.GetProfileInventoryByProfileID(ann, done));
    EXPECT_THAT(Cached(), IsEmpty());
    SUCCEEDS(
        inventory.RemoveInventoryItemFromProfile(ann, hers.VornInstances.at(0).InstanceID, done));
    // No item, removal or balance event may fire for changes to somebody else's inventory, so the
    // callbacks are all that is left.
    EXPECT_THAT(TakeSteps(), Each("done"));
    EXPECT_EQ(currency.GetFromCache("CR").Value, 1000);

    SUCCEEDS(items.GrantItem("starter_pack", done));
    // A grant to oneself updates the inventory before the callback, unlike a purchase, where
    // "done" comes first. The balance still follows at the end.
    EXPECT_THAT(TakeSteps(), ElementsAre("item", "item", "item", "granted", "done", "1500 CR"));
    SUCCEEDS(currency.GrantCurrencyPack("gem_pack", done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "125 GM", "2000 CR"));
}

TEST_F(Economy, ABalanceChangeIsAnnouncedAtOnceAndAgainWhenReadBack)
{
    SUCCEEDS(currency.SubtractCurrencyFromProfile("GM", 5, done));
    // The first 20 comes with the reply to the subtraction, the second from reading the balance
    // back from the server. Listeners must therefore cope with the same value twice.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "20 GM", "20 GM"));

    currency.ChangeRequest(std::vector<std::string>{"none", "EN"});
    // Lets the first refresh finish, so that the failure set next hits the request for gems and
    // not this one.
    Settle();
    link->FailNext("GetProfileVirtualCurrency");
    currency.ChangeRequest("GM");
    Settle();
    // The unknown code and the failed read announce nothing, and the cached gems keep their last
    // known value.
    EXPECT_THAT(TakeSteps(), ElementsAre("5 EN"));
    EXPECT_EQ(currency.GetFromCache("GM").Value, 20);
}

TEST_F(Economy, CurrencyPacksAreListedByTag)
{
    // The plain list leaves the gem pack out; it has to be asked for by its tag.
    EXPECT_THAT(RESULT_OF(VornGetCurrenciesPacksResult, currency.GetCurrenciesPacks(done)).Packs,
                ElementsAre(Field(&VornCurrencyPack::ID, "credit_pack")));
    EXPECT_THAT(
        RESULT_OF(VornGetCurrenciesPacksResult, currency.GetPacksByTag("Premium", done)).Packs,
        ElementsAre(Field(&VornCurrencyPack::ID, "gem_pack")));
}

TEST_F(Economy, AnItemIsEquippedLabelledAndRemoved)
{
    const std::string tyres = Buy("street_tyres");
    SUCCEEDS(inventory.EquipItem(tyres, done));
    EXPECT_TRUE(inventory.GetInventoryItemFromCache(tyres).value().Equipped);
    SUCCEEDS(inventory.UnEquipItem(tyres, done));
    SUCCEEDS(inventory.SetItemDataByKey(tyres, "Label", "Spare", done));
    // The upgrade level cannot be set as free item data. The refusal still calls back, which
    // accounts for the last "done" below.
    ERROR_OF(inventory.SetItemDataByKey(tyres, "UpgradeIndex", "2", done));
    EXPECT_THAT(TakeSteps(), ElementsAre("equipped", "done", "unequipped", "done", "done", "done"));
    EXPECT_EQ(Cached().at(0).GetInventoryDataByKey("Label"), "Spare");
    EXPECT_EQ(RESULT_OF(VornGetInventoryItemResult, inventory.GetItemByInstanceID(tyres, done))
                  .InventoryItem,
              Cached().at(0));

    SUCCEEDS(inventory.RemoveInventoryItem(tyres, done));
    // The first "done" belongs to the single-item request above; the removal itself gives
    // "removed" and then its callback.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "removed", "done"));
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(Economy, TheLastUseRemovesAnItem)
{
    const std::string nitro = Buy("nitro_bottle");
    // Spends uses in the local cache alone: 3 - 2 leaves 1, and the unknown instance is skipped
    // without a step.
    inventory.ConsumeSpendRequest({{nitro, 2}, {"unknown", 1}});
    EXPECT_THAT(TakeSteps(), ElementsAre("1 uses"));

    // The server never heard of the local spending, so it counts 3 - 1 = 2, and its answer
    // overwrites the 1 in the cache.
    EXPECT_EQ(RESULT_OF(VornModifyItemUsesCountResult, inventory.ModifyUsesCount(nitro, -1, done))
                  .UpdatedCount,
              2);
    EXPECT_EQ(Cached().at(0).Count, 2);
    // Taking the last two uses leaves no item to return. The removal is announced before the
    // change in uses, and both come before the callback.
    EXPECT_FALSE(RESULT_OF(VornConsumeInventoryItemResult, inventory.ConsumeItem(nitro, 2, done))
                     .ConsumedItem);
    EXPECT_THAT(TakeSteps(), ElementsAre("2 uses", "done", "removed", "used up", "done"));
    EXPECT_THAT(Cached(), IsEmpty());
}

TEST_F(Economy, AnItemOnOfferIsListedButNotCached)
{
    const std::string tyres = Buy("street_tyres");
    Buy("repair_kit");
    // Offering the tyres in chat marks them as in trading. The server keeps listing them with that
    // flag, but they leave the cache.
    SUCCEEDS(VornModule::Get<VornChatModule>().SendItemMessageToGroupChat(
        "VornGlobalChat", {.InstanceID = tyres}, done));
    const auto parts =
        RESULT_OF(VornGetInventoryResult, inventory.GetInventoryByCategory("Parts", done));
    EXPECT_THAT(parts.VornInstances, ElementsAre(Field(&VornInventoryItem::IsInTrading, true)));
    const auto onlyTheKit = ElementsAre(Field(&VornInventoryItem::Category, "Supplies"));
    EXPECT_THAT(Cached(), onlyTheKit);

    auth.Logout(nullptr);
    EXPECT_THAT(Cached(), IsEmpty());
    // Signing in fills the cache anew, which must leave out the offered item just as the live
    // update did.
    SignInAs("ann");
    EXPECT_THAT(Cached(), onlyTheKit);
}

TEST_F(Economy, OpeningABoxSwapsItForItsContents)
{
    const std::string box = Buy("street_box");
    EXPECT_EQ(inventory.GetLootboxesBadgeFromCache(nullptr).Count, 1);
    EXPECT_EQ(RESULT_OF(VornBadgeResult, inventory.GetLootboxesBadge(done)).Count, 1);
    EXPECT_EQ(RESULT_OF(VornGetLootboxesResult, inventory.GetLootboxes(done)).Lootboxes.size(), 1u);
    EXPECT_THAT(
        RESULT_OF(VornGetLootboxesResult, inventory.GetLootboxesByCategory("Pro", done)).Lootboxes,
        IsEmpty());
    // Throws away the "done" of the three requests above, so that opening the box starts with an
    // empty list.
    TakeSteps();

    SUCCEEDS(inventory.OpenLootbox(box, done));
    // The box is announced as opened before its two items arrive, and the callback runs once they
    // are in. The balance is read back last.
    EXPECT_THAT(TakeSteps(), ElementsAre("opened", "item", "item", "done", "750 CR"));
    EXPECT_EQ(inventory.GetLootboxesBadgeFromCache(nullptr).Count, 0);
}

TEST_F(Economy, RepliesForAFormerPlayerReachOnlyTheirCallbacks)
{
    const std::string tyres = Buy("street_tyres");
    const std::string nitro = Buy("nitro_bottle");
    const std::string box = Buy("street_box");
    // One held reply for each of the eight requests below. A name that matched none of them would
    // let that reply through before the sign-out.
    for (const char* call : {"purchase", "GetProfileInventory", "SetItemEquipState",
                             "ConsumeItemUses", "UnlockContainer", "UpdateInvertoryItemDataByKey",
                             "GetProfileVirtualCurrency", "SubtractProfileVirtualCurrency"}) {
        link->HoldNext(call);
    }
    // Taking the base result lets one callback serve all eight requests, though their result types
    // differ.
    const auto late = [&](const VornBaseResult& result) {
        steps.push_back(result.IsSuccess ? "late" : "failed");
    };
    items.PurchaseVornItemWithCurrency("repair_kit", "CR", 120, late);
    inventory.GetInventory(late);
    inventory.EquipItem(tyres, late);
    inventory.ConsumeItem(nitro, late);
    inventory.OpenLootbox(box, late);
    inventory.SetItemDataByKey(tyres, "Label", "Spare", late);
    currency.GetProfileCurrencies(late);
    currency.SubtractCurrencyFromProfile("GM", 1, late);
    // Sends everything while the player is still signed in; the sign-out then falls between the
    // requests and their replies.
    Settle();

    auth.Logout(nullptr);
    ReleaseReplies();
    // All eight callers hear of their success, but no module event joins them, so nobody's caches
    // are filled after the sign-out.
    EXPECT_EQ(TakeSteps(), std::vector<std::string>(8, "late"));
    EXPECT_THAT(Cached(), IsEmpty());
    EXPECT_FALSE(currency.CacheCurrencies());
}

TEST_F(Economy, TheRewardPostStepPlacesItsEventAsAsked)
{
    // This reward exists just in the test and was never granted by the server. That is why the
    // balance read back stays at 25 gems instead of rising to 26.
    const GrantRewardResult reward{.GrantedInstances = {{"kit", "repair_kit"}},
                                   .GrantedCurrencies = CurrencyAmounts{{"GM", 1}}};
    base::Event<const GrantRewardResult&> onReward;
    onReward.Add(Note("reward"));
    const auto run = [&](const std::string& player, const std::optional<GrantRewardResult>& granted,
                         RewardEventOrder order) {
        RunRewardPostStep(player, granted, onReward, order);
        // Waits for the balance to be read back, so that each run returns all of its own steps and
        // leaves none for the next.
        Settle();
        return TakeSteps();
    };
    // The order moves the reward event to either side of the item event; the balance comes last
    // both times.
    EXPECT_THAT(run(ann, reward, RewardEventOrder::AfterItems),
                ElementsAre("item", "reward", "25 GM"));
    EXPECT_THAT(run(ann, reward, RewardEventOrder::BeforeItems),
                ElementsAre("reward", "item", "25 GM"));
    // Without a reward, or when it belongs to another player than the one signed in, neither the
    // event nor any cache update happens.
    EXPECT_THAT(run(ann, std::nullopt, RewardEventOrder::AfterItems), IsEmpty());
    EXPECT_THAT(run("another", reward, RewardEventOrder::AfterItems), IsEmpty());
}

}  // namespace
}  // namespace vorn
