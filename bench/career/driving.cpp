/*
 * Works out races by calculation instead of driving them. Skill is turned into a driver with a
 * reaction, a launch and a shift offset, and the times of both cars decide who wins. UsualSeconds
 * gives the steady estimate used for shopping, while Run varies the skill, counts launch, shifts
 * and nitro, books the reward and empties RaceBuilder. A race must have been set up in RaceBuilder
 * before Run is called.
 */
#include "driving.h"

#include <algorithm>

#include "base/random.h"
#include "core/model/race_options.h"
#include "core/model/race_results.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "modes/model/opponents/pace.h"
#include "race/model/judging.h"
#include "race/model/race_builder.h"
#include "race/model/race_progress.h"
#include "vehicle/strip.h"

namespace bench {
namespace {

using race::RaceBuilder;

/// How far the skill of one race may lie from the usual.
constexpr float kFormSpread = 0.2f;
/// Even a perfect driver's thumb takes this long (s).
constexpr float kReflexSeconds = 0.1f;
constexpr float kNitroSeconds = 1.5f;
constexpr int kShiftsInShortestRace = 2;

vehicle::Driver DriverOf(float skill, bool manualLaunch)
{
    vehicle::Driver driver = vehicle::Driver::WithSkill(skill);
    // Only a manual launch costs reaction time; otherwise the driver leaves at zero.
    driver.reactionTime = manualLaunch ? driver.reactionTime + kReflexSeconds : 0;
    driver.nitroTime = kNitroSeconds;
    return driver;
}

core::LaunchType JudgeLaunch(const vehicle::Driver& driver)
{
    // A manual launch is judged by reaction time, any other by how far the revs are from the
    // ideal, which is the window's centre at 0.
    if (RaceBuilder::IsManualLaunch()) return race::JudgeReaction(driver.reactionTime);
    return race::ShiftWindow::Around(0, race::kLaunchWindowReach)
        .JudgeStart(driver.launchRpmOffset);
}

/// Counts the shifts for their quest, and gives the number of perfect ones.
int CountShifts(const vehicle::Driver& driver)
{
    // A longer race has more shifts, up to one fewer than the forward gears: at length index 1
    // with five gears, the smaller of 3 and 4 is 3.
    const int shifts =
        std::min(kShiftsInShortestRace + base::Index(RaceBuilder::raceLength),
                 RaceBuilder::player.racerCar.GetGearboxSwap().ForwardGearCount() - 1);
    const race::ShiftType judgement =
        race::ShiftWindow::Around(0, race::kShiftWindowReach).Judge(driver.shiftRpmOffset);
    // The driver has a single shift offset for the race, so either all shifts are perfect or none
    // is.
    for (int shift = 0; shift < shifts; ++shift)
        race::CountShift(judgement);
    return judgement == race::ShiftType::PerfectShift ? shifts : 0;
}

}  // namespace

float Racing::UsualSeconds(const cars::BoughtCar& car, core::RaceLength length,
                           bool manualLaunch) const
{
    return modes::PlayerSeconds(car, length, DriverOf(skill, manualLaunch));
}

RaceResult Racing::Run() const
{
    const cars::BoughtCar& car = RaceBuilder::player.racerCar;
    const race::Racer& rival = RaceBuilder::opponent.value();
    // A skill of 0.6 varies between about 0.4 and 0.8 from race to race.
    const vehicle::Driver driver = DriverOf(skill + base::RandomFloat(-kFormSpread, kFormSpread),
                                            RaceBuilder::IsManualLaunch());
    const float rivalSeconds =
        modes::OpponentSeconds(rival.racerCar, RaceBuilder::raceLength, rival.reactionTime);
    // A dead heat counts as a defeat.
    const bool win = modes::PlayerSeconds(car, RaceBuilder::raceLength, driver) < rivalSeconds;

    const core::LaunchType launch = JudgeLaunch(driver);
    race::CountLaunch(launch);
    if (car.GetEquipedEngineNitro() != cars::CarComponentType::None) race::CountNitro();
    const race::RaceOutcome outcome{.win = win,
                                    .perfectStart = launch == core::LaunchType::Perfect,
                                    .perfectShift = CountShifts(driver),
                                    .team = core::Player().GetProfile().team};
    race::UpdateProfile(win, race::CalculateRewards(RaceBuilder::raceRewardsHolder, outcome).back(),
                        core::Tell);
    // Comes last, because car and rival are references into the builder and the rewards are worked
    // out from it.
    RaceBuilder::Reset();
    return {win, rivalSeconds};
}

}  // namespace bench
