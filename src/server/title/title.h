#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/title/catalog.h"
#include "server/title/stores.h"
#include "server/title/timed_events.h"
#include "services/backend/wire/matchmaking.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/chat/chat_config.h"
#include "vorn/core/records/clan/clan_meta_data.h"
#include "vorn/core/records/common/error.h"
#include "vorn/core/records/common/period.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/friends/friends_meta_data.h"
#include "vorn/core/records/notifications/notification.h"
#include "vorn/core/records/profile/avatar.h"
#include "vorn/core/records/profile/level_table.h"
#include "vorn/core/records/roulette/roulette.h"
#include "vorn/core/records/tasks/task_tables.h"

namespace server {

/// A statistic with rules of its own. Any other is replaced by an update and never reset.
struct Statistic {
    std::string name;
    vorn::DatePeriod reset = vorn::DatePeriod::AllTime;
    bool sums = false;  ///< An update adds to the score.

    RECORD_FIELDS(name, reset, sums)
};

struct ProfileSettings {
    std::vector<std::string> publicDataKeys;  ///< What other players may read of a player's data.
    int rankAvatars = 0;                      ///< The avatars "1" up to this need no table row.
    /// Set from the server's settings, never from the file: see Settings.
    bool allowsPrivateAvatarHosts = false;
    /// Likewise: the data that all accounts made from one network address may hold together.
    std::int64_t bytesByOrigin = std::int64_t{256} << 20;

    RECORD_FIELDS(publicDataKeys, rankAvatars)
};

/// Set from the server's settings, never from a file: see Settings.
struct ChatLimits {
    /// A person types a few a minute; a script pours hundreds into a chat.
    static constexpr int kDefaultMessagesPerMinute = 20;
    int messagesPerMinute = kDefaultMessagesPerMinute;  ///< From one player, to all chats together.
};

/// How often players may spin the prize wheel, for free.
struct RouletteSettings {
    int spinsPerDay = 1;  ///< From midnight UTC.

    RECORD_FIELDS(spinsPerDay)
};

/// The game's configuration on the server, read once from a folder such as content/server/.
struct Title {
    /// Title data as players get it: one entry for each file in title/, named after the file.
    base::OrderedMap<std::string, std::string> data;
    base::OrderedMap<std::string, std::string> categories;  ///< Those entries that list categories.

    vorn::ProfileLevelTable levels;
    vorn::AvatarsTable avatars;
    vorn::ChatConfigData chat;
    ChatLimits chatLimits;
    vorn::FriendsMetaData friends;
    vorn::ClanMetaData clans;
    vorn::ClanTaskData clanTasks;
    vorn::AchievementsData achievements;
    /// The pools of profile tasks by id, each with its tasks' `PoolID` filled in.
    std::map<std::string, vorn::ProfilePeriodTasksData, std::less<>> profileTasks;
    vorn::NotificationsData notifications;
    vorn::VornRecipeContainer recipes;
    vorn::VornItemUpgradesContainer upgrades;
    vorn::RouletteTable roulette;
    vorn::CalendarContainer calendars;
    vorn::BattlePassData battlePasses;
    base::OrderedMap<std::string, vorn::ProfilePeriodTasksData> battlePassTasks;  ///< By pool id.
    TimedEvents events;

    Catalog catalog;
    Stores stores;
    ProfileSettings profiles;
    RouletteSettings rouletteSpins;
    std::vector<Statistic> statistics;
    services::QueueList queues;
    std::map<vorn::ErrorCode, std::string> errorMessages;
    std::string recoveryMail;  ///< A subject line, then the text; "{link}" stands for the link.
    std::string recoveryPage;  ///< HTML; "{message}" and "{hidden}" are filled in.

    /// Throws base::ContentError for a missing or wrong file.
    static Title Load(const std::filesystem::path& folder);
};

}  // namespace server
