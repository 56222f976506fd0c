/*
 * Buys from stores, offers and the catalog as signed-in players and checks prices, purchase
 * limits, store access and the start-up checks on the store files. BuyIn and RefusedIn send the
 * same purchase request and expect opposite outcomes, while Item and Offers read what a player is
 * shown before and after. Players start with 1000 CR and 25 GM, and the clock starts at noon UTC
 * on 2 June 2025, so the expected balances and dates follow from these. Balances are compared
 * after refusals too, to show that nothing was charged.
 */
#include "server/fixture.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/profile/functions.h"
#include "vorn/core/records/store/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using vorn::VornSpecialOffer;
using vorn::VornStoreItem;

// Offers are bought like store items, with one of these two names in place of a store: the first
// for offers open to everyone, the second for those granted to one player.
constexpr char kGlobalOffers[] = "VornStoreGlobalOffer";
constexpr char kGrantedOffers[] = "VornStoreProfileOffer";

class Store : public ServerTest {
protected:
    /// Buys in a store at its price, and gives what it delivered.
    std::vector<services::ItemInstance> BuyIn(ApiPlayer& player, const std::string& store,
                                              const std::string& item, const std::string& code,
                                              int price)
    {
        // The price is what the player expects to pay, not an instruction: the server compares it
        // with its own and refuses the purchase if they differ.
        return player.Do(endpoints::kPurchase, {"VornItems", item, store, code, price}).Instances;
    }

    /// A refused purchase tells only its message.
    std::string RefusedIn(ApiPlayer& player, const std::string& store, const std::string& item,
                          const std::string& code, int price)
    {
        return player.Refusal(endpoints::kPurchase, {"VornItems", item, store, code, price})
            .Message;
    }

    // The offset is the player's distance from UTC in milliseconds, east being positive, and it
    // shifts the reset date of a limit to the local clock.
    VornStoreItem Item(ApiPlayer& player, const std::string& store, const std::string& item,
                       int zoneOffset = 0)
    {
        return player.Do(functions::GetStoreItemByIDMethod, {{}, store, item, zoneOffset});
    }

    // Lists the ids in the server's order, in which the offers for everyone come before a granted
    // one.
    std::vector<std::string> Offers(ApiPlayer& player)
    {
        return Each(player.Do(functions::GetSpecialOffersMethod).Offers,
                    &VornSpecialOffer::OfferInstanceID);
    }
};
RUN_ON_EACH_DATABASE(Store);

TEST_P(Store, AnItemSellsAtTheStoresPriceAndOnlyAsTheStoreListsIt)
{
    ApiPlayer ada = SignIn("ada");
    const VornStoreItem tyres = Item(ada, "street", "street_tyres");
    EXPECT_EQ(base::ToJson(tyres.Prices), R"({"CR":180})");
    // The catalog price is 200 CR, so the store's 180 is 20 less, which is 10 percent.
    EXPECT_EQ(tyres.GetDiscount("CR"), 10);
    EXPECT_EQ(tyres.DisplayName, "Street tyres");
    EXPECT_FALSE(tyres.HasQuantityLimit);

    // The first row spells out std::tuple, and that fixes the type for the rows in bare braces.
    // The opening row offers the catalog's 200 where the store asks 180: even paying too much is
    // refused.
    for (const auto& [store, item, code, price, refusal] :
         {std::tuple{"street", "street_tyres", "CR", 200, "The price of this item has changed"},
          {"street", "street_tyres", "GM", 180, "This item is not sold for that currency"},
          {"street", "sport_turbo", "CR", 1500, "The store does not sell this"},
          {"nowhere", "street_tyres", "CR", 180, "There is no such store"},
          {kGlobalOffers, "street_tyres", "CR", 180, "There is no such offer"},
          {"street", "street_box", "GM", 4000, "The price of this item has changed"}}) {
        EXPECT_EQ(RefusedIn(ada, store, item, code, price), refusal) << store << ' ' << item;
    }
    // Store, item, currency and price are all right here, and the wrong catalog name alone is
    // enough for a refusal.
    EXPECT_EQ(
        ada.Refusal(endpoints::kPurchase, {"VornCurrency", "street_tyres", "street", "CR", 180})
            .Message,
        "The store does not sell this");
    EXPECT_EQ(Balance(ada), 1000);

    EXPECT_EQ(BuyIn(ada, "street", "street_tyres", "CR", 180).at(0).UnitPrice, 180);
    const auto pack = BuyIn(ada, "street", "starter_pack", "GM", 8);
    EXPECT_EQ(pack.size(), 3u);
    // Called after the purchase, this reports what the pack brought in currency and what remains
    // of its limit, which is one for each player.
    const auto report =
        ada.Do(functions::PostStorePurchaseProccessMethod, {{}, "street", "starter_pack", true, 0});
    EXPECT_EQ(report.PurchasedCurrencies.at("CR"), 500u);
    EXPECT_EQ(report.Limitation.value().LeftQuantity, 0);
    // In CR 1000 - 180 + 500 from the pack gives 1320, and in GM 25 - 8 gives 17.
    EXPECT_EQ(std::pair(Balance(ada), Balance(ada, "GM")), std::pair(1320, 17));
}

TEST_P(Store, ALimitRunsOutForItsPeriodOnTheServersClockAndResetsOnTheNext)
{
    ApiPlayer ada = SignIn("ada");
    const auto fuel = [&](int zoneOffset = 0) {
        return Item(ada, "street", "race_fuel", zoneOffset).Limitation.value();
    };
    EXPECT_EQ(fuel().LeftQuantity, 3);
    const auto twoHoursEast = fuel(2 * 3600 * 1000).ResetLimitDate.value();
    EXPECT_EQ(twoHoursEast.IsoText(), "2025-06-03T02:00:00") << "midnight UTC, on the local clock";
    EXPECT_EQ(fuel(-5 * 3600 * 1000).ResetLimitDate->IsoText(), "2025-06-02T19:00:00");
    // Fifteen hours is further from UTC than any time zone lies, so the offset is refused rather
    // than used to work out a date.
    EXPECT_EQ(ada.Refused(functions::GetStoreItemByIDMethod,
                          {{}, "street", "race_fuel", 15 * 3600 * 1000}),
              ErrorCode::INVALID_INPUT);

    for (int bought = 0; bought < 3; ++bought) {
        // The check before a purchase passes as long as something is left. It reserves nothing
        // visible here: the count drops to 0 after three purchases, not sooner.
        ada.Do(functions::PreStorePurchaseProccessMethod, {{}, "street", "race_fuel", 0});
        BuyIn(ada, "street", "race_fuel", "CR", 90);
    }
    const auto left =
        ada.Do(functions::PostStorePurchaseProccessMethod, {{}, "street", "race_fuel", false, 0})
            .Limitation.value();
    EXPECT_EQ(std::pair(left.LeftQuantity, left.MaxQuantity), std::pair(0, 3));
    const vorn::VornError spent =
        ada.Refusal(functions::PreStorePurchaseProccessMethod, {{}, "street", "race_fuel", 0});
    EXPECT_EQ(spent.VornCode, ErrorCode::STORE_ITEM_NOT_AVAILABLE);
    EXPECT_EQ(spent.Message, "You have bought all you can of this today");
    // The purchase enforces the limit itself and gives the same message, so a client that skips
    // the check beforehand gains nothing. The balance is 1000 less three times 90.
    EXPECT_EQ(RefusedIn(ada, "street", "race_fuel", "CR", 90), spent.Message);
    EXPECT_EQ(Balance(ada), 730);

    // Twelve hours from noon is exactly midnight UTC, when the daily count starts again at three.
    clock.Advance(12h);
    EXPECT_EQ(fuel().LeftQuantity, 3);
    BuyIn(ada, "street", "race_fuel", "CR", 90);
    EXPECT_EQ(fuel().LeftQuantity, 2);
}

TEST_P(Store, AnOperatorLiftsAPlayersLimitOfAllTime)
{
    ApiPlayer ada = SignIn("ada");
    BuyIn(ada, "street", "starter_pack", "GM", 8);
    const auto limit = Item(ada, "street", "starter_pack").Limitation.value();
    EXPECT_EQ(limit.LeftQuantity, 0);
    // A limit without a period has no date on which it resets, and the 400 days below do not bring
    // the item back.
    EXPECT_FALSE(limit.ResetLimitDate);
    clock.Advance(24h * 400);
    ada = SignIn("ada");
    EXPECT_EQ(RefusedIn(ada, "street", "starter_pack", "GM", 8),
              "You have bought all you can of this");

    ApiPlayer staff = SignInAs(Right::Operator);
    // The tyres have no limit in this store, so there is nothing to lift, and the call is refused
    // instead of passing without effect.
    EXPECT_EQ(staff.Refused(functions::RevokeStoreItemLimitationMethod,
                            {{ada.id}, "street", "street_tyres", 0}),
              ErrorCode::INVALID_INPUT);
    EXPECT_EQ(
        staff
            .Do(functions::RevokeStoreItemLimitationMethod, {{ada.id}, "street", "starter_pack", 0})
            .ProfileID,
        ada.id);
    // The one purchase is open again. Ada can pay for it, since 25 GM less the first 8 leaves 17.
    EXPECT_EQ(Item(ada, "street", "starter_pack").Limitation->LeftQuantity, 1);
    BuyIn(ada, "street", "starter_pack", "GM", 8);
}

TEST_P(Store, AStoresLimitHoldsForTheSameEntryBoughtFromTheCatalog)
{
    const std::string allBought = "You have bought all you can of this";
    // With no store named, the pack is bought from the catalog at 10 GM instead of the store's 8.
    // The limit has to be shared, or each player could get the pack once in each place.
    const services::PurchaseRequest pack{"VornItems", "starter_pack", "", "GM", 10};
    ApiPlayer ada = SignIn("ada");
    BuyIn(ada, "street", "starter_pack", "GM", 8);
    EXPECT_EQ(ada.Refusal(endpoints::kPurchase, pack).Message, allBought);
    EXPECT_EQ(Balance(ada, "GM"), 17);

    ApiPlayer bea = SignIn("bea");
    // The same rule the other way round: a purchase from the catalog uses up the store's limit.
    bea.Do(endpoints::kPurchase, pack);
    EXPECT_EQ(Item(bea, "street", "starter_pack").Limitation->LeftQuantity, 0);
    EXPECT_EQ(RefusedIn(bea, "street", "starter_pack", "GM", 8), allBought);

    // Three cans of fuel reach the daily limit, while the tyres have none and sell a fourth time
    // below. The 500 CR from the pack help to pay: 1500 less 900, 200 and 100 leaves 300.
    for (int bought = 0; bought < 3; ++bought) {
        Buy(bea, "race_fuel", 100);
        Buy(bea, "street_tyres", 200);
    }
    EXPECT_EQ(bea.Refusal(endpoints::kPurchase, {"VornItems", "race_fuel", "", "CR", 100}).Message,
              allBought + " today");
    Buy(bea, "street_tyres", 200);
    clock.Advance(12h);
    Buy(bea, "race_fuel", 100);
}

TEST_P(Store, AStoreOpensAtItsLevelOrToClanMembers)
{
    ApiPlayer ada = SignIn("ada");
    const auto open = [&] {
        return Each(ada.Do(functions::GetAllStoreTitlesMethod).StoreTitles,
                    &vorn::VornStoreTitle::ID);
    };
    EXPECT_THAT(open(), ElementsAre("street"));
    EXPECT_EQ(Each(ada.Do(functions::GetAllStoresMethod).Stores, &vorn::VornStore::ID), open());
    const vorn::VornError closed = ada.Refusal(functions::GetStoreByIDMethod, {{}, "workshop", 0});
    EXPECT_EQ(closed.Message, "This store opens at level 3");
    // A closed store refuses a purchase with the same message as a look inside, so knowing an item
    // and its price does not get around the level.
    EXPECT_EQ(RefusedIn(ada, "workshop", "scrap_metal", "CR", 25), closed.Message);
    EXPECT_EQ(
        ada.Refusal(functions::GetStoreItemByIDMethod, {{}, "crew_locker", "pro_box", 0}).Message,
        "This store is for clan members");

    // 250 experience is enough to reach level 3, which opens the workshop; the crew locker stays
    // shut until Ada has a clan.
    ada.Do(functions::AddExperienceToPlayerMethod, {.ExpToAdd = 250});
    EXPECT_THAT(open(), ElementsAre("street", "workshop"));
    ada.Do(functions::CreateClanMethod, {.DisplayName = "Night Shift"});
    EXPECT_THAT(open(), ElementsAre("street", "workshop", "crew_locker"));
    const vorn::VornStore crew = ada.Do(functions::GetStoreByIDMethod, {{}, "crew_locker", 0});
    EXPECT_THAT(Each(crew.Items, &VornStoreItem::DisplayName),
                ElementsAre("Crew box", "Racing slicks"));
    BuyIn(ada, "crew_locker", "pro_box", "GM", 12);
}

TEST_P(Store, AnOfferForEveryoneIsBoughtOnceInEachRun)
{
    ApiPlayer ada = SignIn("ada");
    const auto offers = ada.Do(functions::GetSpecialOffersMethod).Offers;
    ASSERT_EQ(offers.size(), 2u);
    const VornSpecialOffer& box = offers[0];
    // The daily offer runs from midnight to midnight, so at noon half of its 24 hours are left.
    // The weekly one lasts 168 hours and ends on Monday 9 June.
    EXPECT_EQ(std::tuple(box.ItemID, box.StoreID, box.Duration, box.OfferEndDate->IsoText()),
              std::tuple("pro_box", kGlobalOffers, 24, "2025-06-03T00:00:00Z"));
    EXPECT_EQ(std::pair(offers[1].Duration, offers[1].OfferEndDate->IsoText()),
              std::pair(168, std::string("2025-06-09T00:00:00Z")));

    ada.Do(functions::PreStorePurchaseProccessMethod, {{}, kGlobalOffers, "pro_box", 0});
    BuyIn(ada, kGlobalOffers, "pro_box", "GM", 10);
    // A bought offer disappears from the buyer's list, and buying it again in the same run is
    // refused.
    EXPECT_EQ(Offers(ada), std::vector{offers[1].OfferInstanceID});
    EXPECT_EQ(RefusedIn(ada, kGlobalOffers, "pro_box", "GM", 10),
              "You have already bought this offer");
    EXPECT_THAT(Owned(ada), ElementsAre("pro_box"));

    clock.Advance(12h);
    const auto tomorrow = Offers(ada);
    ASSERT_EQ(tomorrow.size(), 2u);
    // The next day's run has an id of its own, and that is what makes the same box available to
    // Ada again. Two boxes at 10 GM leave 5 of her 25.
    EXPECT_NE(tomorrow[0], box.OfferInstanceID);
    BuyIn(ada, kGlobalOffers, "pro_box", "GM", 10);
    EXPECT_EQ(Balance(ada, "GM"), 5);
    ApiPlayer bea = SignIn("bea");
    EXPECT_EQ(Offers(bea).size(), 2u);
}

TEST_P(Store, AGrantedOfferIsOnlyThePlayersAndLastsItsHours)
{
    ApiPlayer ada = SignIn("ada");
    ApiPlayer staff = SignInAs(Right::Operator);
    EXPECT_EQ(RefusedIn(ada, kGrantedOffers, "starter_pack", "GM", 5), "This offer is over");
    // The box is on offer to everyone but is not among the offers that can be granted.
    EXPECT_EQ(staff.Refused(functions::GrantSpecialOfferToProfileMethod, {{ada.id}, "pro_box"}),
              ErrorCode::STORE_ITEM_NOT_FOUND);

    const VornSpecialOffer granted =
        staff.Do(functions::GrantSpecialOfferToProfileMethod, {{ada.id}, "starter_pack"}).Offer;
    // The 48 hours count from the grant itself, noon to noon, and not from midnight as the offers
    // for everyone do.
    EXPECT_EQ(std::tuple(granted.StoreID, granted.Duration, granted.OfferEndDate->IsoText()),
              std::tuple(kGrantedOffers, 48, "2025-06-04T12:00:00Z"));
    // One grant has to be used or run out before the same offer can be given again.
    EXPECT_EQ(
        staff.Refused(functions::GrantSpecialOfferToProfileMethod, {{ada.id}, "starter_pack"}),
        ErrorCode::OFFER_ALREADY_GRANTRED);
    EXPECT_EQ(Offers(ada).back(), granted.OfferInstanceID);
    // The operator made the grant but sees just the two offers for everyone, and cannot buy the
    // one that was given to Ada.
    EXPECT_EQ(Offers(staff).size(), 2u);
    EXPECT_EQ(RefusedIn(staff, kGrantedOffers, "starter_pack", "GM", 5), "This offer is over");

    EXPECT_EQ(BuyIn(ada, kGrantedOffers, "starter_pack", "GM", 5).size(), 3u);
    EXPECT_EQ(Offers(ada).size(), 2u);
    EXPECT_EQ(RefusedIn(ada, kGrantedOffers, "starter_pack", "GM", 5),
              "You have already bought this offer");

    // Once the first grant is bought a new one is allowed, with a new id, so the earlier purchase
    // does not count against it.
    const std::string again =
        staff.Do(functions::GrantSpecialOfferToProfileMethod, {{ada.id}, "starter_pack"})
            .Offer.OfferInstanceID;
    EXPECT_NE(again, granted.OfferInstanceID);
    // Exactly 48 hours later the offer is already over. The last call shows that a grant which ran
    // out unbought does not stand in the way of another.
    clock.Advance(48h);
    EXPECT_THAT(Offers(ada), testing::Not(testing::Contains(again)));
    EXPECT_EQ(RefusedIn(ada, kGrantedOffers, "starter_pack", "GM", 5), "This offer is over");
    staff.Do(functions::GrantSpecialOfferToProfileMethod, {{ada.id}, "starter_pack"});
}

TEST_P(Store, AMistakeInWhatTheStoresSellOrCraftIsNamedAtStartUp)
{
    const std::string recipes = "VornItemsRecipeKey";
    // Each row replaces one piece of text in an otherwise valid file and gives the name the
    // refusal must mention. The 11 CR row, for example, breaks the discount, since 180 from 200 is
    // 10 percent. A mistake is not always reported under the file that holds it: taking the Recipe
    // mark from a catalog entry is reported under the recipes that depend on it.
    for (const auto& [file, right, wrong, named] :
         {std::tuple<std::string, std::string, std::string, std::string>{
              "store_items.csv", "street,repair_kit,", "street,lost_kit,", "store_items"},
          {"store_items.csv", "workshop,scrap_metal,", "market,scrap_metal,", "store_items"},
          {"store_items.csv", "180 CR,10 CR", "180 CR,11 CR", "store_items"},
          {"store_items.csv", "90 CR,10 CR,3 Day", "90 CR,10 CR,3 Days", "store_items"},
          {"store_items.csv", "street,repair_kit,120 CR", "street,repair_kit,0 CR", "store_items"},
          {"store_items.csv", "pit_lane,pro_box,15 GM", "pit_lane,racing_slicks,15 GM",
           "store_items"},
          {"offers.csv", ",Day,,,,", ",Day,2025-06-01T00:00:00Z,,,", "offers"},
          {"offers.csv", "50 GM,,,,48", "50 GM,Week,,,48", "offers"},
          {"title/VornItemsRecipeKey.json", "\"circuit_board\"", "\"workshop_pack\"", recipes},
          {"catalog.csv", "Recipe|Tradable,,,,,,How to lay", "Tradable,,,,,,How to lay", recipes},
          {"title/VornItemsUpgradesKey.json", "\"carbon_wing\": [", "\"nitro_bottle\": [",
           "VornItemsUpgradesKey"}}) {
        ExpectRefusedAtStartUp(file, right, wrong, named);
    }
}

}  // namespace
}  // namespace server
