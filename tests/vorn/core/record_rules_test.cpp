/*
 * Tests the rules that live in the records themselves, apart from how they are stored: merging
 * rewards, which task tiers are owed, role order, defaults and limits, recipes and matchmaking
 * rules. Most tests build a record in memory, call its methods in sequence and check after each
 * stage, so later checks depend on the state left by earlier ones. Some cases start from JSON
 * where the key or the raw text is part of the rule.
 */
#include <gmock/gmock.h>

#include "vorn/core/records/chat/chat_config.h"
#include "vorn/core/records/clan/clan_meta_data.h"
#include "vorn/core/records/crafting/craft_state.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/events/event_config.h"
#include "vorn/core/records/matchmaking/matchmaking.h"
#include "vorn/core/records/notifications/notification.h"
#include "vorn/core/records/profile/level.h"
#include "vorn/core/records/store/store_config.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {
namespace {

using testing::ElementsAre;

TEST(Reward, MergesListsAmountsAndOnlyCountedExperience)
{
    // Currency A adds up to 15 and B is appended. C would reach 8,000,000,000 and is held at
    // 4,294,967,295, the largest 32-bit value, instead of wrapping round. The other side's 7
    // points do not count, as its flag is off.
    const RewardObject ours{{"a"}, {}, {{"A", 10}, {"C", 4'000'000'000}}, true, 5};
    const RewardObject theirs{{"b"}, {"box"}, {{"B", 1}, {"A", 5}, {"C", 4'000'000'000}}, false, 7};
    EXPECT_EQ(JsonPlugin::ToJson(ours.MergeReward(theirs)),
              R"({"BundledItems":["a","b"],"Lootboxes":["box"],"BundledVirtualCurrencies":)"
              R"({"A":15,"C":4294967295,"B":1},"AddExpirience":true,"ExpirienceValue":5})");
    // Experience counts as content when both the flag and an amount are present. Either one alone
    // leaves the reward empty.
    EXPECT_TRUE(RewardObject{.AddExpirience = true}.IsEmpty());
    EXPECT_TRUE(RewardObject{.ExpirienceValue = 7}.IsEmpty());
}

TEST(Task, OwesThePassedTiersThatWereNotGranted)
{
    VornClanTask task;
    task.Type = TaskType::TIERED;
    // The loop variable is a std::string so that the prefix can be joined to it. Tiers receive the
    // indexes 0, 1 and 2.
    for (const std::string name : {"first", "second", "third"}) {
        task.AddNewTier({.Index = task.GetNextTierIndex(),
                         .Reward = RewardObject{{name}},
                         .AdditionalReward = RewardObject{{"my " + name}}});
    }
    // Before any progress the answer is an empty reward, not a missing one.
    EXPECT_TRUE(task.GetNotRewardedObject().value().IsEmpty());
    EXPECT_FALSE(task.IsRewardAvailable());

    // At tier index 2 the tiers 0 and 1 are passed and 0 is already granted, so just "second" is
    // owed. The third tier is the current one and joins when the task is complete.
    task.UpdateState({.TierIndex = 2, .GrantedRewards = {0}});
    EXPECT_THAT(task.GetNotRewardedObject()->BundledItems, ElementsAre("second"));
    // The profile's share comes from AdditionalReward and follows the same choice of tiers.
    EXPECT_THAT(task.GetNotRewardedObjectForProfile()->BundledItems, ElementsAre("my second"));
    task.TaskState->IsComplete = true;
    EXPECT_THAT(task.GetNotRewardedObject()->BundledItems, ElementsAre("second", "third"));
    EXPECT_TRUE(task.IsRewardAvailable());

    // Weight gets a value of its own so that a copy that dropped it would not compare equal.
    task.Weight = 3;
    EXPECT_EQ(task.Copy<VornClanTask>(), task);

    task.TaskState->MarkRewardsAsGranted();
    EXPECT_FALSE(task.IsRewardAvailable());
    task.MarkAsNotRewarded();
    // All three tiers are owed again, including the first, which the state had listed as granted
    // from the start. Each holds one item, which makes 3 positions.
    EXPECT_EQ(task.GetNotRewardedObject()->GetPositionCount(), 3);
    // An index outside the tiers gives null, so callers have to check the result.
    task.TaskState->TierIndex = -1;
    EXPECT_EQ(task.CurrentTier(), nullptr);
}

TEST(Task, APlainTaskPaysOnceAndLocksByLevel)
{
    VornTask task{.IsLockedByLevel = true, .LockLevel = 10, .Reward = RewardObject{{"wing"}}};
    // Without a state a plain task has no answer at all, unlike the tiered task above. A default
    // state is enough to make its reward available, and Rewarded alone then turns it off.
    EXPECT_FALSE(task.GetNotRewardedObject());
    task.UpdateState({});
    EXPECT_TRUE(task.IsRewardAvailable());
    task.TaskState->Rewarded = true;
    EXPECT_FALSE(task.IsRewardAvailable());

    // Gives the lock at levels 9, 10 and 11. The filter names the levels that are open, so
    // EQUAL_OR_GREATER with 10 locks just level 9.
    const auto locksAround10 = [&](IntFilter filter) {
        task.LevelFilter = filter;
        return std::array{task.IsLevelLocking(9), task.IsLevelLocking(10), task.IsLevelLocking(11)};
    };
    EXPECT_THAT(locksAround10(IntFilter::EQUAL_OR_GREATER), ElementsAre(true, false, false));
    EXPECT_THAT(locksAround10(IntFilter::EQUAL), ElementsAre(true, false, true));
    EXPECT_THAT(locksAround10(IntFilter::EQUAL_OR_LESS), ElementsAre(false, false, true));
}

TEST(Level, TheBarHasAValueEvenForALevelOfNoLength)
{
    // The share of the way through the level: (150 - 100) / (300 - 100) = 0.25, which a float
    // holds exactly.
    EXPECT_EQ(
        (LevelInfo{.PrevLevelExp = 100, .NextLevelExp = 300, .CurrentExp = 150}).GetProgress(),
        0.25f);
    // Start and end are the same, so a plain division would be by zero. A level with its
    // experience reached shows a full bar, while a default LevelInfo shows an empty one.
    EXPECT_EQ(
        (LevelInfo{.PrevLevelExp = 300, .NextLevelExp = 300, .CurrentExp = 300}).GetProgress(), 1);
    EXPECT_EQ(LevelInfo().GetProgress(), 0);
}

TEST(ClanRoles, StayBetweenOwnerAndMember)
{
    ClanMetaData clan;
    const auto order = [&] {
        std::string ids;
        for (const ClanRoleInfo& role : clan.GetRoleList()) {
            ids += role.RoleID + " ";
        }
        return ids;
    };
    EXPECT_EQ(order(), "admins members ");
    // The second "a" and the empty id add nothing.
    for (const char* id : {"b", "a", "a", ""}) {
        clan.AddNewRole(id);
    }
    // Role b already stands directly before members and cannot move past it, and members cannot be
    // removed, so the last two calls change nothing.
    clan.MoveRoleUp("a");
    clan.MoveRoleDown("b");
    clan.RemoveRole("members");
    EXPECT_EQ(order(), "admins a b members ");
    clan.MoveRoleUp("b");
    EXPECT_EQ(order(), "admins b a members ");
    clan.MoveRoleDown("b");
    clan.RemoveRole("a");
    EXPECT_EQ(order(), "admins b members ");

    constexpr auto kKick = ClanRolePermission::KICK_MEMBER;
    clan.AddPermissionForAction("b", kKick);
    // Taking a permission from admins has no effect; they keep it. Role ids are matched by exact
    // case, so "Admins" has no rights.
    clan.RemovePermissionForAction("admins", kKick);
    EXPECT_TRUE(clan.HasPermissionForAction("b", kKick) &&
                clan.HasPermissionForAction("admins", kKick));
    EXPECT_FALSE(clan.HasPermissionForAction("members", kKick) ||
                 clan.HasPermissionForAction("Admins", kKick));
}

TEST(Configuration, FallsBackToDefaultsAndCaps)
{
    // Zero and negative values count as not configured and give 256, while anything above 3000 is
    // held there. The clan size below works alike, with 20 as default and 100 as cap.
    for (const auto [configured, expected] :
         {std::array{-5, 256}, {0, 256}, {500, 500}, {5000, 3000}}) {
        EXPECT_EQ(ChatConfigData{configured}.GetMaxCharCount(), expected);
    }
    for (const auto [configured, expected] : {std::array{0, 20}, {35, 35}, {250, 100}}) {
        EXPECT_EQ(ClanMetaData{configured}.GetClanMemberCount(), expected);
    }
    // The sticker key contains the Cyrillic letter U+0441 and has to keep it to be found.
    const auto chat = JsonPlugin::FromJson<ChatConfigData>(
        "{\"Sti\u0441kers\":[{\"ID\":\"3\"}],\"GeneralChatSecondsTTL\":9,"
        "\"GeneralChatDontRemoveCount\":5}");
    EXPECT_TRUE(chat.value().StickerExist("3"));
    // A configured 9 seconds alone does not take effect and gives -1. Nor does the general chat's
    // count of 5 reach a private chat, which gets 100.
    EXPECT_EQ(chat->GetGeneralTTL(), -1);
    EXPECT_EQ(chat->GetDontRemoveCount(ChatAccess::PRIVATE), 100);

    StoresContainer stores;
    // Spaces are ignored in both names, so a limitation saved as "night shop" is found as
    // "nightshop".
    stores.AddOrUpdateLimitation("night shop", "race fuel", {});
    EXPECT_TRUE(stores.ContainLimitationMeta("nightshop", "racefuel"));

    EventsData events;
    // Asking for an unknown id creates its entry and returns a reference to it, so the category
    // set here is kept.
    events.GetMetaData("night").Category = "races";
    EXPECT_EQ(events.GetMetaData("night").Category, "races");
    // Two entries with one id cannot both be keyed by it. The dictionary is refused as a whole
    // rather than dropping one of them.
    events.GetMetaList().push_back({.ID = "night"});
    EXPECT_FALSE(events.GetMetaDataAsDictionary());
}

TEST(Crafting, DuplicatesShareARecipeAndOneShortageBlocksIt)
{
    VornRecipeContainer recipes;
    recipes.AddOrUpdateRecipe("a", {});
    // Both names refer to the same recipe object, so a change made through one shows through the
    // other. Duplicating a missing recipe creates nothing.
    recipes.Duplicate("a", "b");
    recipes.Duplicate("missing", "c");
    recipes.GetRecipe("a")->ItemIdToGraft = "wing";
    EXPECT_EQ(recipes.GetRecipe("b")->ItemIdToGraft, "wing");
    EXPECT_FALSE(recipes.HasRecipe("c"));

    // Having exactly the amount needed is enough, as with 5 and 5. The entry with 3 and 2 falls
    // short and blocks the craft, although the currency is still covered.
    CraftStateContainer state{.CurrenciesState = {{"CR", {"CR", 5, 5}}}};
    EXPECT_TRUE(state.ReadyToGraft());
    state.ItemsState["scrap"] = {"scrap", 3, 2};
    EXPECT_FALSE(state.ReadyToGraft());
}

TEST(Actions, KeepTheirContentAndMerge)
{
    ProfileEvent action;
    // An action without content gives a default record, so a caller cannot tell it from saved
    // defaults.
    EXPECT_EQ(action.GetContent<ProfileAddStatisticEvent>(), ProfileAddStatisticEvent());
    action.SaveContent(ProfileAddStatisticEvent{{}, "WinD", 10});
    EXPECT_EQ(action.GetContent<ProfileAddStatisticEvent>().value().StatisticValue, 10);

    ProfileEventContainer empty;
    ProfileEventContainer one{{action}};
    // Merge returns its argument by reference, not a new container.
    EXPECT_EQ(&empty.Merge(one), &one);
    // Source and target are the same object here, so merging has to cope with a list that is being
    // appended to itself.
    EXPECT_THAT(one.Merge(one).Events, ElementsAre(action, action));
}

TEST(Matchmaking, RecognisesRulesByExactNameAndKind)
{
    // Two of the four rules count, the string equality and the level difference. One name fails by
    // its small first letter, and VornValueDifference is ignored because it stands among the
    // equality rules.
    const auto queue = VornMatchmakingQueue::FromMatchConfig(
        {.Name = "duel",
         .MaxMatchSize = 2,
         .EqualityRules = {{"VornStringEquality"}, {"vornLevelEquality"}, {"VornValueDifference"}},
         .DifferenceRules = {{"VornLevelDifference"}}});
    EXPECT_EQ(queue,
              (VornMatchmakingQueue{"duel", MatchmakingMode::Single, 2, false, true, true, false}));
    // The profile id comes from the JSON attributes, while the entity id and the team are taken
    // from the model itself.
    EXPECT_EQ(VornMatchmakingPlayer::FromFabModel({{"E1"}, "red", R"({"ProfileID":"P1"})"}),
              (VornMatchmakingPlayer{"P1", "E1", "red"}));
}

struct Invitation : VornNotificationCustomData {
    std::string Track;

    DERIVED_RECORD_FIELDS(VornNotificationCustomData, Track)
};

TEST(Notification, CarriesTheSendersCustomDataAcrossTheWire)
{
    ProfileNotificationTemplate sent{"Race?", "Tonight"};
    EXPECT_EQ(VornNotification::FromProfileTemplate(sent).CustomRawData, "");

    // The first pair of braces fills the base class and the second value fills Track. The data has
    // to survive being written, read and turned into a notification before it is asked for by type
    // again.
    sent.SetCustomData(Invitation{{}, "Port"});
    const auto received =
        JsonPlugin::FromJson<ProfileNotificationTemplate>(JsonPlugin::ToJson(sent));
    const auto notification = VornNotification::FromProfileTemplate(received.value());
    EXPECT_EQ(notification.GetCustomData<Invitation>().value().Track, "Port");
    EXPECT_FALSE(notification.HasReward);
    // The pattern is a UUID in lower case: groups of 8, 4, 4, 4 and 12 hexadecimal digits.
    EXPECT_THAT(notification.ID,
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace vorn
