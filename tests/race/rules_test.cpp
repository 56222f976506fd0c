/*
 * Checks the rules that need no scene: how shifts and starts are judged, the top of the rev dial,
 * what a run record keeps, and what a race pays. The cases sit on both sides of each limit, so
 * moving a limit or changing which side owns it fails a test.
 */
#include <gmock/gmock.h>

#include "core/model/race_results.h"
#include "core/model/team_names.h"
#include "modes/model/rewards/race_rewards_holder.h"
#include "race/control/race_competitor.h"
#include "race/hud/rev_dial.h"
#include "race/model/race_rewards.h"

namespace race {
namespace {

using core::LaunchType;
using testing::ElementsAre;

TEST(Judging, EdgesOfTheWindowBelongToTheBetterVerdict)
{
    struct Case {
        float rpm;
        ShiftType shift;
        LaunchType start;
    };
    // Around 6000 the perfect band runs from 5700 to 6100, both ends included. Below it a start is
    // still good down to 5200, and above it a start is good but the shift is late.
    const ShiftWindow window = ShiftWindow::Around(6000, kShiftWindowReach);
    for (const Case& each : {Case{6101, ShiftType::LateShift, LaunchType::Good},
                             Case{6100, ShiftType::PerfectShift, LaunchType::Perfect},
                             Case{5700, ShiftType::PerfectShift, LaunchType::Perfect},
                             Case{5699, ShiftType::EarlyShift, LaunchType::Good},
                             Case{5200, ShiftType::EarlyShift, LaunchType::Good},
                             Case{5199, ShiftType::EarlyShift, LaunchType::None}}) {
        EXPECT_EQ(window.Judge(each.rpm), each.shift) << each.rpm;
        EXPECT_EQ(window.JudgeStart(each.rpm), each.start) << each.rpm;
    }
    EXPECT_EQ(JudgeReaction(0.2f), LaunchType::Perfect);
    EXPECT_EQ(JudgeReaction(1), LaunchType::Good);
    EXPECT_EQ(JudgeReaction(1.01f), LaunchType::Bad);
}

TEST(RevDial, LeavesRoomAboveTheLimiter)
{
    // The dial ends at a full thousand above the limiter, so 6000 gives 7000 and not 6000, but it
    // stops growing at 10000 even for a limiter of 16000.
    for (const auto& [limiter, top] :
         {std::pair{5500, 6000}, {6000, 7000}, {9500, 10000}, {16000, 10000}}) {
        EXPECT_EQ(RevDial::GetAnalogGaugeType(static_cast<float>(limiter)).maxValue, top);
    }
}

TEST(RunRecord, KeepsTheFirstInputOfEachHundredthInOrder)
{
    RaceCompetitor racer;
    const auto shift = [&](float time, float rpm) {
        racer.AdRecordData(time, {.rpm = rpm, .recordType = RecordType::GearShift});
    };
    // A press of the pedal, on the countdown's clock, must not cost the last shift its row.
    racer.AdRecordData(2.38f, {.timePressed = 1});
    // Times are kept to the hundredth, with halves going to the even digit: 2.125 becomes 2.12 and
    // 2.375 becomes 2.38. The next shift, at 2.121, also lands on 2.12 and is dropped. The start
    // entry stays second although its time is -1, because rows keep the order of arrival.
    shift(2.125f, 1);
    shift(2.121f, 2);
    shift(kStartRecordTime, 3);
    shift(2.375f, 4);

    std::vector<std::pair<float, float>> kept;
    for (const auto& [time, input] : racer.recordRun) {
        kept.emplace_back(time, input.rpm);
    }
    EXPECT_THAT(kept,
                ElementsAre(std::pair(2.12f, 1.f), std::pair(-1.f, 3.f), std::pair(2.38f, 4.f)));
}

TEST(Rewards, RowsFollowThePlaceTheDrivingAndThePlayer)
{
    modes::RaceRewardsHolder pay;
    pay.SetValues({401, 4, 100, 1}, core::RaceRewardsType::Race);
    pay.SetValues({500, 2, 50, 1}, core::RaceRewardsType::Perfect_Start);
    pay.SetValues({99, 3, 10, 1}, core::RaceRewardsType::Perfect_Shift);

    // Rows are the finish, the start, the shifts, the team and the sum. A win pays 99 for shifts
    // whatever their number, while a loss pays per shift: 3 times 10 is 30.
    EXPECT_EQ(CalculateRewards(pay, {.win = true}),
              (RewardRows{{{401, 4}, {}, {99, 3}, {}, {500, 7}}}));
    EXPECT_EQ(CalculateRewards(pay, {.perfectStart = true, .perfectShift = 3}),
              (RewardRows{{{100, 1}, {50, 1}, {30, 3}, {}, {180, 5}}}));
    // A VIP gets a quarter more on the finish row alone: 401 becomes 501.25 and 4 becomes 5.
    EXPECT_EQ(CalculateRewards(pay, {.win = true, .isVip = true}),
              (RewardRows{{{501.25f, 5}, {}, {99, 3}, {}, {600.25f, 8}}}));
    EXPECT_EQ(CalculateRewards(pay, {.win = true,
                                     .perfectStart = true,
                                     .perfectShift = 6,
                                     .team = core::PlayerTeamNames::RevizOzuvizoda}),
              (RewardRows{{{401, 4}, {500, 2}, {99, 3}, {50, 0}, {1050, 9}}}));
}

TEST(Rewards, AdFactorFallsAsTheSumGrows)
{
    // The upper end of a band keeps the higher factor: 40 coins still give 10, and 41 give 4.
    const std::pair<float, float> cases[] = {{13, 30},    {40, 10}, {41, 4},      {300, 4},
                                             {301, 3.5f}, {800, 3}, {1200, 2.5f}, {1201, 2}};
    for (const auto& [coins, factor] : cases) {
        EXPECT_EQ(AdMultiplicator(coins), factor) << coins;
    }
}

}  // namespace
}  // namespace race
