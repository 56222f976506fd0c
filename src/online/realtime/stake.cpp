/*
 * Keeps `held`, the player's balance and car, and the copy of the stake in the saved game in step.
 * A change is made in memory first, then Record copies `held` into the save data, and one Save
 * call writes the stake together with the sections that changed. That order matters: a save before
 * Record would write the old stake beside the new balance. At start-up a stake found in the save
 * goes back through the same ReturnAll that a running game uses.
 */
#include "online/realtime/stake.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/ordered_map.h"
#include "core/cards/top_bar.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "modes/model/race_setup/race_entry.h"

namespace online {
namespace {

using core::SavedGame;

constexpr std::string_view kReturnedAtStart =
    "Your stake in an online race that never started has been returned.";

// Writes through the reference, so the player's coins change even where no top bar is there to
// show it. From 500 with a change of -200 the balance becomes 300, and the bar counts from 500 to
// 300.
void ChangeBalance(float change)
{
    float& balance = core::Player().CoinsAmonut();
    const float before = std::exchange(balance, balance + change);
    const core::UIManager* views = core::UIManager::Instance();
    if (change == 0 || !views || !views->HasView(core::views::Top_Bar)) return;
    const auto bar = views->GetView<core::TopBar>(core::views::Top_Bar);
    bar->CoinsCounting().StartCount(before, balance);
}

float TakeUpTo(int amount)
{
    // With 300 left and 500 asked, 300 is taken and returned. Callers hold that result, not the
    // amount asked, so a later return never pays back more than was taken.
    const float taken = std::min(static_cast<float>(amount), core::Player().CoinsAmonut());
    ChangeBalance(-taken);
    return taken;
}

bool InHub()
{
    return engine::scenes::CurrentName() == core::SceneNames::MAIN_SCENE;
}

}  // namespace

REGISTER_COMPONENT(Stake);

void Stake::OnStart()
{
    // What the last run of the game left here was never raced for.
    const std::optional<HeldStake>& saved = core::Player().GetSavedGame().stake;
    if (!saved) return;
    // Copied before the return, because ReturnAll works on `held` and its Record empties the very
    // optional that `saved` refers to.
    held = *saved;
    ReturnAll();
    StartRoutine(TellReturned());
}

engine::Routine Stake::TellReturned()
{
    // The stake is already back by now; only the message waits for the hub.
    co_await engine::Until([] { return core::ToastCanShow() && InHub(); });
    core::ShowToast(kReturnedAtStart);
}

void Stake::Record()
{
    std::optional<HeldStake>& saved = core::Player().GetSavedGame().stake;
    // An empty stake is stored as no stake at all, which is what OnStart tests for.
    saved = held.IsEmpty() ? std::nullopt : std::optional(held);
}

void Stake::PayEntry(int fee)
{
    held.entry += TakeUpTo(fee);
    Record();
    core::Player().Save({"Profile", SavedGame::kStakeSection});
}

void Stake::Bet(int amount)
{
    held.bets += TakeUpTo(amount);
    Record();
    core::Player().Save({"Profile", SavedGame::kStakeSection});
}

void Stake::TakeWearAndFuel()
{
    core::Cars& cars = core::Player().GetCars();
    // The car must be copied before the wear and fuel are taken, or the copy would hold the worn
    // state and RestoreTo would give nothing back.
    held.car = CarBeforeRace::Of(cars.GetCurrentCar());
    held.car->VIN = cars.equippedCar;  // The key that finds it again.
    modes::TakeWearAndFuel();
    Record();
    core::Player().Save({"Cars", SavedGame::kStakeSection});
}

void Stake::ReturnBets()
{
    // Only the bets are zeroed; the entry and the car stay held.
    ChangeBalance(std::exchange(held.bets, 0));
    Record();
    core::Player().Save({"Profile", SavedGame::kStakeSection});
}

void Stake::ReturnAll()
{
    // Entry and bets go back as one change: 100 and 250 make a single count of 350 on the bar.
    ChangeBalance(std::exchange(held.entry, 0) + std::exchange(held.bets, 0));
    // Nothing else changes the car between the load and the green light.
    if (const std::optional<CarBeforeRace> car = std::exchange(held.car, std::nullopt)) {
        // A car that is no longer found by its key is passed over; the money has been returned
        // regardless.
        if (cars::BoughtCar* owned = base::Find(core::Player().GetCars().cars, car->VIN)) {
            car->RestoreTo(*owned);
        }
    }
    Record();
    core::Player().Save({"Profile", "Cars", SavedGame::kStakeSection});
}

void Stake::GiveUpBets(int compensation)
{
    held.bets = 0;
    // A compensation of 0 leaves the balance as it is and starts no count.
    ChangeBalance(static_cast<float>(compensation));
    Record();
    core::Player().Save({"Profile", SavedGame::kStakeSection});
}

void Stake::Clear()
{
    held = {};
    Record();
    core::Player().Save({SavedGame::kStakeSection});
}

void Stake::EndUnrunRace()
{
    // As the game closes the player may be gone already; the save then returns it at the next
    // start.
    if (core::PlayerManager::Instance() && !held.IsEmpty()) ReturnAll();
}

}  // namespace online
