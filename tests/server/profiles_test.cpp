/*
 * Plays signed-in players against a server through ApiPlayer and checks what they and others then
 * see of saves, names, levels, avatars and leaderboards. Do makes calls that should succeed,
 * Refused gives the error code of one that should not, and Ask sends a hand-written body. Time
 * comes from the fixture's clock, which the tests move themselves, so presence and periods end at
 * an exact second without waiting. One test also opens its own connection to the database, to
 * check stored totals that no reply shows.
 */
#include "server/fixture.h"
#include "server/sql/sql_connection.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/leaderboard/functions.h"
#include "vorn/core/records/notifications/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using vorn::ProfileLeaderboardEntry;

using Profiles = ServerTest;
RUN_ON_EACH_DATABASE(Profiles);

TEST_P(Profiles, ACloudSaveIsWholeOrAbsentAndOthersSeeOnlyPublicKeys)
{
    ApiPlayer ada = SignIn("ada");
    // Five mebibytes, then a quote, a backslash, a line break and a letter outside ASCII, which
    // shows that neither size nor escaping alters a value.
    const std::string cars = std::string(5 << 20, 'c') + "\"\\\n\u00e9";
    ada.Do(functions::SetProfilesMultiplyDataMethod,
           {.Dictionary = {{"Cars", cars}, {"Jobs", ""}, {"Bio", "Quick"}}});
    // One value of eight mebibytes has the whole call refused. The small "Jobs" beside it must not
    // be stored either, which the checks below show: "Jobs" is still empty and "Ladder" is absent.
    EXPECT_EQ(ada.Refused(functions::SetProfilesMultiplyDataMethod,
                          {.Dictionary = {{"Jobs", "new"}, {"Ladder", std::string(8 << 20, 'l')}}}),
              ErrorCode::INVALID_INPUT);

    const auto own =
        ada.Do(functions::GetProfilesDataMethod, {.Keys = {"Jobs", "Ladder", "Cars"}}).Data;
    // Three keys were asked for and two come back: a key with an empty value counts as present,
    // while one never stored is left out.
    ASSERT_EQ(own.size(), 2u);
    // Compared inside EXPECT_TRUE so that a failure doesn't print megabytes of text.
    EXPECT_TRUE(own.at("Cars").Value == cars);
    EXPECT_EQ(own.at("Jobs").Value, "");

    ApiPlayer bob = SignIn("bob");
    const auto keyOf = [](const auto& entry) { return entry.first; };
    // Ada stored both keys, but bob gets "Bio" alone. "Cars" is left out without an error, even
    // when it is the one key asked for.
    EXPECT_THAT(
        Each(bob.Do(functions::GetProfilesDataMethod, {{ada.id}, {"Cars", "Bio"}}).Data, keyOf),
        ElementsAre("Bio"));
    EXPECT_THAT(bob.Do(functions::GetProfilesDataMethod, {{ada.id}, {"Cars"}}).Data, IsEmpty());
    EXPECT_THAT(Each(bob.Do(functions::GetProfileDetailMethod,
                            {{ada.id}, "", vorn::VornProfileConstraints::Full()})
                         .ProfileData->Data,
                     keyOf),
                ElementsAre("Bio"));
}

TEST_P(Profiles, WhatEachOwnerStoresIsCountedThroughEveryChange)
{
    ApiPlayer ada = SignIn("ada");
    ApiPlayer bob = SignIn("bob");
    const auto sql = SqlConnection::Open(settings.database);
    // Owners whose kept count is not what their entries add up to.
    const auto miscounted = [&] {
        return sql->Count(
            "SELECT COUNT(*) FROM owners o LEFT JOIN data_usage u ON u.owner_id = o.id "
            "LEFT JOIN (SELECT owner_id, COUNT(*) AS entries, SUM(bytes) AS bytes FROM owner_data "
            "GROUP BY owner_id) d ON d.owner_id = o.id "
            "WHERE COALESCE(u.entries, 0) <> COALESCE(d.entries, 0) "
            "OR COALESCE(u.bytes, 0) <> COALESCE(d.bytes, 0)");
    };
    // Returns a change to run later, so the text is captured by value. The JSON is written by hand
    // because one case names the same key twice.
    const auto saveMany = [](std::string dictionary) {
        return [dictionary](ApiPlayer& player) {
            player.Ask(ApiPlayer::PathOf(functions::SetProfilesMultiplyDataMethod),
                       R"({"Dictionary":)" + dictionary + "}");
        };
    };
    // Filled by "a clan's data" and read by "a clan disbanded", so those two changes must stay in
    // this order.
    std::string clan;
    const std::pair<std::string, std::function<void(ApiPlayer&)>> changes[] = {
        {"no keys", saveMany("{}")},
        {"one key", saveMany(R"({"Cars":"12345"})")},
        {"the same value again", saveMany(R"({"Cars":"12345"})")},
        {"a longer value", saveMany(R"({"Cars":"1234567890","Jobs":""})")},
        {"a shorter value", saveMany(R"({"Cars":"1"})")},
        {"a key twice", saveMany(R"({"Bio":"abc","Bio":"abcdef"})")},
        {"refused for its size",
         saveMany(fmt::format(R"({{"Cars":"{}"}})", std::string(13 << 20, 'x')))},
        {"a clan's data",
         [&](ApiPlayer& player) {
             clan = player
                        .Do(functions::CreateClanMethod,
                            {.DisplayName = "Night Shift", .CustomData = {{"Motto", "Go"}}})
                        .ClanID;
             player.Do(functions::UpdateClanCustomDataMethod,
                       {.ClanID = clan, .UpdateRequest = {{"Motto", "Go faster"}, {"Base", ""}}});
         }},
        {"a clan disbanded",
         [&](ApiPlayer& player) {
             player.Do(functions::DisbandClanMethod, {{}, clan});
         }},
        {"an account deleted",
         [](ApiPlayer& player) { player.Do(functions::DeleteAccountMethod); }},
    };
    // The changes build on each other in one account: the longer and shorter values replace what
    // earlier rounds stored. Bob saves after each, so a change that touched another owner's total
    // would show as well.
    for (const auto& [change, make] : changes) {
        make(ada);
        saveMany(R"({"Cars":"bob's"})")(bob);
        EXPECT_EQ(miscounted(), 0) << change;
    }
    // Deleting the account and disbanding the clan must remove their rows, not leave them at zero.
    EXPECT_EQ(sql->Count("SELECT COUNT(*) FROM data_usage"), 1) << "only bob's is left";
}

TEST_P(Profiles, ANameFindsItsOldestAccountAndPresenceLapses)
{
    ApiPlayer first = SignIn("first");
    // Sets the two accounts a second apart, so that one is clearly the oldest.
    clock.Advance(1s);
    ApiPlayer second = SignIn("second");
    second.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = "Racer#1"});
    // The older account takes the name second and with spaces around it. The lookup below still
    // finds it, so account age decides, not who had the name first, and the outer spaces don't
    // count.
    first.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = " Racer#1 "});
    EXPECT_EQ(first.Refused(functions::UpdateProfileDisplayNameMethod,
                            {.DisplayName = "Oh SHIT", .ProfanityCheck = true}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    first.Do(functions::UpdateProfileOnlineStateMethod, {.OnlineThreshold = 60'000});

    const auto find = [&] {
        return second.Do(functions::GetProfileDetailByDisplayNameMethod,
                         {.DisplayName = "Racer#1"});
    };
    // The threshold is 60,000 milliseconds: after 59 seconds the player still counts as online,
    // and at exactly 60 no longer.
    clock.Advance(59s);
    EXPECT_EQ(find().ProfileID, first.id);
    EXPECT_TRUE(find().IsOnline());
    clock.Advance(1s);
    EXPECT_FALSE(find().IsOnline());
    // Despite its name, the value is the time passed since the player was last seen, here 60
    // seconds in milliseconds.
    EXPECT_EQ(find().OnlineStatus->LastSeenOnlineTimeStamp, 60'000);
}

TEST_P(Profiles, EveryLevelPassedPaysOnceAndRunsItsActions)
{
    ApiPlayer ada = SignIn("ada");
    const auto add = [&](int amount) {
        return ada.Do(functions::AddExperienceToPlayerMethod, {.ExpToAdd = amount});
    };
    EXPECT_FALSE(add(99).NewLevelReached);

    // 99 and 751 make 850, the exact start of level 5, so reaching a threshold is enough. One call
    // passes several levels, and its reward holds their currencies together.
    const auto fifth = add(751);
    EXPECT_EQ(std::tuple(fifth.CurrentLevel, fifth.PrevLevelExp, fifth.NextLevelExp),
              std::tuple(5, 850, 1300));
    EXPECT_EQ(fifth.NewLevelReward->GrantedCurrencies->at("CR"), 750u);
    EXPECT_THAT(Owned(ada), ElementsAre("repair_kit", "street_box"));
    EXPECT_EQ(ada.Do(functions::GetNotificationsMethod).Notifications.at(0).ID,
              "known_on_the_street");

    ada.Do(functions::ResetProfileStatisticsMethod);
    EXPECT_EQ(ada.Refused(functions::AddExperienceToPlayerMethod, {.ExpToAdd = -1}),
              ErrorCode::INVALID_INPUT);
    // After the reset these points bring no reward, so levels that were paid before are not paid
    // again.
    EXPECT_FALSE(add(100).NewLevelReward);
    EXPECT_EQ(Balance(ada), 1750);

    // Two such amounts add up to 4,294,967,294, far beyond an int, so a total that wrapped round
    // would miss the highest level.
    add(INT_MAX);
    EXPECT_TRUE(add(INT_MAX).ReachMaxLevel());
    // The next test shows that "phantom" can't be bought; here, after the highest level, it can be
    // set.
    ada.Do(functions::UpdateProfileAvatarIDMethod, {.ID = "phantom"});
}

TEST_P(Profiles, AvatarsAreFreeByRankOrBoughtOrUnlocked)
{
    ApiPlayer ada = SignIn("ada");
    for (const char* id : {"1", "150", "rookie"}) {
        ada.Do(functions::UpdateProfileAvatarIDMethod, {.ID = id});
        EXPECT_EQ(ada.Do(functions::GetProfileAvatarIDMethod).Result, id);
    }
    // The numbers run from 1 to 150 and must be written plainly, so "01" is refused though it
    // equals 1. "tuner" is refused here because it is not bought yet.
    for (const char* id : {"0", "151", "01", "tuner", "crew_chief"}) {
        EXPECT_TRUE(ada.Try(functions::UpdateProfileAvatarIDMethod, {.ID = id}).error) << id;
    }

    ada.Do(functions::PurchaseProfileAvatarMethod, {.ID = "tuner"});
    ada.Do(functions::UpdateProfileAvatarIDMethod, {.ID = "tuner"});
    for (const auto& [id, code] : {std::pair{"tuner", ErrorCode::ALREADY_PURCHASED},
                                   {"rookie", ErrorCode::AVATAR_HAS_NO_PRICE},
                                   {"phantom", ErrorCode::AVATAR_NOT_AVAILABLE},
                                   {"welder", ErrorCode::INSUFFICIENT_FUNDS}}) {
        EXPECT_EQ(ada.Refused(functions::PurchaseProfileAvatarMethod, {.ID = id}), code);
    }
    // None of the four refusals took money. "welder" therefore costs more than the 500 left.
    EXPECT_EQ(Balance(ada), 500);
    EXPECT_EQ(ada.Refused(functions::UpdateProfileAvatarIDMethod, {.ID = "welder"}),
              ErrorCode::AVATAR_NOT_AVAILABLE);
    EXPECT_EQ(ada.Refused(functions::UpdateProfileImageURLMethod, {.URL = "file:///etc/passwd"}),
              ErrorCode::INVALID_INPUT);
}

TEST_P(Profiles, AnAvatarAddressNamesAPublicHost)
{
    ApiPlayer ada = SignIn("ada"), bob = SignIn("bob");
    // Reads the address through bob, since what matters is what other players are given.
    const auto seen = [&] {
        return bob
            .Do(functions::GetProfileDetailMethod,
                {{ada.id}, "", vorn::VornProfileConstraints{.LoadAvatar = true}})
            .Avatar->AvatarURL;
    };
    for (const char* url : {"https://pictures.example.org/ada.png", "http://93.184.216.34/a.png"}) {
        ada.Do(functions::UpdateProfileImageURLMethod, {.URL = url});
        EXPECT_EQ(seen(), url);
    }
    for (const char* url :
         {"http://127.0.0.1:8402/v1/health", "http://localhost/a.png", "http://192.168.1.1/",
          "http://169.254.169.254/latest/meta-data/", "http://[::1]/a.png", "http://2130706433/",
          "http://intranet/a.png", "https://example.org@10.0.0.1/a.png"}) {
        EXPECT_EQ(ada.Refused(functions::UpdateProfileImageURLMethod, {.URL = url}),
                  ErrorCode::INVALID_INPUT)
            << url;
    }
    // The refused addresses must leave the last accepted one in place.
    EXPECT_EQ(seen(), "http://93.184.216.34/a.png");
}

TEST_P(Profiles, WinsAddUpUntilTheirPeriodEnds)
{
    ApiPlayer ada = SignIn("ada");
    const auto win = [&](const std::string& name) {
        return ada
            .Do(functions::UpdateStatisticMethod, {.StatisticName = name, .StatisticValue = 10})
            .StatisticValue;
    };
    // Sorted by reset date, because one clock serves all three rounds and is only moved forward.
    for (const auto& [name, reset] : {std::pair{"WinD", base::CalendarDate{2025, 6, 3}},
                                      {"WinW", {2025, 6, 9}},
                                      {"WinM", {2025, 7, 1}}}) {
        const auto end = base::DateTime::FromCalendar(reset);
        win(name);
        clock.Set(end - 1s);
        // One second before the end the win still joins the first: 10 and 10 make 20.
        EXPECT_EQ(win(name), 20) << name;
        const auto board = ada.Do(functions::GetLeaderboardMethod, {.StatisticName = name});
        EXPECT_EQ(board.NextReset, end) << name;
        clock.Set(end);
        // The end itself belongs to the new period, so the sum starts again at 10.
        EXPECT_EQ(win(name), 10) << name;
        // The finished period stays readable under the version its board had, with the old sum of
        // 20.
        EXPECT_EQ(ada.Do(functions::GetLeaderboardMethod,
                         {.StatisticName = name, .Version = board.Version})
                      .ProfileEntry->StatisticValue,
                  20);
    }
    win("TopSpeed");
    EXPECT_EQ(win("TopSpeed"), 10) << "any other statistic is replaced";
}

TEST_P(Profiles, LeaderboardsRankFromZeroWithTiesToTheEarlier)
{
    std::vector<ApiPlayer> players;
    for (const int score : {10, 50, 30, 30, 20}) {
        // Puts a second between the scores, so that the two of 30 have an earlier and a later one.
        clock.Advance(1s);
        players.push_back(SignIn(fmt::format("player {}", players.size())));
        players.back().Do(functions::AddStatisticMethod,
                          {.StatisticName = "WinM", .StatisticValue = score});
    }
    const auto ids = [](const auto& board) {
        return Each(board.Leaderboard, &ProfileLeaderboardEntry::ProfileID);
    };

    // From zero the order is 50, 30, 30, 20, 10, that is players 1, 2, 3, 4 and 0. Starting at 1
    // with two entries gives the tied players, the earlier first. The caller's own entry comes
    // along though it lies outside the page, at position 4.
    const auto page = players[0].Do(functions::GetLeaderboardMethod,
                                    {.StatisticName = "WinM", .MaxCount = 2, .StartPostion = 1});
    EXPECT_THAT(ids(page), ElementsAre(players[2].id, players[3].id));
    EXPECT_THAT(Each(page.Leaderboard, &ProfileLeaderboardEntry::StatisticPosition),
                ElementsAre(1, 2));
    EXPECT_EQ(page.ProfileEntry->StatisticPosition, 4);
    // Three entries around player 3 are one above, the player, and one below.
    EXPECT_THAT(ids(players[3].Do(functions::GetLeaderboardAroundProfileMethod,
                                  {.StatisticName = "WinM", .MaxCount = 3})),
                ElementsAre(players[2].id, players[3].id, players[4].id));

    SignInAs(Right::Operator)
        .Ask(ApiPlayer::PathOf("ForceAddFriend"),
             fmt::format(R"({{"ProfileID":"{}","FriendProfileID":"{}"}})", players[0].id,
                         players[4].id));
    const auto friends =
        players[0].Do(functions::GetFriendsLeaderboardMethod, {.StatisticName = "WinM"});
    // The board holds the caller as well as the friend and ranks them among themselves: 20 before
    // 10, so player 0 moves from position 4 to 1.
    EXPECT_THAT(ids(friends), ElementsAre(players[4].id, players[0].id));
    EXPECT_EQ(friends.ProfileEntry->StatisticPosition, 1);
}

}  // namespace
}  // namespace server
