/*
 * Checks the flow of money and items through purchases, use, expiry, loot boxes and recharging
 * currency, and that the game's title data fits together. The tests with a player start from a new
 * account with 1000 CR, 25 GM and 5 EN, so the expected balances follow from the prices in the
 * calls. Time passes only through the fixture's clock, which lets a test skip hours at once. The
 * two tests about the title need no player: they load the data directly or build a Backend from an
 * edited copy.
 */
#include "server/fixture.h"
#include "server/title/title.h"
#include "vorn/core/records/items/functions.h"
#include "vorn/core/records/items/item.h"

namespace server {
namespace {

using namespace std::chrono_literals;

using Economy = ServerTest;
RUN_ON_EACH_DATABASE(Economy);

TEST_P(Economy, APurchaseChargesTheListedPriceAndDeliversEverything)
{
    ApiPlayer ada = SignIn("ada");
    // The client sends the price it believes in, and the server has to compare it with its own:
    // the tyres cost 200 CR, so neither 1 CR nor 200 GM buys them.
    for (const services::PurchaseRequest& bad :
         std::vector<services::PurchaseRequest>{{"VornItems", "street_tyres", "", "CR", 1},
                                                {"VornItems", "street_tyres", "", "GM", 200},
                                                {"VornItems", "sport_turbo", "", "CR", 1500},
                                                {"VornItems", "nothing", "", "CR", 0},
                                                {"VornCalendar", "street_tyres", "", "CR", 200},
                                                {"VornCurrency", "gem_pack", "", "", 0}}) {
        EXPECT_TRUE(ada.Try(endpoints::kPurchase, bad).error) << bad.ItemID;
    }
    EXPECT_EQ(Balance(ada), 1000);
    EXPECT_THAT(Owned(ada), IsEmpty());

    EXPECT_EQ(
        ada.Do(endpoints::kPurchase, {"VornItems", "starter_pack", "", "GM", 10}).Instances.size(),
        3u);
    EXPECT_EQ(ada.Do(functions::PostPurchaseProccessMethod, {.ItemID = "starter_pack"})
                  .PurchasedCurrencies.at("CR"),
              500u);
    // The pack adds its 500 CR to 1000 and costs 10 of the 25 GM.
    EXPECT_EQ(std::pair(Balance(ada), Balance(ada, "GM")), std::pair(1500, 15));

    // A bottle holds three uses and the pack brought three. The tyres bought next don't stack, so
    // they show up as a second entry.
    EXPECT_EQ(Buy(ada, "nitro_bottle", 150).RemainingUses, 6) << "it joins the pack's stack";
    Buy(ada, "street_tyres", 200);
    EXPECT_THAT(Owned(ada),
                ElementsAre("street_tyres", "nitro_bottle", "repair_kit", "street_tyres"));
}

TEST_P(Economy, ItemsAreUsedUpExpireAndServeOnlyTheirOwner)
{
    ApiPlayer ada = SignIn("ada");
    const std::string nitro = Buy(ada, "nitro_bottle", 150).InstanceID;
    const std::string tyres = Buy(ada, "street_tyres", 200).InstanceID;
    Buy(ada, "race_fuel", 100);

    ApiPlayer thief = SignIn("thief");
    EXPECT_EQ(thief.Refused(functions::ConsumeItemMethod, {{}, nitro, 1}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    EXPECT_EQ(thief.Refused(functions::RemoveInventoryItemsFromProfileMethod, {{}, {nitro}}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    // Three uses are left, so 4 is just too many; zero and negative counts must not pass as a free
    // use or a refill.
    for (const int count : {-1, 0, 4}) {
        EXPECT_TRUE(ada.Try(functions::ConsumeItemMethod, {{}, nitro, count}).error) << count;
    }
    EXPECT_TRUE(ada.Try(functions::SetItemEquipStateMethod, {{}, nitro, true}).error);
    // One unknown ID refuses the whole request: the tyres named beside it are still there to be
    // equipped in the next step.
    EXPECT_TRUE(
        ada.Try(functions::RemoveInventoryItemsFromProfileMethod, {{}, {tyres, "unknown"}}).error);

    ada.Do(functions::SetItemEquipStateMethod, {{}, tyres, true});
    const auto data =
        ada.Do(functions::UpdateInventoryItemDataMethod, {{}, tyres, "Pressure", "2.1"})
            .Instance.Data;
    // The new entry joins the equip mark, which lives in the same data, instead of replacing it.
    EXPECT_EQ(base::ToJson(data), R"({"IsEquipped":"true","Pressure":"2.1"})");

    // 3 - 1 leaves 2, and consuming both removes the bottle, so no updated instance comes back.
    EXPECT_EQ(ada.Do(functions::ModifyItemUsesMethod, {{}, nitro, -1}).UpdatedUsesCount, 2);
    EXPECT_FALSE(ada.Do(functions::ConsumeItemMethod, {{}, nitro, 2}).UpdatedInstance);
    // After a day the race fuel has expired, while the tyres have no end.
    clock.Advance(24h);
    EXPECT_THAT(Owned(ada), ElementsAre("street_tyres"));
}

TEST_P(Economy, ABoxOpensOnceWithADrawFromEachTable)
{
    ApiPlayer ada = SignIn("ada");
    const std::string box = Buy(ada, "street_box", 300).InstanceID;
    // The tyres are bought inside the call, so their 200 CR count in the balance below.
    EXPECT_EQ(ada.Refused(functions::UnlockContainerMethod,
                          {.Key = Buy(ada, "street_tyres", 200).InstanceID}),
              ErrorCode::ITEM_NOT_AVAILABLE);
    EXPECT_EQ(ada.Do(functions::GetLootboxesBadgeMethod).Count, 1);

    const auto loot = ada.Do(functions::UnlockContainerMethod, {.Key = box});
    ASSERT_EQ(loot.GrantedInstances.size(), 2u);
    EXPECT_THAT(loot.GrantedInstances[0].ItemID,
                testing::AnyOf("scrap_metal", "carbon_sheet", "circuit_board"));
    // 1000 - 300 - 200 leaves 500, and the box adds 50.
    EXPECT_EQ(Balance(ada), 550);
    EXPECT_THAT(ada.Do(functions::GetProfileLootboxesMethod).Instances, IsEmpty());
    EXPECT_EQ(ada.Refused(functions::UnlockContainerMethod, {.Key = box}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
}

TEST_P(Economy, EnergyRefillsToItsLimitAndBalancesNeitherOverflowNorGoNegative)
{
    ApiPlayer ada = SignIn("ada");
    const auto spend = [&](int amount) {
        return ada.Do(functions::SubtractProfileCurrencyMethod, {{}, "EN", amount}).UpdatedCurrency;
    };
    // An hour at the limit must earn nothing in advance: the first recharge still takes the full
    // 600 seconds, counted from the spending.
    clock.Advance(1h);
    EXPECT_EQ(spend(4).GetSecondsToNextRecharge(), 600);
    clock.Advance(25min);
    const vorn::VornCurrency energy = spend(1);
    // 25 minutes are two full recharges and half of a third: 1 + 2 - 1 = 2 are left, and the 300
    // seconds already waited still count after the spending.
    EXPECT_EQ(std::pair(energy.Value, energy.GetSecondsToNextRecharge()), std::pair(2, 300));
    clock.Advance(24h);
    EXPECT_EQ(Balance(ada, "EN"), 5);

    EXPECT_EQ(ada.Refused(functions::SubtractProfileCurrencyMethod, {{}, "CR", -5}),
              ErrorCode::INVALID_INPUT);
    EXPECT_EQ(ada.Refused(functions::SubtractProfileCurrencyMethod, {{}, "CR", 1001}),
              ErrorCode::INSUFFICIENT_FUNDS);
    ApiPlayer staff = SignInAs(Right::Operator);
    // The change reported is what was really added after the balance was cut off at INT_MAX, not
    // the amount asked for.
    EXPECT_EQ(
        staff.Do(functions::AddProfileCurrencyMethod, {{ada.id}, "CR", INT_MAX}).BalanceChange,
        INT_MAX - 1000);
    staff.Do(functions::GrantCurrencyPackMethod, {{ada.id}, "gem_pack"});
    EXPECT_EQ(std::pair(Balance(ada), Balance(ada, "GM")), std::pair(INT_MAX, 125));
}

// Plain TEST, as it needs neither a server nor a database. The client's own VornItem class reads
// each entry, so what it concludes is compared with the server's data.
TEST(Title, EveryCatalogEntryTellsClientsWhatItIs)
{
    const Title title = Title::Load(base::ContentFolder() / "server");
    const std::string categories = base::ToJson(title.categories);
    for (const auto& entry : title.catalog.Listing("VornItems").Entries) {
        const vorn::VornItem item(entry, nullptr, nullptr);
        using enum vorn::ItemType;
        // The container is looked at first, so an entry that was also a bundle would have to show
        // as a loot box.
        EXPECT_EQ(item.Type, entry.Container ? LOOT_BOXES
                             : entry.Bundle  ? PACKS
                                             : ITEMS)
            << item.ItemID;
        EXPECT_EQ(item.IsRecipe, title.recipes.HasRecipe(item.ItemID)) << item.ItemID;
        EXPECT_TRUE(item.GetCustomDataAsDictionary()) << item.ItemID;
        EXPECT_THAT(categories, HasSubstr(item.Category));
    }
}

TEST_P(Economy, AMistakeInTheTitleIsNamedAtStartUp)
{
    // Each wrong text must not occur in its file beforehand: the helper puts the right one back by
    // replacing all occurrences, so that the next case starts from good data.
    for (const auto& [file, right, wrong] :
         {std::tuple{"catalog.csv", "200 CR", "200 XX"},
          {"catalog.csv", "materials|street,", "materials|lost,"},
          {"drop_tables.csv", "pro,carbon_wing", "pro,lost_wing"},
          {"title/VornLevelTable.json", "repair_kit", "lost_kit"}}) {
        // The message has to name the file without folder or extension, such as "VornLevelTable".
        ExpectRefusedAtStartUp(file, right, wrong, std::filesystem::path(file).stem().string());
    }
}

}  // namespace
}  // namespace server
