/*
 * Changes the player's record held in `game` and decides from counters and flags whether a popup
 * may be shown. Jobs run in a cycle: UpdateJobs adds progress up to the goal and marks the job,
 * then ClaimJobs pays and starts the next level. Dates are kept as tick text and derived from the
 * current time or from the stored date. ClaimJobs, SetSpecialEventsData and, through it,
 * UpdateSpecialEventsData call Save; the other methods here do not.
 */
#include <algorithm>

#include "core/model/courier_type.h"
#include "core/model/fuel_type.h"
#include "core/model/stored_time.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"

namespace core {
namespace {

constexpr std::chrono::minutes kFirstRefillDelay(10);
constexpr std::chrono::hours kCourierHeadStart(12);

// CourierOne takes twelve hours off the planned time, so an order due at 20:00 comes at 08:00. Any
// other courier, or a plan that cannot be parsed, gives a time one minute ago, so the order is
// already due.
std::string DeliveryBy(CourierType courier, std::string_view plannedTicks)
{
    const auto planned = base::DateTime::FromTicksText(plannedTicks);
    if (courier == CourierType::CourierOne && planned) {
        return (*planned - kCourierHeadStart).TicksText();
    }
    return TicksFromNow(-std::chrono::minutes(1));
}

}  // namespace

bool PlayerManager::UpdateJobs(menu::JobsType type, double progress)
{
    return UpdateJobs(type, progress, menu::JobsData::Get().GetJobsData(type));
}

// True only on the call that reaches the goal. A null helper, an unclaimed reward or a finished
// job changes nothing.
bool PlayerManager::UpdateJobs(menu::JobsType type, double progress,
                               const menu::JobsData::Helper* data)
{
    menu::JobsDataPlayer& quest = GetJobsDataPlayer(type);
    if (!data || quest.needToClaim || data->IsFinished(quest.level)) return false;

    const double goal = data->Goal(quest.level);
    // Progress beyond the goal is dropped: at 4 of 5, adding 3 stores 5 and carries nothing into
    // the next level.
    quest.progress = std::min(quest.progress + progress, goal);
    if (quest.progress < goal) return false;

    quest.needToClaim = true;
    questReached();
    return true;
}

void PlayerManager::ClaimJobs(menu::JobsType type, int braskCoins, int points)
{
    BraskCoinsAmonut() += static_cast<float>(braskCoins);
    game->profile.AdXp(points);
    menu::JobsDataPlayer& quest = GetJobsDataPlayer(type);
    // Replacing the whole record also clears the claim mark, without which UpdateJobs would go on
    // refusing progress.
    quest = {.type = type, .level = quest.level + 1};
    Save({"Jobs", "Profile"});
}

bool PlayerManager::CheckJobsToClaim()
{
    return std::ranges::any_of(game->jobsDatas, &menu::JobsDataPlayer::needToClaim);
}

void PlayerManager::CreateJobsSave()
{
    game->jobsDatas = SavedGame::FreshJobs();
}

bool PlayerManager::CanShowFuellPopup() const
{
    return !showFuellPopup && countLoseRace > 9;
}

bool PlayerManager::CanShowJoinDiscord() const
{
    return !game->profile.joinDiscord && !showJoinDiscord && countRace > 24;
}

bool PlayerManager::CanShowAdOffer() const
{
    return game->profile.adOfferPlayerData.current < menu::AdOfferPlayerData::kStepCount &&
           !showAdOffer && countEnter > 4;
}

bool PlayerManager::CanShowParkingPopup() const
{
    // One free spot is enough to qualify: with garageSpot 4, three cars will do.
    return !showParkingPopup && countShowroomEnter >= 5 &&
           game->cars.Count() >= game->profile.garageSpot - 1;
}

bool PlayerManager::CanShowCourierPopup() const
{
    return !showCourierPopup && countUpgradeEnter > 4 && game->cars.GetCurrentCar().HaveOrders();
}

bool PlayerManager::CheckExistingCarVIN(const std::string& carVIN)
{
    return game->cars.cars.contains(carVIN);
}

void PlayerManager::AdNewCar(cars::BoughtCar car, std::string carVIN, bool equipCar)
{
    if (equipCar) game->cars.equippedCar = carVIN;
    // The map key and the car's own VIN must agree, as Repair(Cars&) also enforces, so it is set
    // before the car is moved.
    car.VIN = carVIN;
    game->cars.cars.emplace(carVIN, std::move(car));
}

void PlayerManager::ReduceFuellAmount(int amount)
{
    cars::BoughtCar& car = game->cars.GetCurrentCar();
    car.fuellAmount -= amount;
    // A refill that is still pending keeps its date, so using more fuel does not put it off.
    if (SecondsUntil(car.nextRefillDate) <= 0) car.nextRefillDate = TicksFromNow(kFirstRefillDelay);
}

void PlayerManager::AdParkingLots(int lots, float price, FuellType fuel, int tickets)
{
    BraskCoinsAmonut() -= price;
    game->profile.garageSpot = lots;
    if (!base::EnumName(fuel).empty()) game->profile.inventory.GasTickets(fuel) += tickets;
}

bool PlayerManager::SellEngine(float price, cars::CarComponentType type)
{
    // The engine leaves the inventory before the coins are paid, so a missing one earns nothing.
    if (!RemoveReduceEngineQuantity(type)) return false;
    CoinsAmonut() += price;
    return true;
}

bool PlayerManager::RemoveReduceEngineQuantity(cars::CarComponentType type)
{
    return game->profile.inventory.TakeEngine(type);
}

bool PlayerManager::InstallNewEngine(cars::BoughtCarEngines engine, cars::CarComponentType type)
{
    if (!RemoveReduceEngineQuantity(type)) return false;
    game->cars.GetCurrentCar().AdNewEngine(std::move(engine));
    --game->profile.inventory.engineTickets;
    return true;
}

// Orders already placed are rescheduled too. With CourierOne each call takes another twelve hours
// off the stored dates, so call it once per upgrade.
void PlayerManager::UpgradeCourier(CourierType type)
{
    game->profile.courier = type;
    for (const auto& entry : game->cars.cars) {
        for (cars::BoughtCarEngines& engine : game->cars.GetCar(entry.first).engines) {
            if (!engine.orderComponents) continue;
            for (cars::OrderComponent& order : *engine.orderComponents) {
                order.finishOrderTime = DeliveryBy(type, order.finishOrderTime);
            }
        }
    }
}

void PlayerManager::NewRaceSeiresData(std::string finishDate,
                                      std::vector<modes::RaceSeriesReward> rewards)
{
    game->raceSriesData.currentOpponent = 0;
    game->raceSriesData.rewards = std::move(rewards);
    game->raceSriesData.finishDate = std::move(finishDate);
}

void PlayerManager::ClaimRaceSeriesReward(int rewardNumber)
{
    game->raceSriesData.rewards.at(rewardNumber).isClaimed = true;
}

void PlayerManager::ReduceRaceSeriesTime(std::string newFinishDate)
{
    game->raceSriesData.finishDate = std::move(newFinishDate);
}

void PlayerManager::SetSpecialEvent(const modes::SpecialEventsData& event)
{
    game->specialEvents = event;
}

void PlayerManager::SetSpecialEventsData(const modes::SpecialEventsData& event)
{
    SetSpecialEvent(event);
    Save({"SpecialEvents"});
}

// An empty date, None and -1 each mean no change, so this cannot set a field back to those values.
// Without a stored event it starts from a default one.
void PlayerManager::UpdateSpecialEventsData(std::string finishDate,
                                            modes::SpecialEventsStatus status, int currentOpponent)
{
    modes::SpecialEventsData event = game->specialEvents.value_or(modes::SpecialEventsData{});
    if (!finishDate.empty()) event.finishDate = std::move(finishDate);
    if (status != modes::SpecialEventsStatus::None) event.status = status;
    if (currentOpponent != -1) event.currentOpponent = currentOpponent;
    SetSpecialEventsData(event);
}

void PlayerManager::AdDailyBatlleData(cars::CarName car, cars::CarType carType,
                                      std::string finishDate)
{
    game->dailyBattle = {.lives = modes::DailyBattleData::kLives,
                         .car = car,
                         .carType = carType,
                         .finishDate = std::move(finishDate)};
}

void PlayerManager::CalimedDailyReward()
{
    ++game->profile.dailyReward.currentDay;
    game->profile.dailyReward.nextRewardDate = TicksFromNow(std::chrono::days(1));
}

}  // namespace core
