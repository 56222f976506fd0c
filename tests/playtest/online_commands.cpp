// Commands that sign the player in, and give them other racers to meet on the server.

#include <array>
#include <stdexcept>

#include "menu/model/account.h"
#include "playtest/command.h"
#include "server/server.h"
#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "support/server/api_player.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/common/constants.h"
#include "vorn/core/records/friends/functions.h"
#include "vorn/core/records/leaderboard/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace playtest {
namespace {

namespace functions = vorn::AzureFunctions;
using support::ApiPlayer;

/// The other racers, who sign in by custom id as other devices would. The first twelve are the
/// player's friends, the next three wait for the player's answer, and the player has asked the
/// last.
constexpr std::array kRacers = {"Ann", "Bob", "Cy",  "Dee", "Eve", "Fay", "Gus", "Hal",
                                "Ivy", "Jo",  "Kit", "Lu",  "Max", "Ned", "Oz",  "Pia"};
constexpr std::size_t kFriends = 12;
constexpr std::size_t kAskers = 3;
constexpr std::size_t kClanMembers = 6;
constexpr std::size_t kWriters = 6;
constexpr int kChatMessages = 40;

/// As the account's login button does, through the game's services.
const Command signIn("sign in", "", [](Play& play, const Arguments&) {
    if (!menu::Account::SignedIn()) menu::Account::Current().OnLoginButtonPress();
    play.driver.RunUntil("the sign-in", [] { return menu::Account::SignedIn() != nullptr; });
});

/// Friends and friend requests both ways, a clan, the global chat, private dialogs and places on
/// the win leaderboards, for the player who is signed in to the game's own server.
const Command givenCompany("given company", "", [](Play& play, const Arguments&) {
    const auto& session = services::Backend().CurrentSession();
    if (!session) throw std::invalid_argument("nobody is signed in");
    const std::string url = play.driver.BuiltInServer().URL();
    ApiPlayer me(url);
    me.Adopt(services::SignInReply{.Session = *session});

    std::vector<ApiPlayer> racers;
    for (std::size_t index = 0; index < kRacers.size(); ++index) {
        ApiPlayer& racer = racers.emplace_back(url, std::string("racer-") + kRacers[index]);
        racer.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = kRacers[index]});
        // Each board ranks them by another count: 1, 4, 7... for the month, 2, 4, 6... for the
        // week and 1, 2, 3... for the day.
        const int place = static_cast<int>(index);
        for (const auto& [board, wins] :
             {std::pair{"WinM", 3 * place + 1}, std::pair{"WinW", 2 * place + 2},
              std::pair{"WinD", place + 1}}) {
            racer.Do(functions::AddStatisticMethod,
                     {.StatisticName = board, .StatisticValue = wins});
        }
        if (index < kFriends + kAskers) {
            racer.Do(functions::SendFriendRequestMethod, {.FriendProfileID = me.id});
        }
        if (index < kFriends)
            me.Do(functions::AcceptFriendRequestMethod, {.FriendProfileID = racer.id});
    }
    me.Do(functions::SendFriendRequestMethod, {.FriendProfileID = racers.back().id});

    const std::string clan =
        racers[0].Do(functions::CreateClanMethod, {.DisplayName = "Night Shift"}).ClanID;
    me.Do(functions::JoinToClanMethod, {.ClanID = clan});
    for (std::size_t index = 1; index < kClanMembers; ++index) {
        racers[index].Do(functions::JoinToClanMethod, {.ClanID = clan});
    }

    for (int message = 0; message < kChatMessages; ++message) {
        ApiPlayer& racer = racers[static_cast<std::size_t>(message) % racers.size()];
        racer.Do(functions::SendMessageToChatMethod,
                 {.ChatID = vorn::VornConstants::ChatGlobalID,
                  .MessageBody = fmt::format("Message {} from the street", message)});
    }
    for (std::size_t index = 0; index < kWriters; ++index) {
        ApiPlayer& racer = racers[index];
        const std::string dialog = std::min(me.id, racer.id) + std::max(me.id, racer.id);
        racer.Do(functions::SendMessageToChatMethod,
                 {.ChatID = dialog, .MessageBody = "Race you at the port?"});
        if (index % 2 == 0) {
            me.Do(functions::SendMessageToChatMethod, {.ChatID = dialog, .MessageBody = "Sure"});
        }
    }
});

}  // namespace
}  // namespace playtest
