/*
 * Checks the profile module: name and avatar, levels, saved data, bans and the regular report that
 * a player is online. Much of it compares what the server holds with what the game caches, above
 * all when a call is refused or its reply arrives after another player has signed in. The tests
 * for the online report count the requests that were sent, since those updates reach no caller.
 */
#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "support/backend_fixture.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/profile/online_status_processor.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class ProfileModule : public support::BackendTest {
protected:
    VornCurrencyModule& currency = VornModule::Get<VornCurrencyModule>();
    const std::string ann = SignInAs("ann");
};

TEST_F(ProfileModule, NameAndAvatarChangeOnlyWhenTheServerAgrees)
{
    profile.OnDisplayNameUpdated.Add(Note("name"));
    profile.OnAvatarUpdated.Add(Note("avatar"));
    profile.OnAcountInfoGetted.Add(Note("account"));
    SUCCEEDS(profile.UpdateDisplayName("Ann", done));
    ERROR_OF(profile.UpdateDisplayName("", done));
    EXPECT_EQ(profile.DisplayName(), "Ann");
    SUCCEEDS(profile.UpdateAvatarID("12", done));
    SUCCEEDS(profile.UpdateAvatarUrl("https://example.org/a.png", done));
    // Ann has not bought this avatar, so it can't be selected and the earlier one stays.
    ERROR_OF(profile.UpdateAvatarID("tuner", done));
    SUCCEEDS(profile.GetAccountInfo(done));
    // An accepted change completes before its event, a refused one completes without an event, and
    // the account read raises its event before completing.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "name", "done", "done", "avatar", "done", "avatar",
                                         "done", "account", "done"));
    // The address and the id were set by separate calls, and neither wiped out the other.
    const AvatarInfo avatar{"https://example.org/a.png", "12"};
    EXPECT_EQ(profile.Avatar(), avatar);

    const std::string bo = SignInAs("bo");
    const auto seen = RESULT_OF(
        VornGetProfileResult,
        profile.GetProfileDetailByDisplayName("Ann", VornProfileConstraints::Full(), done));
    EXPECT_EQ(seen.ProfileID, ann);
    EXPECT_EQ(seen.Avatar, avatar);
    EXPECT_TRUE(seen.OnlineStatus.value().IsOnline);
    EXPECT_EQ(RESULT_OF(VornGetProfileResult, profile.GetProfileDetail({{ann}}, done)).DisplayName,
              "Ann");
    EXPECT_EQ(
        RESULT_OF(VornGetProfileAvatarIDResult, profile.GetProfileAvatarID(ann, done)).AvatarID,
        "12");
    EXPECT_EQ(RESULT_OF(VornGetProfilesResult, profile.GetProfilesDetails({{ann, bo}}, done))
                  .Profiles.size(),
              2u);
}

TEST_F(ProfileModule, ABoughtAvatarIsPaidForButNotSelected)
{
    const auto before = profile.Avatar();
    EXPECT_FALSE(RESULT_OF(VornGetProfileAvatarTableResult, profile.GetProfileAvatarTable(done))
                     .Table.Avatars.empty());
    // Buying unlocks the avatar and takes the money, but selecting it would need a call of its
    // own.
    SUCCEEDS(profile.PurchaseAvatar("tuner", done));
    EXPECT_EQ(currency.GetFromCache("CR").Value, 500);
    EXPECT_EQ(profile.Avatar(), before);
    const auto table = RESULT_OF(VornGetProfileAvatarTableWithStatesResult,
                                 profile.GetProfileAvatarTableWithStates(done));
    EXPECT_TRUE(
        FindBy(table.TableWithStates.AvatarStates, &VornAvatarState::ID, "tuner")->Purchased);
}

TEST_F(ProfileModule, ANewLevelHandsItsRewardToTheCaches)
{
    const auto table = RESULT_OF(VornGetLevelTableResult, profile.GetLevelTable(done)).Table;
    // The test climbs to level 3, so the table needs at least that many rows.
    ASSERT_GE(table.Table.size(), 3u);
    currency.OnCurrencyUpdated.Add(Note("balance"));
    VornModule::Get<VornInventoryModule>().OnItemAdded.Add(Note("item"));
    profile.OnPlayerExperienceUpdated.Add(Note("experience"));
    TakeSteps();

    EXPECT_FALSE(
        RESULT_OF(VornLevelDataResult, profile.AddExpirienceToProfile(10, done)).IsNewLevel);
    EXPECT_THAT(TakeSteps(), ElementsAre("experience", "done"));
    // 10 and 240 make 250, enough to go from level 1 past level 2 straight to level 3.
    EXPECT_TRUE(
        RESULT_OF(VornLevelDataResult, profile.AddExpirienceToProfile(240, done)).IsNewLevel);
    // The item and the experience are in place when the caller is answered, while the balance is
    // announced only after the completion.
    EXPECT_THAT(TakeSteps(), ElementsAre("item", "experience", "done", "balance"));
    EXPECT_EQ(profile.CachedLevelInfo().CurrentLevel, 3);
    EXPECT_EQ(currency.GetFromCache("CR").Value, 1450);
}

TEST_F(ProfileModule, TheDataCacheGrowsByReadsAndNotBySaves)
{
    const std::string garage(2'000'000, 'c');
    SUCCEEDS(profile.SaveProfileData({{"Profile", "first"}, {"Cars", garage}}, done));
    // The cache exists but is empty: saving does not put the values into it.
    EXPECT_THAT(profile.CachedProfileData().value(), IsEmpty());

    const auto read =
        RESULT_OF(VornGetProfileDataResult,
                  profile.GetProfileData(std::vector<std::string>{"Cars", "Missing"}, done));
    // A key that was never saved is left out of the result and does not make the read fail.
    EXPECT_THAT(read.Data, ElementsAre(Key("Cars")));
    // Compared inside EXPECT_TRUE so that a failure doesn't print two million characters.
    EXPECT_TRUE(read.Data.at("Cars").Value == garage);
    SUCCEEDS(profile.GetProfileData("Profile", done));
    SUCCEEDS(profile.SaveProfileData("Profile", "second", done));
    // The second read added its key to the one from the first. The later save reached the server
    // alone, so the cache still has "first".
    EXPECT_EQ(profile.CachedProfileData()->size(), 2u);
    EXPECT_EQ(profile.CachedProfileData()->at("Profile").Value, "first");
}

TEST_F(ProfileModule, NothingOfOnePlayerEndsUpInTheCachesOfAnother)
{
    SUCCEEDS(profile.SaveProfileData({{"Bio", "public"}, {"Cars", "private"}}, done));
    SUCCEEDS(profile.GetProfileData("Cars", done));
    for (const char* call : {"GetProfilesData", "AddExperienceToPlayer", "UpdateProfileDisplayName",
                             "UpdateProfileAvatarID"}) {
        // Holds the replies to the four calls below. The server carries them out for ann, but the
        // game hears of it when bo is signed in.
        link->HoldNext(call);
    }
    profile.GetProfileData("Cars", Note("late"));
    profile.AddExpirienceToProfile(250, Note("late"));
    profile.UpdateDisplayName("Ann", Note("late"));
    profile.UpdateAvatarID("12", Note("late"));
    Settle();

    auth.Logout(nullptr);
    SignInAs("bo");
    ReleaseReplies();
    // All four callers are still answered; signing in had already emptied the list of earlier
    // steps.
    EXPECT_EQ(TakeSteps().size(), 4u);
    const auto data = RESULT_OF(
        VornGetProfileDataResult,
        profile.GetProfileDataByPlayerID(ann, std::vector<std::string>{"Bio", "Cars"}, done));
    // Bo may see only one of ann's two keys.
    EXPECT_THAT(data.Data, ElementsAre(Key("Bio")));
    // Level 3 shows that the held call did count for ann, so the reply was kept out of bo's caches
    // and the change itself was not lost.
    EXPECT_EQ(RESULT_OF(VornLevelDataResult, profile.GetProfileLevelDetail(ann, done))
                  .LevelInfo.CurrentLevel,
              3);

    EXPECT_THAT(profile.CachedProfileData().value(), IsEmpty());
    EXPECT_EQ(profile.CachedLevelInfo().CurrentLevel, 1);
    EXPECT_NE(profile.DisplayName(), "Ann");
    EXPECT_NE(profile.Avatar().value().AvatarID, "12");
}

TEST_F(ProfileModule, OnlyAnOperatorBansAndGrants)
{
    const VornBanProfileRequest request{
        .ProfileIDToBan = ann, .Reason = "Jumped the light", .BanHours = 2};
    SignInAs("bo");
    EXPECT_EQ(ERROR_OF(profile.BanProfile(request, done)).VornCode, ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(ERROR_OF(profile.GrantAvatar("tuner", done)).VornCode, ErrorCode::NOT_ENOUGH_RIGHTS);

    SignInAsStaff();
    EXPECT_EQ(RESULT_OF(VornGrantAvatarResult, profile.GrantAvatar("tuner", done)).GrantedAvatarID,
              "tuner");
    const auto activeBans = [&] {
        const auto bans =
            RESULT_OF(VornBanListResult, profile.GetProfileBanList(ann, done)).BanList;
        // Counting by the flag gives the right number whether or not revoked bans stay on the
        // list.
        return std::ranges::count(bans, true, &BanDetail::Active);
    };
    const BanDetail ban =
        RESULT_OF(VornBanProfileResult, profile.BanProfile(request, done)).BanInfo;
    // Comparing for equality needs a clock that stands still between the ban and this line.
    EXPECT_EQ(ban.Expires, base::UtcNow() + std::chrono::hours(2));
    SUCCEEDS(profile.BanProfile(request, done));
    SUCCEEDS(profile.RevokeProfileBan(ban.BanId, done));
    // Two bans were placed and one revoked by its id, so the other must still hold.
    EXPECT_EQ(activeBans(), 1);
    SUCCEEDS(profile.RevokeAllProfileBans(ann, done));
    EXPECT_EQ(activeBans(), 0);
}

class OnlineState : public ProfileModule {
protected:
    /// How many updates were sent since the last call.
    std::size_t TakeUpdates()
    {
        const std::size_t total = link->Sent("UpdateProfileOnlineState").size();
        // The exchange stores the new total and hands back the old one: with 3 counted and 5 sent,
        // the result is 2 and the next call starts from 5.
        return total - std::exchange(counted, total);
    }

    std::size_t counted = 0;
};

TEST_F(OnlineState, IsSentAtSignInAndEachIntervalByOneLoopUntilSignOut)
{
    EXPECT_THAT(link->Sent("UpdateProfileOnlineState"),
                ElementsAre(HasSubstr(R"("OnlineThreshold":60000)")));
    SignInAs("bo");
    Pass(9.5f);
    // These are the updates at the sign-ins of ann and bo; 9.5 is too short for one from the loop.
    EXPECT_EQ(TakeUpdates(), 2u);
    link->FailNext("UpdateProfileOnlineState");
    Pass(11);
    // The time since bo's sign-in is now 20.5, which covers two intervals of ten. The first update
    // fails without stopping the loop, and a loop left over from ann would push the count higher.
    EXPECT_EQ(TakeUpdates(), 2u);

    // With the session back, a loop that had outlived the sign-out would be heard.
    const auto session = profile.AuthenticationContex();
    auth.Logout(nullptr);
    services::Backend().RestoreSession(session);
    Pass(11);
    EXPECT_EQ(TakeUpdates(), 0u);
}

TEST_F(OnlineState, CanFollowListedCallsInstead)
{
    const ProfileConfigData config{
        .OnlineUpdateBehavior = OnlineStatusBehavior::WHEN_SPECIFIC_CALLS,
        .TriggerMethods = {"GetProfilesData", "UpdateProfileOnlineState"}};
    // A second processor is built by hand here, because it needs a configuration that differs from
    // the interval behaviour tested above.
    OnlineStatusProcessor processor(profile, config,
                                    VornModule::Get<VornProfileModule>().RoutineRunner());
    processor.StartUpdate();
    // Discards what was sent before the calls under test.
    TakeUpdates();

    SUCCEEDS(profile.GetProfileData("Cars", done));
    // The update call is itself on the list of triggers, yet the count stays at two, so it does
    // not set itself off without end.
    EXPECT_EQ(TakeUpdates(), 2u);
    link->FailNext("GetProfilesData");
    ERROR_OF(profile.GetProfileData("Cars", done));
    // This call is not on the list and adds no update.
    SUCCEEDS(profile.GetAccountInfo(done));
    EXPECT_EQ(TakeUpdates(), 1u);

    processor.Dispose();
    SUCCEEDS(profile.GetProfileData("Cars", done));
    // After disposal a listed call no longer triggers anything.
    EXPECT_EQ(TakeUpdates(), 0u);
}

}  // namespace
}  // namespace vorn
