/*
 * Reads stores and special offers and buys from them, checking both the requests that go out and
 * the events that come back. A purchase runs through a preparing call, the payment and a follow-up
 * call; then the caller is answered, the purchase is announced, the items enter the cache and the
 * new balances are read. Listeners and callbacks share the steps list, which shows that order. The
 * tests break the chain at different points to fix what must still happen: nothing after a
 * refusal, full delivery after a failed follow-up, and the callback alone after a sign-out.
 */
#include "base/log.h"
#include "support/backend_fixture.h"
#include "vorn/core/records/store/store_config.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/economy/store/store_module.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kGlobalOffers[] = "VornStoreGlobalOffer";

class Store : public support::BackendTest {
protected:
    // By now ann is signed in through the member initialiser, so the steps begin with what a test
    // itself causes.
    void SetUp() override
    {
        currency.OnCurrencyUpdated.Add([&](const VornCurrency& balance) {
            steps.push_back(fmt::format("{} {}", balance.Value, balance.Code));
        });
        store.OnItemPurchased.Add([&](const VornPurchaseStoreItemResult& purchase) {
            steps.push_back("purchased " + purchase.ItemID);
        });
        inventory.OnItemAdded.Add(Note("item"));
    }

    std::vector<VornInventoryItem> Cached()
    {
        return inventory.GetInventoryFromCache(nullptr).VornInstances;
    }

    VornStoreModule& store = VornModule::Get<VornStoreModule>();
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    VornInventoryModule& inventory = VornModule::Get<VornInventoryModule>();
    const std::string ann = SignInAs("ann");
};

TEST_F(Store, TheStoresAreReadAsTheServerListsThem)
{
    const auto titles = RESULT_OF(VornGetStoreTitlesResult, store.GetStoreTitles(done));
    EXPECT_THAT(titles.StoreTitles, ElementsAre(Field(&VornStoreTitle::ID, "street")));
    const auto stores = RESULT_OF(VornGetStoresResult, store.GetStores(done)).Stores;
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(RESULT_OF(VornGetStoreResult, store.GetStoreByID("street", done)).Store, stores[0]);

    const VornStoreItem fuel =
        RESULT_OF(VornGetStoreItemResult, store.GetStoreItemByID("street", "race_fuel", done)).Item;
    EXPECT_EQ(fuel.Limitation.value().LeftQuantity, 3);
    // The text stops after the colon, which leaves the offset's value open while fixing that it is
    // sent and follows the two IDs.
    EXPECT_THAT(link->Sent("GetStoreItemByID").at(0),
                HasSubstr(R"("StoreID":"street","ItemID":"race_fuel","TimeZoneOffset":)"));

    EXPECT_EQ(ERROR_OF(store.GetStoreByID("pit_lane", done)).Message,
              "This store opens at level 5");
    // Reading stores raises no event, whether the read succeeds or is refused.
    EXPECT_THAT(TakeSteps(), testing::Each("done"));
}

TEST_F(Store, APurchaseAnswersFirstAndThenUpdatesTheCaches)
{
    const auto tyres =
        RESULT_OF(VornPurchaseStoreItemResult,
                  store.PurchaseStoreItem("street_tyres", "street", "CR", 180, done));
    // The callback comes before any event, so a caller cannot count on the caches being up to date
    // inside it. The balance is 1000 - 180 = 820 CR.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "purchased street_tyres", "item", "820 CR"));
    EXPECT_FALSE(tyres.LimitationInfo);
    EXPECT_THAT(tyres.PurchasedCurrencies, IsEmpty());
    EXPECT_THAT(link->Sent("PreStorePurchaseProccess").at(0), HasSubstr("\"street_tyres\""));
    EXPECT_THAT(link->Sent("PostStorePurchaseProccess").at(0), HasSubstr("\"IsPack\":false"));

    const auto pack = RESULT_OF(VornPurchaseStoreItemResult,
                                store.PurchaseStoreItem("starter_pack", "street", "GM", 8, done));
    // Index 1 is the second follow-up, as the tyres sent the first.
    EXPECT_THAT(link->Sent("PostStorePurchaseProccess").at(1), HasSubstr("\"IsPack\":true"));
    EXPECT_EQ(pack.PurchasedCurrencies.at("CR"), 500u);
    EXPECT_EQ(std::tuple(pack.PriceCode, pack.PriceValue, pack.StoreID),
              std::tuple("GM", 8, "street"));
    EXPECT_EQ(pack.LimitationInfo.value().LeftQuantity, 0);
    // The pack costs 8 of 25 GM and brings 500 CR on top of 820, hence 17 and 1320. The matcher
    // leaves the order of the two balances open and tolerates the other steps.
    EXPECT_THAT(TakeSteps(), testing::IsSupersetOf({"17 GM", "1320 CR"}));
    // One set of tyres and the three items of the pack.
    EXPECT_EQ(Cached().size(), 4u);
}

TEST_F(Store, ARefusedPurchaseChangesNothing)
{
    // An item the store does not know is refused before the preparing call is sent.
    EXPECT_EQ(ERROR_OF(store.PurchaseStoreItem("unknown", "street", "CR", 1, done)).VornCode,
              ErrorCode::ITEM_NOT_FOUND);
    EXPECT_THAT(link->Sent("PreStorePurchaseProccess"), IsEmpty());
    SUCCEEDS(store.PurchaseStoreItem("starter_pack", "street", "GM", 8, done));
    // Drops the steps of the successful purchase, so that the check below sees the two refusals
    // alone.
    TakeSteps();
    const std::size_t cached = Cached().size();

    EXPECT_EQ(ERROR_OF(store.PurchaseStoreItem("starter_pack", "street", "GM", 8, done)).Message,
              "You have bought all you can of this");
    // The one payment is that of the first pack; the repeated purchase was stopped before it.
    EXPECT_EQ(link->Sent("purchase").size(), 1u);
    ERROR_OF(store.PurchaseStoreItem("repair_kit", "street", "CR", 100, done));
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done"));
    EXPECT_EQ(Cached().size(), cached);
}

TEST_F(Store, APaidPurchaseIsDeliveredAndAnnouncedAlsoWhenItsFollowUpFails)
{
    base::log::Capture warnings(base::log::Level::Warning);
    // The payment has gone through when this call fails, so the purchase has to count as a success
    // and the failure may only be logged.
    link->FailNext("PostStorePurchaseProccess");
    const auto pack = RESULT_OF(VornPurchaseStoreItemResult,
                                store.PurchaseStoreItem("starter_pack", "street", "GM", 8, done));
    EXPECT_EQ(std::tuple(pack.ItemID, pack.StoreID, pack.PriceCode, pack.PriceValue),
              std::tuple("starter_pack", "street", "GM", 8));
    EXPECT_EQ(pack.PurchasedInstances.size(), 3u);
    EXPECT_FALSE(pack.LimitationInfo) << "only the follow-up knows it";
    // Kept in a variable because taking the steps empties the list and two checks need them.
    const auto taken = TakeSteps();
    // Guards the range below, which would otherwise run past the end of a shorter list.
    ASSERT_GE(taken.size(), 5u) << testing::PrintToString(taken);
    EXPECT_THAT(std::vector(taken.begin(), taken.begin() + 5),
                ElementsAre("done", "purchased starter_pack", "item", "item", "item"));
    // 25 - 8 = 17 GM and 1000 + 500 = 1500 CR.
    EXPECT_THAT(taken, testing::IsSupersetOf({"17 GM", "1500 CR"}))
        << "the pack's credits as well as the price's gems";
    EXPECT_EQ(Cached().size(), 3u);
    // Exactly one warning is expected, and it must name the item, the store and the cause.
    EXPECT_THAT(warnings.Take(), ElementsAre(AllOf(HasSubstr("starter_pack"), HasSubstr("street"),
                                                   HasSubstr(services::kUnreachableMessage))));
}

TEST_F(Store, AnOfferIsBoughtLikeAStoreItemAndThenLeavesTheList)
{
    const auto offers = RESULT_OF(VornGetSpecialOffersResult, store.GetSpecialOffers(done)).Offers;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_TRUE(offers[0].HasTimeLimit && offers[0].OfferEndDate);
    EXPECT_THAT(link->Sent("GetSpecialOffers").at(0), Not(HasSubstr("TimeZoneOffset")));

    // Offers go through the same purchase call as store items, with this constant in place of a
    // store's ID.
    SUCCEEDS(store.PurchaseStoreItem("pro_box", kGlobalOffers, "GM", 10, done));
    // What remains is the second offer, so the box bought was the first.
    EXPECT_THAT(RESULT_OF(VornGetSpecialOffersResult, store.GetSpecialOffers(done)).Offers,
                ElementsAre(offers[1]));
    EXPECT_EQ(ERROR_OF(store.PurchaseStoreItem("pro_box", kGlobalOffers, "GM", 10, done)).VornCode,
              ErrorCode::ALREADY_PURCHASED);

    // An ordinary player may not grant offers, not even to the own profile; staff may, as the next
    // lines show.
    EXPECT_EQ(ERROR_OF(store.GrantSpecialOfferToProfile("starter_pack", done)).VornCode,
              ErrorCode::NOT_ENOUGH_RIGHTS);
    SignInAsStaff();
    const auto granted =
        RESULT_OF(VornSpecialOfferResult, store.GrantSpecialOfferToProfile("starter_pack", done));
    // A granted offer belongs to the profile's own offer store instead of the global one, and
    // joins the end of the caller's list.
    EXPECT_EQ(granted.Offer.StoreID, StoresContainer::PROFILE_OFFER_STORE_ID);
    EXPECT_EQ(RESULT_OF(VornGetSpecialOffersResult, store.GetSpecialOffers(done)).Offers.back(),
              granted.Offer);
}

TEST_F(Store, AnOperatorLiftsALimitSoThatItCanBeBoughtAgain)
{
    SignInAsStaff();
    SUCCEEDS(store.PurchaseStoreItem("starter_pack", "street", "GM", 8, done));
    const auto lifted = RESULT_OF(VornRevokeLimitationResult,
                                  store.RevokeItemStoreLimitation("street", "starter_pack", done));
    EXPECT_EQ(lifted.StoreID + ' ' + lifted.ItemID, "street starter_pack");
    // Without the lifted limit this second pack would be refused, as it is in
    // ARefusedPurchaseChangesNothing.
    SUCCEEDS(store.PurchaseStoreItem("starter_pack", "street", "GM", 8, done));
}

TEST_F(Store, APurchaseThatEndsAfterSignOutReachesOnlyItsCallback)
{
    link->HoldNext("PostStorePurchaseProccess");
    store.PurchaseStoreItem("street_tyres", "street", "CR", 180, Note("late"));
    // Runs the purchase up to the held reply, so the sign-out falls between payment and follow-up.
    Settle();
    auth.Logout(nullptr);
    ReleaseReplies();
    // The callback still runs, but no purchase, item or balance is announced, because they would
    // belong to a player who is no longer signed in.
    EXPECT_THAT(TakeSteps(), ElementsAre("late"));
    EXPECT_THAT(Cached(), IsEmpty());
}

}  // namespace
}  // namespace vorn
