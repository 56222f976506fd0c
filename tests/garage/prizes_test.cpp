/*
 * Checks the prize tables as plain data and then plays loot boxes, claims and blueprints in the
 * hub. The table tests need no scene; the others share a fixture with one owned car and a loaded
 * Garage scene. Prizes travel from a box's table through the loot box manager into the profile,
 * and the tests read them back from the profile or from the screen. Where a draw decides the
 * prize, the random numbers are scripted.
 */
#include <set>

#include "base/random.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "core/ads/ads_manager.h"
#include "core/model/cars.h"
#include "core/model/drop_prize.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "engine/scene/pictures.h"
#include "garage/loot/loot_box_manager.h"
#include "garage/model/blueprints_car.h"
#include "support/game_test.h"

namespace garage {
namespace {

using core::DropPrize;
using core::Player;

// The boxes that hold prizes. LootBoxType::None is left out, as opening it yields nothing.
constexpr std::array kBoxes{LootBoxType::Common, LootBoxType::Uncommon, LootBoxType::Rare,
                            LootBoxType::Legendary};

TEST(LootBoxTables, AddUpFitTheirPopupAndHoldEveryKindOfPrize)
{
    constexpr std::size_t kRowsOfATier = 5;
    std::set<DropPrize> kinds;
    for (const LootBoxType box : kBoxes) {
        std::set<LootBoxType> rarities;
        float percentages = 0;
        for (const auto& tier : LootBoxDrop::Get().GetPrizes(box)) {
            // The insertion fails on a duplicate, so a rarity may head only one tier of a box.
            EXPECT_TRUE(rarities.insert(tier.lootBoxType).second);
            EXPECT_LE(tier.prizes.size(), kRowsOfATier);
            percentages += tier.percentage;
            float chances = 0;
            for (const auto& prize : tier.prizes) {
                EXPECT_TRUE(engine::FindPicture(prize.icon)) << prize.icon;
                kinds.insert(prize.dropPrize);
                chances += prize.chance;
            }
            // The float sum must be exactly 100. Chances such as 12.5 add up without rounding,
            // while tenths may miss the total by a tiny amount.
            EXPECT_EQ(chances, 100);
        }
        EXPECT_EQ(percentages, 100);
    }
    // The set gathers kinds across all four boxes, so a new DropPrize value fails here until at
    // least one box offers it.
    EXPECT_EQ(kinds.size(), base::EnumValues<DropPrize>().size());
}

TEST(BlueprintCars, AreAllTheModelsThatBlueprintsUnlock)
{
    for (const cars::CarName name : base::EnumValues<cars::CarName>()) {
        // Counting catches both mistakes: a model that is missing from the list gives 0 where 1 is
        // due, and one listed twice gives 2.
        EXPECT_EQ(
            std::ranges::count(BlueprintsCar::Get().cars, name, &BlueprintsCar::Data::carName),
            cars::LoadCarDefinition(name).unlockWithBlueprints ? 1 : 0)
            << base::EnumName(name);
    }
}

class PrizesInTheHub : public support::GameTest {
protected:
    void SetUp() override
    {
        constexpr auto kNextYear = std::chrono::days(365);
        profile.tutorialComplete = true;
        // With the next daily reward a year away, none falls due while a test is in the hub.
        profile.dailyReward.nextRewardDate = core::TicksFromNow(kNextYear);
        Player().AdNewCar(cars::LoadCarDefinition(cars::CarName::M_MX5o).BuildCar({}), "VIN", true);
        LoadScene("Garage");
    }

    // Both references are bound during construction, before SetUp loads the scene, so the manager
    // has to exist by then.
    core::Profile& profile = Player().GetProfile();
    LootBoxManager& boxes = LootBoxManager::Required();
};

TEST_F(PrizesInTheHub, AClaimGrantsAtLeastOneOfEachPrize)
{
    // Amounts below one are raised to one: the 0 still adds a coin, and the -3 leaves one race
    // ticket instead of taking three away.
    boxes.Claim({{.dropPrize = DropPrize::CoinsPrize, .amount = 600},
                 {.dropPrize = DropPrize::BraskCoinsPrice, .amount = 0},
                 {.dropPrize = DropPrize::GasTicketsPremium, .amount = 2},
                 {.dropPrize = DropPrize::GasTicketsRace, .amount = -3},
                 {.dropPrize = DropPrize::PerfectLaunch, .amount = 77}});
    RunSeconds(2);

    EXPECT_EQ(profile.braskCoinsAmount, 6);
    EXPECT_THAT(profile.inventory.gasTickets, testing::ElementsAre(0, 2, 1));
    EXPECT_TRUE(Shows("2,600"));
    EXPECT_TRUE(Shows("77"));
}

TEST_F(PrizesInTheHub, AStoredBoxPaysOnceHoweverFastThePlayerTaps)
{
    const LootBoxDrop::Helper first = LootBoxDrop::Get().commonLotBoxPrizes.front().prizes.front();
    // The coin comparison at the end only makes sense if the first prize is coins.
    ASSERT_EQ(first.dropPrize, DropPrize::CoinsPrize);
    const float coins = profile.coinsAmount;
    profile.inventory.LootBoxes(LootBoxType::Common) = 2;
    Tap("inventoryButton");

    // Two zeros make both draws, of the tier and of the prize in it, land on the first entry,
    // which is the one kept in first.
    const base::ScriptedRandom lowestRolls{0, 0};
    for (const std::string_view button :
         {"Common > openButton", "OpenLootBoxPopup > claimButton"}) {
        Tap(button);
        // Taps the same spot again at once, before the screen has had time to settle. One box of
        // the two may go, and its coins may be added once.
        TapAt(Pointer());
    }
    EXPECT_EQ(profile.inventory.LootBoxes(LootBoxType::Common), 1);
    EXPECT_EQ(profile.coinsAmount, coins + static_cast<float>(first.amount));
}

TEST_F(PrizesInTheHub, TheThirdOpeningBringsAnAdBreak)
{
    EXPECT_THAT(boxes.OpenLootBox(LootBoxType::None), testing::IsEmpty());
    EXPECT_THAT(boxes.OpenLootBox(LootBoxType::Rare), testing::SizeIs(2));
    boxes.Claim({});
    RunSeconds(3);
    EXPECT_FALSE(Shows("Advertisement"));

    // The third call to OpenLootBox, counting the one with None. The advertisement must now follow
    // the claim, or there is no finishButton to tap, and the counter starts again from zero.
    EXPECT_THAT(boxes.OpenLootBox(LootBoxType::Legendary), testing::SizeIs(3));
    boxes.Claim({});
    Tap("finishButton");
    RunSeconds(1);
    EXPECT_EQ(core::Ads().counterOpenLootbox, 0);
}

TEST_F(PrizesInTheHub, ABuiltCarHasPaintOfItsOwn)
{
    profile.inventory.blueprints.fill(99);
    Tap("inventoryButton");
    Tap("Blueprints");
    Tap("unlockButton");

    cars::BoughtCar& built = Player().GetCars().GetCurrentCar();
    ASSERT_EQ(built.carName, BlueprintsCar::Get().cars.front().carName);
    // Neon is unlocked on the built car alone. If the car shared its design with OpponentsDesign,
    // the unlock would show up there too.
    built.SetNewDesignUnlock(cars::DesignType::Neon);
    EXPECT_FALSE(cars::OpponentsDesign::Get().GetDesign(built.carName, true).boughtNeon);
}

}  // namespace
}  // namespace garage
