/*
 * Pins down the exact moments at which timed things open, end or run out, and the texts that count
 * down to them. A manual clock stands still at noon UTC on 31 January 2024, which is 14:00 local
 * time, and moves when a test advances it. Expected dates can therefore be compared for equality,
 * and boundaries can be probed one tick to either side. Some of the code under test counts in UTC
 * and some in local time, so a mix-up is two hours off.
 */
#include <gmock/gmock.h>

#include "base/clock.h"
#include "vorn/core/records/battle_pass/results.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/chat/chat_ban.h"
#include "vorn/core/records/currency/currency.h"
#include "vorn/core/records/store/offers.h"
#include "vorn/core/records/tooling/tournament.h"
#include "vorn/core/text/date_utils.h"
#include "vorn/core/text/feature_texts.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using enum BattlePassRewardType;
using base::TimeSpan;

constexpr std::chrono::days kDay{1};

/// Two hours east of UTC, so that using the wrong "now" shows.
class TimeRules : public testing::Test {
protected:
    // Builds a pass with six rows: levels 0 to 4 from the plain tree and one extra level at index
    // 5. The daily limit starts at the local time of the call, so a pass built after the clock has
    // moved counts from the new time.
    static VornGetBattlePassFullInformationResult Pass(int rewardsPerDay, int playerLevel)
    {
        VornGetBattlePassFullInformationResult pass;
        pass.Instance.LevelTree.resize(5);
        pass.Instance.ExtraLevelTree = {{.IsExtraLevel = true}};
        pass.Instance.ExtraLevelsEnabled = pass.Instance.TimeLimitedRewardEnabled = true;
        pass.Instance.AvailableRewardsPerDay = rewardsPerDay;
        pass.ProfileState = {
            .IsActive = true, .PlayerLevel = playerLevel, .LimitStartDate = base::LocalNow()};
        return pass;
    }

    base::ManualClock clock{base::DateTime::FromCalendar({2024, 1, 31, 12}), 2h};
};

TEST_F(TimeRules, APassLevelOpensExactlyAtItsLimitDate)
{
    // The day is the level divided by the daily allowance, rounded down: level 3 opens on day 1 at
    // two a day (3 / 2) and on day 3 at one a day.
    const struct {
        int perDay, level, opensOnDay;
    } cases[] = {{2, 1, 0}, {2, 2, 1}, {2, 3, 1}, {1, 3, 3}};
    for (const auto& [perDay, level, opensOnDay] : cases) {
        const auto row = Pass(perDay, 4).GetLevelTreeDetailList().at(level);
        EXPECT_EQ(row.GetLimitDate(), base::LocalNow() + opensOnDay * kDay);

        // Stops one tick before the limit date; for day 0 that means one tick back. The row was
        // built before the move and still changes its answer, because it reads the clock when
        // asked.
        clock.Advance(opensOnDay * kDay - TimeSpan(1));
        EXPECT_FALSE(row.IsRewardAvailableToCollect(DEFAULT)) << level;
        clock.Advance(TimeSpan(1));
        EXPECT_TRUE(row.IsRewardAvailableToCollect(DEFAULT)) << level;
    }

    auto exempt = Pass(1, 4);
    // With the limit disabled there is no limit date at all, and an allowance of zero a day below
    // locks nothing by timer.
    exempt.ProfileState.DisableTimeLimit = true;
    EXPECT_FALSE(exempt.GetLevelTreeDetailList().at(3).GetLimitDate());
    EXPECT_FALSE(Pass(0, 4).GetLevelTreeDetailList().at(3).IsRewardLockedByTimer());
}

TEST_F(TimeRules, PassRewardsAreCollectableLockedOrDimmed)
{
    // At four rewards a day, level 4 opens after 4 / 4 = 1 day, while levels 0 to 3 are open from
    // the start. That leaves the other outcomes to depend on the player's level, access and
    // collected rewards.
    auto pass = Pass(4, 1);
    pass.ProfileState.CollectedSimpleReward = {0};
    const struct {
        int level;
        BattlePassRewardType row;
        bool collectable, locked, active;
    } cases[] = {
        {0, DEFAULT, false, false, false},                                    // Collected.
        {1, DEFAULT, true, false, true},   {1, PREMIUM, false, true, false},  // No premium access.
        {2, DEFAULT, false, false, true},  // Ahead of the player.
        {4, DEFAULT, false, true, false},  // Opens tomorrow.
    };
    const auto rows = pass.GetLevelTreeDetailList();
    for (const auto& [level, row, collectable, locked, active] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(rows[level].IsRewardAvailableToCollect(row), collectable);
        EXPECT_EQ(rows[level].IsRewardLocked(row), locked);
        EXPECT_EQ(rows[level].RewardIsActive(row), active);
    }
    EXPECT_TRUE(rows.at(5).IsLast && rows[5].IsExtraLevelLocked() && !rows[4].IsLast);

    // Both answers flip once the pass is inactive: on the active pass above, the premium reward of
    // level 1 was locked and its default reward was active.
    pass.ProfileState.IsActive = false;
    const auto ended = pass.GetLevelTreeDetailList().at(1);
    EXPECT_FALSE(ended.IsRewardLocked(PREMIUM) || ended.RewardIsActive(DEFAULT));

    // An empty reward object at level 0 must not appear in the bank list, nor must the levels with
    // no bank reward. The flag is true for level 1, which the player has reached, and false for
    // level 2.
    pass.Instance.LevelTree[0].BankReward = RewardObject{};
    pass.Instance.LevelTree[1].BankReward = pass.Instance.LevelTree[2].BankReward =
        RewardObject{{"wing"}};
    EXPECT_THAT(pass.GetBankLevelTree(),
                testing::ElementsAre(BattlePassBankLevel{1, {{"wing"}}, true},
                                     BattlePassBankLevel{2, {{"wing"}}, false}));
}

TEST_F(TimeRules, AMonthlyCalendarKeepsTheYearInWhichItWasBuilt)
{
    CalendarInstance calendar{
        .ID = "abc", .Price = VornPrice{"GM", 5}, .Template = CalendarTemplate::WEEKLY_TEMPLATE};
    // Months count from zero, so 1 is February, and positions do too: 28 is the last of the 29
    // days in 2024.
    EXPECT_EQ(calendar.GetMonthlyPositions(1).back().Position, 28);
    // Moves the clock into March 2025. The old calendar still gives 29 days, while one built now
    // gives 28.
    clock.Advance(400 * kDay);
    EXPECT_EQ(calendar.GetMonthlyPositions(1).size(), 29u);
    EXPECT_EQ(CalendarInstance().GetMonthlyPositions(1).size(), 28u);

    EXPECT_EQ(calendar.GetWeeklyPositions().size(), 7u);
    calendar.CleanUp();
    EXPECT_TRUE(calendar.WeekTemplate && !calendar.MonthTemplate && !calendar.Price);
    EXPECT_EQ(calendar.GetTemplateInstanceID(), "YWJjMg");
}

TEST_F(TimeRules, PeriodsOffersBansAndRechargesEndOnTime)
{
    // One month after 31 January is cut to the last day of February, and the hour is the local
    // 14:00.
    EXPECT_EQ(Period().End, base::DateTime::FromCalendar({2024, 2, 29, 14}));

    const auto now = base::UtcNow();
    // The end is exclusive: an offer that ends exactly now is dropped, one with a tick left stays,
    // and one without an end date never runs out here. The ban below follows the same rule.
    ProfileOffers offers{{{"over", "", "", now}, {"on", "", "", now + TimeSpan(1)}, {"always"}}};
    offers.RemoveOutDated(now);
    EXPECT_TRUE(!offers.OfferExist("over") && offers.OfferExist("on") &&
                offers.OfferExist("always"));

    ProfileChatData chat;
    chat.AddBan("room", {.BannedUntil = now});
    EXPECT_TRUE(chat.IsBanned("room", now - TimeSpan(1)));
    EXPECT_FALSE(chat.IsBanned("room", now));

    // The 1.5 seconds left are cut to 1, not rounded up.
    const VornCurrency energy{"EN", 3, true, 5, now + 1500ms};
    EXPECT_EQ(energy.GetSecondsToNextRecharge(), 1);
    EXPECT_EQ(energy.ToString(), "3/5");
}

TEST_F(TimeRules, CountdownsUseTheirOwnClockShowDaysAndStopAtZero)
{
    const auto utc = base::UtcNow();
    const auto local = base::LocalNow();
    // Each input is built from the clock its function counts by; the other clock would shift the
    // text by two hours. Days are split off from the hours, and an end in the past gives zeros
    // instead of a negative time.
    const std::pair<std::string, const char*> cases[] = {
        {BattlePassUtils::GetFrameTimeLabel(utc + 2 * kDay + 5h + 14min + 9s),
         "End in 2 Days 05:14:09"},
        {BattlePassUtils::GetFrameTimeLabel(utc - 1h), "End in 00:00:00"},
        {BattlePassUtils::GetRewardLimitLabel(local + kDay), "Available in 1 Days 00:00:00"},
        {EventsUtils::GetEndDateNotification(utc + 3 * kDay + 2h), "Event end in 3 Days 02:00:00"},
        {EventsUtils::GetNextDateNotification(utc + 5h), "Event start in 05:00:00"},
        {LeaderboardTXTHandler::GetNextResetNotification(utc + 1h), "End in 01:00:00"},
        {LeaderboardTXTHandler::GetNextResetNotification(utc), "00:00:00"},
        {CalendarTXTHandler::GetNotification({.IsAvailable = true, .EndDate = local + 1h}),
         "End in 01:00:00"},
        {CalendarTXTHandler::GetNotification({}), "Not Available"},
        {StoreTXTHandler::GetNextResetLimitNotification(local + 1h, DatePeriod::Day),
         "Available in 01:00:00"},
        {StoreTXTHandler::GetNextResetLimitNotification(local + 1h, DatePeriod::AllTime),
         "Not available"},
        {StoreTXTHandler::GetOfferTimeLeft(2 * kDay + 1h), "2 Days 01:00:00"},
        {TasksTXTHandler::GetNextResetDateNotification(local + 1h), "End in 01:00:00"},
        {TasksTXTHandler::GetNextResetUTCDateNotification(utc + 1h), "End in 01:00:00"},
        {TimeUtils::ToReadableString(kDay + 2h), "1 day, 2 hs"},
        {TimeUtils::ToReadableString(5min), "5 ms"},
        {TimeUtils::ToReadableString(59s), ""},
        {ProfileTXTHandler::GetLastOnlineNotification(26h), "Last seen 1d ago"},
        {ProfileTXTHandler::GetLastOnlineNotification(90min), "Last seen 1h ago"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Two hours in milliseconds: 2 * 3,600 * 1,000.
    EXPECT_EQ(DateUtils::GetZoneOffset(), 7'200'000);
    // Text without a zone is read as UTC and comes back as local time, so 12:00 equals the local
    // 14:00.
    EXPECT_EQ(DateUtils::GetDateFromString("2024-01-31T12:00:00"), local);
    // A year counts as 365 days here, leap year or not: 365 * 86,400 * 1,000 milliseconds.
    EXPECT_EQ(DateUtils::ToutnamentDateMiliseconds(TournamentDate::Yearly), 31'536'000'000);
}

}  // namespace
}  // namespace vorn
