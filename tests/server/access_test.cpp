/*
 * Calls the server's functions over HTTP as players of different standing and checks who is
 * refused, with which code, and that refusals leave the database untouched. The name sets state
 * the expected rights, and OfferedFunctions supplies the names to test, so a function that is
 * offered but in no set is held to the strictest rule. CodeOf turns an answer into an error code
 * and checks the error's form on the way. DataVersion, read before and after a batch of calls,
 * shows whether something was committed in between.
 */
#include <set>

#include "server/fixture.h"
#include "server/rules/operations.h"
#include "server/sql/sql_connection.h"
#include "vorn/core/records/all_functions.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

using Names = std::set<std::string_view>;
namespace codes = services::BackendCode;

// Who may put another player's id into ProfileID. For every function not named here, nobody may.
const Names kAnyone{"GetProfileDetail",
                    "GetProfileDetailByDisplayName",
                    "GetProfilesDetails",
                    "GetProfileExperienceData",
                    "GetProfileAvatarID",
                    "GetFriendsList",
                    "GetLeaderboard",
                    "GetLeaderboardAroundPlayer",
                    "GetClanOfProfile",
                    "FindClan",
                    "GetClanEntity",
                    "GetClanFullInformation",
                    "GetClanMembers",
                    "GetClanExperience",
                    "GetClanCustomData",
                    "GetClansLeaderboard",
                    "GetLeaderboardAroundClan",
                    "GetProfilesData"};
// With another player's id these are refused to a plain player but open to an operator.
const Names kSelfOrOperator{"GetProfileInventory", "GetProfileVirtualCurrency", "GetProfileBans",
                            "SubtractProfileVirtualCurrency", "RemoveInventoryItemsFromProfile"};
// A plain player is refused these even with an empty body, that is, without naming anyone.
const Names kOperatorOnly{"BanProfile",
                          "RevokeBanProfile",
                          "RevokeAllBansProfile",
                          "ForceAddFriend",
                          "AddProfileVirtualCurrency",
                          "GrantItemsToProfile",
                          "GrantCurrencyPack",
                          "GrantProfileAvatar",
                          "GrantTicket",
                          "GrantCalendar",
                          "GrantPremiumAccessToBattlePass",
                          "GrantSpecialOfferToProfile",
                          "RevokeStoreItemLimitation",
                          "ResetCalendar",
                          "ResetPlayerStateForBattlePass",
                          "GrantItemsToClan",
                          "AddClanVirtualCurrency"};
// These take no fields, so a body with fields of the wrong type is no error for them, and a
// ProfileID in it names nobody. The entries are compared with the last part of a path, which is
// why sign-out is spelled as in its address.
const Names kWithoutParameter{"FetchItems", "GetItemsCategories", "DeleteAccount", "sign-out"};

bool IsOffered(std::string_view function)
{
    return Operations::All().Find(ApiPlayer::PathOf(function));
}

std::vector<std::string_view> OfferedFunctions()
{
    auto names = functions::AllMethods();
    // Drops the names for which the server has no operation, since calling them would test nothing
    // but the 404 answer.
    std::erase_if(names, std::not_fn(IsOffered));
    return names;
}

// Gives no value when the call succeeds. Each error passing through must also have a known FabCode
// and a message of its own, so callers that ignore the result still test something.
std::optional<ErrorCode> CodeOf(ApiPlayer& caller, std::string_view function,
                                const std::string& body)
{
    const auto error = caller.Ask(ApiPlayer::PathOf(function), body);
    if (!error) return std::nullopt;
    EXPECT_NE(error->FabCode, codes::kUnknown) << function << ": " << error->Message;
    EXPECT_NE(error->Message, base::EnumName(error->VornCode)) << "errors.csv lacks this code";
    return error->VornCode;
}

class Access : public ServerTest {
protected:
    /// Changes whenever another connection commits a change to a SQLite file.
    int DataVersion()
    {
        if (GetParam() != DatabaseKind::SQLite) return 0;
        if (!observer) observer = SqlConnection::Open(settings.database);
        return observer->Count("PRAGMA data_version");
    }

    // Stays open for the whole test, because data_version values can only be compared when they
    // come from the same connection, and a connection does not see its own commits in them.
    std::unique_ptr<SqlConnection> observer;
};
RUN_ON_EACH_DATABASE(Access);

TEST_P(Access, EveryCallIsRefusedWithoutASessionOrWithAMalformedBody)
{
    // An operator sends the malformed bodies, so that a missing right cannot be the reason for a
    // refusal.
    ApiPlayer player = SignInAs(Right::Operator);
    ApiPlayer stranger(URL());
    ApiPlayer forger(URL());
    // As long as a real token, so its length alone cannot give it away.
    forger.token = std::string(player.token.size(), '0');
    const int before = DataVersion();

    auto paths =
        Each(OfferedFunctions(), [](std::string_view name) { return ApiPlayer::PathOf(name); });
    for (const std::string_view path :
         {endpoints::kLink.path, endpoints::kUnlink.path, endpoints::kGetAccount.path,
          endpoints::kSignOut.path, endpoints::kPurchase.path, endpoints::kCreateTicket.path,
          endpoints::kGetTicket.path, endpoints::kCancelTickets.path, endpoints::kGetMatch.path}) {
        paths.emplace_back(path);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A call that succeeds has no error, and value() then throws, which fails the test at the
        // path named by the trace.
        EXPECT_EQ(stranger.Ask(path, "{}").value().FabCode, codes::kNotSignedIn);
        EXPECT_EQ(forger.Ask(path, "{}").value().FabCode, codes::kNotSignedIn);
        // Covers no text at all, an unclosed object, valid JSON that is not an object, and 500
        // nested arrays, which must be rejected without exhausting the parser.
        std::vector<std::string> malformed{"", "{", "null", "[]", std::string(500, '[')};
        // Numbers where text belongs count as malformed only for calls that read those fields. The
        // name is what follows the last slash.
        if (!kWithoutParameter.contains(path.substr(path.rfind('/') + 1))) {
            malformed.emplace_back(
                R"({"ProfileID":7,"Secret":7,"PlayerID":7,"ItemID":7,"QueueName":7})");
        }
        for (const std::string& body : malformed) {
            // Posts directly instead of through Ask, because the status and the raw reply are what
            // is checked.
            const support::HttpReply reply = player.http.Post(path, body, player.token);
            EXPECT_EQ(reply.status, 400) << body;
            EXPECT_THAT(reply.body, HasSubstr("malformed")) << body;
        }
    }
    EXPECT_EQ(player.http.Post(ApiPlayer::PathOf("NoSuchFunction"), "{}", player.token).status,
              404);
    EXPECT_EQ(DataVersion(), before);
}

TEST_P(Access, ActingAsAnotherPlayerIsRefusedUnlessTheFunctionsGroupAllowsIt)
{
    ApiPlayer player = SignIn("player");
    ApiPlayer staff = SignInAs(Right::Operator);
    const std::string asVictim = fmt::format(R"({{"ProfileID":"{}"}})", SignIn("victim").id);
    const auto isDenied = [](ApiPlayer& caller, std::string_view name, const std::string& body) {
        return CodeOf(caller, name, body) == ErrorCode::NOT_ENOUGH_RIGHTS;
    };

    auto names = OfferedFunctions();
    std::erase_if(names, [](std::string_view name) { return kWithoutParameter.contains(name); });
    const int before = DataVersion();
    for (const std::string_view name : names) {
        // Equality works both ways: a name outside kAnyone must be denied, and a name inside it
        // must not be.
        EXPECT_EQ(isDenied(player, name, asVictim), !kAnyone.contains(name)) << name;
        EXPECT_TRUE(!kOperatorOnly.contains(name) || isDenied(player, name, "{}")) << name;
    }
    // Covers the allowed calls as well: naming another player in one of the kAnyone functions must
    // not change anything either.
    EXPECT_EQ(DataVersion(), before);

    // The operator's turn comes after the comparison, because calls such as BanProfile may now go
    // through and write. A function in none of the three sets must refuse even an operator.
    for (const std::string_view name : names) {
        const bool mayName = kAnyone.contains(name) || kSelfOrOperator.contains(name) ||
                             kOperatorOnly.contains(name);
        EXPECT_EQ(isDenied(staff, name, asVictim), !mayName) << name;
    }
}

TEST_P(Access, EmptyAndHostileValuesAreAnsweredWithoutAServerError)
{
    ApiPlayer staff = SignInAs(Right::Operator);
    // Left without its closing brace so that the loop can append the text fields. The numbers sit
    // at the ends of the int range, where negating -2147483648 or adding to 2147483647 would
    // overflow.
    std::string hostile =
        R"({"Amount":-2147483648,"ModifyCount":-2147483648,"Points":-2147483648,"Count":-1,"MaxCount":-1,"StartPostion":2147483647,"Index":-2147483648,"TimeZone":-2147483648)";
    for (const char* field : {"ID", "Key", "ClanID", "ChatID", "MessageID", "DisplayName",
                              "StatisticName", "FriendProfileID", "Category", "MessageBody",
                              "CalendarID", "AchievementID", "TaskID", "TasksPoolID"}) {
        // The text holds a closing quote, a second SQL statement and several placeholder styles;
        // the doubled braces come out as {0}. It must be treated as plain data wherever it ends
        // up.
        hostile += fmt::format(R"(,"{}":"'; DROP TABLE accounts; -- $1 :p1 {{0}}")", field);
    }
    hostile += '}';
    staff.Do(functions::SpinRouletteMethod);  // Today's free spin, which pays out.
    // Read after the spin, so that its payout is already part of the balance the last check
    // expects.
    const int balance = Balance(staff);
    for (const std::string_view name : OfferedFunctions()) {
        // Deleting the account would leave the remaining calls without a valid caller.
        if (name == functions::DeleteAccountMethod.name) continue;
        // The third body puts an escaped null character in place of each semicolon, so the decoded
        // strings contain a zero in the middle.
        for (const std::string& body :
             {std::string("{}"), hostile, base::ReplaceAll(hostile, ";", "\\u0000")}) {
            // The code itself does not matter here; the checks inside CodeOf are the test.
            CodeOf(staff, name, body);
        }
    }
    // A negative amount must not turn a subtraction into a credit, nor a grant into a charge.
    EXPECT_EQ(Balance(staff), balance);
}

TEST_P(Access, ClanFunctionsNeedMembershipAndPermission)
{
    // Three permissions are overwritten with OPEN_RAID in the clan data, so that the plain member
    // below is refused for task points and for item transfers in both directions.
    EditTitle("title/VornClanData.json", "\"ADD_TASKS_POINTS\"", "\"OPEN_RAID\"");
    EditTitle("title/VornClanData.json", "\"PUT_TO_CLAN_INVENTORY\"", "\"OPEN_RAID\"");
    EditTitle("title/VornClanData.json", "\"CLAIM_CLAN_INVENTORY_ITEM\"", "\"OPEN_RAID\"");
    ApiPlayer owner = SignIn("owner");
    ApiPlayer member = SignIn("member");
    ApiPlayer outsider = SignIn("outsider");
    const std::string clan = owner.Do(functions::CreateClanMethod, {.DisplayName = "Ours"}).ClanID;
    member.Do(functions::JoinToClanMethod, {.ClanID = clan});
    // The outsider has a clan too, so the refusals must come from not belonging to this clan and
    // not from having none.
    outsider.Do(functions::CreateClanMethod, {.DisplayName = "Theirs"});
    // One body serves all the calls: the clan's id fills each field that may name the clan, its
    // chat included.
    const std::string body =
        fmt::format(R"({{"ClanID":"{0}","ID":"{0}","ChatID":"{0}","MessageBody":"Hi"}})", clan);

    for (const char* name :
         {"GetClanInventory", "GetClanVirtualCurrency", "GetTasksForClan", "GetClanJoinRequestList",
          "AddExperienceToClan", "GetMessagesFromChat", "SendMessageToChat"}) {
        EXPECT_EQ(CodeOf(outsider, name, body), ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN) << name;
        EXPECT_EQ(CodeOf(member, name, body), std::nullopt) << name;
    }
    EXPECT_EQ(CodeOf(member, "InviteToClan", body), ErrorCode::NOT_ENOUGH_RIGHTS);
    // DisbandClan has to stay last, because the owner's call may really end the clan that the
    // other names need.
    for (const char* name :
         {"AcceptClanJoinRequest", "DeclineClanJoinRequest", "KickClanMember",
          "ChangeClanMemberRole", "UpdateClanDisplayName", "UpdateClanDescription",
          "UpdateClanVisibility", "UpdateClanAvatar", "UpdateClanCustomData", "ResetClanTasks",
          "SubtractClanVirtualCurrency", "AddClanStatisticPoint", "UpdateClanStatisticPoint",
          "AddClanTaskPoints", "TransferItemFromProfileToClan", "TransferItemFromClanToProfile",
          "DisbandClan"}) {
        EXPECT_EQ(CodeOf(outsider, name, body), ErrorCode::PROFILE_IS_NOT_MEMBER_OF_CLAN) << name;
        EXPECT_EQ(CodeOf(member, name, body), ErrorCode::NOT_ENOUGH_RIGHTS) << name;
        // The shared body lacks fields that some of these calls need, so the owner may get another
        // error, just not one about rights.
        EXPECT_NE(CodeOf(owner, name, body), ErrorCode::NOT_ENOUGH_RIGHTS) << name;
    }
}

TEST_P(Access, FieldsThatNameTheActorOrBelongToTheServerAreRefused)
{
    ApiPlayer player = SignIn("player");
    const std::string other = SignIn("other").id;
    const std::string third = SignIn("third").id;
    // A real item of the player's own, so that a refusal cannot be blamed on an unknown instance.
    const std::string item = Buy(player, "nitro_bottle", 150).InstanceID;
    // A private chat is named by both ids joined, the smaller first, so that either side gets the
    // same name: A1 and B2 give A1B2. The player is neither of the two.
    const std::string theirChat = std::min(other, third) + std::max(other, third);

    // Pairs of a function and its fields, written without the outer braces, which are added when
    // the call is made.
    std::vector<std::pair<std::string_view, std::string>> attempts{
        {"SendMessageToChat",
         R"("ChatID":"en","MessageBody":"Hi","SenderProfileID":")" + other + '"'},
        {"SendMessageToChat", R"("ChatID":"en","MessageBody":"Hi","Target":"SYSTEM")"},
        {"SendMessageToChat", R"("MessageBody":"Hi","ChatID":")" + theirChat + '"'},
        {"GetMessagesFromChat", R"("ChatID":")" + theirChat + '"'},
        {"BanProfileInChat", R"("ChatID":"en","BanHours":1,"ProfileIDForBan":")" + other + '"'},
        {"CreateClan", R"("DisplayName":"Mine","EntityID":")" + other + '"'},
        {"AcceptFriendRequest", R"("FriendProfileID":")" + other + '"'},
        {"SendNotificationToProfile",
         R"("NotificationTemplate":{"RewardObject":{"Lootboxes":["pro_box"]}},"ToProfileID":")" +
             player.id + '"'},
        {"UpdateStatisticPoint", R"("StatisticName":"PlayerExp","StatisticValue":9)"},
        {"AddStatisticPoint", R"("StatisticName":"ClanExp","StatisticValue":9)"},
        {"ModifyItemUses", R"("ModifyCount":1,"ItemInstanceID":")" + item + '"'}};
    for (const char* key : {"UpgradeIndex", "IsInTrading", "IsEquipped"}) {
        attempts.emplace_back("UpdateInvertoryItemDataByKey",
                              fmt::format(R"("InventoryItemID":"{}","DataKey":"{}")", item, key));
    }
    // Walks the server's own list, so a key that is newly reserved is tested without a change
    // here.
    for (const std::string_view key : vorn::ProfileDataKeys::kReserved) {
        attempts.emplace_back("SetProfilesData", fmt::format(R"("Key":"{}")", key));
        // Cars travels with the reserved key to show that the set is refused as a whole. Were it
        // stored entry by entry, Cars would turn up in the data that is expected to be empty
        // below.
        attempts.emplace_back("SetProfilesMultiplyData",
                              fmt::format(R"("Dictionary":{{"Cars":"1","{}":"1"}})", key));
    }

    // Taken after the sign-ins and the purchase, which are allowed to write.
    const int before = DataVersion();
    for (const auto& [name, fields] : attempts) {
        EXPECT_EQ(CodeOf(player, name, '{' + fields + '}'), ErrorCode::NOT_ENOUGH_RIGHTS) << fields;
    }
    EXPECT_THAT(player.Do(functions::GetProfilesDataMethod).Data, IsEmpty());
    EXPECT_EQ(DataVersion(), before);
}

}  // namespace
}  // namespace server
