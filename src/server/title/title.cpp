/*
 * Loads the whole content folder into one Title and checks it before it is handed out. Title::Load
 * reads the catalog first, since stores and profile tasks are checked against it while they load;
 * most other tables are only read, and Check goes over them at the end. The files in the title
 * folder are used twice: LoadTitleData keeps their JSON text by key, and the typed loads parse the
 * ones that the server works with. A problem found by the checks throws base::ContentError with
 * the key or file concerned, so no half-checked Title gets out.
 */
#include "server/title/title.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <set>

#include "server/title/battle_passes.h"
#include "server/title/title_files.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/json/compressor.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {
namespace {

namespace fs = std::filesystem;
namespace keys = vorn::TitleKeys;

// These keys are treated apart by LoadTitleData: their text is stored uncompressed and kept in the
// categories as well.
bool ListsCategories(std::string_view key)
{
    return key == keys::ItemsCategoriesKey || key == keys::PackCategoriesKey ||
           key == keys::LootboxesCategoriesKey;
}

void LoadTitleData(Title& title, const fs::path& folder)
{
    // A directory lists its files in no fixed order; the set sorts them, so that each start goes
    // through them alike.
    const std::set<fs::path> sorted{fs::directory_iterator(folder), fs::directory_iterator()};
    for (const fs::path& file : sorted) {
        const std::string key = file.stem();
        // Server-only keys stay out of the stored texts. The typed loads read their files by name
        // and do not depend on this loop.
        if (file.extension() != ".json" || keys::IsServerOnly(key)) continue;
        const std::string json = files::Json<base::RawJson>(file).text;
        if (ListsCategories(key)) title.categories[key] = json;
        title.data[key] = ListsCategories(key) ? json : vorn::Compressor::Compress(json);
    }
}

/// Finds at start-up what would otherwise fail when a player first earns the reward.
void CheckReward(const Catalog& catalog, const std::optional<vorn::RewardObject>& reward,
                 std::string_view key)
{
    // No reward at all is fine and passes.
    if (const auto name = reward ? catalog.UnknownName(*reward) : std::nullopt) {
        throw base::ContentError(fmt::format("{}: a reward names the unknown {}", key, *name));
    }
}

void CheckLevels(const Catalog& catalog, const vorn::LevelTable& levels, std::string_view key)
{
    CheckReward(catalog, levels.RegistrationPrize, key);
    // Starting at -1 lets the first level begin at 0. After that experience must rise strictly: 0,
    // 100, 100 fails at the third level.
    int previous = -1;
    for (const vorn::LevelDetail& level : levels.Table) {
        if (level.Expirience <= previous)
            throw base::ContentError(
                fmt::format("{}: experience must rise from level to level", key));
        previous = level.Expirience;
        CheckReward(catalog, level.Reward, key);
    }
}

void CheckRoulette(const Title& title)
{
    constexpr std::string_view key = keys::RouletteTitleKey;
    // Summed in 64 bits, so that a total above INT_MAX is seen as such instead of overflowing on
    // the way.
    std::int64_t totalWeight = 0;
    for (const vorn::RoulettePosition& position : title.roulette.Positions) {
        // A weight of 0 is allowed for a single position, as long as the total is above 0.
        if (position.ID.empty() || position.Weight < 0)
            throw base::ContentError(fmt::format("{}: a position needs an ID and a weight", key));
        totalWeight += position.Weight;
        CheckReward(title.catalog, position.Reward, key);
    }
    // A roulette without positions passes; the number of spins is checked even then.
    if (!title.roulette.Positions.empty() && (totalWeight < 1 || totalWeight > INT_MAX))
        throw base::ContentError(
            fmt::format("{}: the weights must add up to a number above 0", key));

    if (title.rouletteSpins.spinsPerDay < 1)
        throw base::ContentError("roulette.json: a player needs a spin a day at least");
}

/// The days that a layout holds, each list as long as its month can be.
std::vector<const std::vector<vorn::CalendarPosition>*> DaysOf(
    const vorn::CalendarInstance& calendar)
{
    using enum vorn::CalendarTemplate;
    // February counts 29 days, so that a leap year finds a day for each date.
    constexpr std::array kLongestMonths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto fail = [&](std::string_view problem) {
        throw base::ContentError(
            fmt::format("{}: calendar {} {}", keys::CalendarTitleKey, calendar.ID, problem));
    };
    switch (calendar.Template) {
        case CUSTOM:
            if (calendar.Positions.empty()) fail("has no days");
            // The result points into the calendar that was passed in and must not outlive it.
            return {&calendar.Positions};
        case WEEKLY_TEMPLATE:
            // The fail helper throws, so the template is known to exist where it is dereferenced
            // afterwards.
            if (!calendar.WeekTemplate || calendar.WeekTemplate->Position.size() != 7)
                fail("needs a day for each day of the week");
            return {&calendar.WeekTemplate->Position};
        case MONTHLY_TEMPLATE: {
            if (!calendar.MonthTemplate || calendar.MonthTemplate->Positions.size() != 12)
                fail("needs the days of twelve months");
            std::vector<const std::vector<vorn::CalendarPosition>*> months;
            for (std::size_t m = 0; m < 12; ++m) {
                const auto& days = calendar.MonthTemplate->Positions[m];
                // Longer lists pass; only a missing day is refused.
                if (std::ssize(days) < kLongestMonths[m]) fail("lacks days of a month");
                months.push_back(&days);
            }
            return months;
        }
    }
    // Reached only for a template value that the switch does not name; the caller then has no days
    // to check.
    return {};
}

// Checks each calendar's ID, layout and rewards, and the price where one is needed. DaysOf brings
// the three layouts into one form, so that a single loop covers their rewards.
void CheckCalendars(const Title& title)
{
    std::set<std::string> ids;
    for (const vorn::CalendarInstance& calendar : title.calendars.Instances) {
        if (calendar.ID.empty() || !ids.insert(calendar.ID).second) {
            throw base::ContentError(
                fmt::format("{}: every calendar needs an ID of its own", keys::CalendarTitleKey));
        }
        for (const auto* days : DaysOf(calendar)) {
            for (const vorn::CalendarPosition& day : *days) {
                CheckReward(title.catalog, day.Reward, keys::CalendarTitleKey);
            }
        }
        const auto& price = calendar.Price;
        // A price is looked at only for calendars that are bought: it must be at least 1, in a
        // known currency.
        if (calendar.Activation == vorn::ActivationType::BY_PURCHASE &&
            (!price || price->CurrencyValue < 1 ||
             !title.catalog.FindCurrency(price->CurrencyID))) {
            throw base::ContentError(fmt::format("{}: calendar {} is sold without a price",
                                                 keys::CalendarTitleKey, calendar.ID));
        }
    }
}

// Shared by recipes and upgrade levels. Packs and loot boxes are refused as ingredients, and so is
// a count of 0, which would ask for nothing.
void CheckDependency(const Catalog& catalog, const vorn::VornItemDependency& dependency,
                     std::string_view key)
{
    for (const auto& [itemID, count] : dependency.ItemsDependencies) {
        const auto* entry = catalog.Find(vorn::CatalogKeys::ItemsCatalogID, itemID);
        if (!entry || entry->Bundle || entry->Container || count == 0)
            throw base::ContentError(
                fmt::format("{}: {} is not an item, or is needed 0 times", key, itemID));
    }
    for (const auto& [code, amount] : dependency.CurrencyDependecies) {
        if (!catalog.FindCurrency(code) || amount == 0)
            throw base::ContentError(fmt::format("{}: {} is unknown or needed 0 times", key, code));
    }
}

/// A recipe makes a single owned item, and an upgrade changes one copy, never a stack.
void CheckCrafting(const Title& title)
{
    // Throws instead of returning null, so callers may use the result at once. It refuses packs
    // but lets loot boxes through, unlike CheckDependency.
    const auto itemOf = [&](const std::string& id, std::string_view key) {
        const auto* entry = title.catalog.Find(vorn::CatalogKeys::ItemsCatalogID, id);
        if (!entry || entry->Bundle)
            throw base::ContentError(fmt::format("{}: {} is not an item of the catalog", key, id));
        return entry;
    };
    for (const auto& [id, recipe] : title.recipes.Recipes) {
        // The trait lives in the entry's custom data, where ReadEntry of the catalog wrote it.
        // Data that cannot be unpacked counts as lacking the trait.
        const auto traits = vorn::JsonPlugin::FromPackedOrPlain<vorn::VornItemCustomData>(
            itemOf(id, keys::ItemsRecipeKey)->CustomData);
        if (!traits || !traits->IsRecipe)
            throw base::ContentError(
                fmt::format("{}: {} lacks the Recipe trait", keys::ItemsRecipeKey, id));
        // Called for its check alone: the item that the recipe makes must exist as well.
        itemOf(recipe->ItemIdToGraft, keys::ItemsRecipeKey);
        CheckDependency(title.catalog, *recipe, keys::ItemsRecipeKey);
    }
    for (const auto& [id, levels] : title.upgrades.Upgrades) {
        // Upgrades belong to one copy, and the copies in a stack cannot be told apart.
        if (itemOf(id, keys::ItemsUpgradeKey)->IsStackable)
            throw base::ContentError(
                fmt::format("{}: {} comes in stacks", keys::ItemsUpgradeKey, id));
        for (const vorn::VornItemUpgradeState& level : *levels) {
            CheckDependency(title.catalog, level, keys::ItemsUpgradeKey);
        }
    }
}

/// Rewards that exist, ids that differ, and goals that a player can reach one after another.
void CheckTasks(const Catalog& catalog, const auto& tasks, std::string_view key)
{
    // Made anew for each call, so IDs must differ within one list or pool, but two pools may use
    // the same one.
    std::set<std::string> ids;
    for (const vorn::VornTask& task : tasks) {
        const auto fail = [&](std::string_view problem) {
            throw base::ContentError(fmt::format("{}: the task \"{}\" {}", key, task.ID, problem));
        };
        if (task.ID.empty() || !ids.insert(task.ID).second) fail("needs an id of its own");
        if (task.Type == vorn::TaskType::STEPS && task.Steps < 1) fail("needs steps");
        if (task.Type == vorn::TaskType::TIERED && task.TierList.empty()) fail("needs tiers");
        CheckReward(catalog, task.Reward, key);
        int previous = 0;
        for (const vorn::TaskTier& tier : task.TierList) {
            // The distance from the start of the list is the tier's position, so the third tier
            // must carry index 2.
            if (tier.Index != &tier - task.TierList.data()) fail("must number its tiers from 0");
            // Counting starts from 0, so the first tier needs at least one step. Tiers of 5, 10
            // and 10 steps fail at the third.
            if (tier.StepsToComplete <= previous) fail("must ask more steps of each tier");
            previous = tier.StepsToComplete;
            CheckReward(catalog, tier.Reward, key);
        }
    }
}

/// Reads the pools that the list names, from title/PTP_ID.json.
void LoadProfileTasks(Title& title, const fs::path& folder)
{
    const auto list = files::Json<vorn::ProfileTasksData>(
        folder / fmt::format("{}.json", keys::ProfileTasksTitleKey));
    for (const std::string& id : list.TasksList) {
        // The ID becomes part of a file name, so only letters, digits and underscores are taken.
        // The unsigned char matters, because isalnum is undefined for negative values.
        if (id.empty() ||
            !std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
            throw base::ContentError(
                fmt::format("{}: \"{}\" is not a pool id", keys::ProfileTasksTitleKey, id));
        const std::string key = vorn::ProfileTasksData::ProfileTasksTitlePrefix + id;
        auto pool = files::Json<vorn::ProfilePeriodTasksData>(folder / fmt::format("{}.json", key));
        // The pool file does not have to repeat its own ID; each task gets it here, so that it can
        // be traced back to its pool.
        for (vorn::VornProfileTask& task : pool.Tasks) {
            task.PoolID = id;
        }
        CheckTasks(title.catalog, pool.Tasks, key);
        // The pool is moved away here, so the check has to come before. An ID listed twice keeps
        // the first pool.
        title.profileTasks.emplace(id, std::move(pool));
    }
}

// Covers the tables that were only parsed while loading. It needs the whole Title, above all a
// complete catalog to look rewards up in.
void Check(const Title& title)
{
    CheckTasks(title.catalog, title.achievements.Tasks, keys::AchievementsTitleKey);
    CheckCrafting(title);
    CheckLevels(title.catalog, title.levels, keys::LevelTitleDataKey);
    CheckLevels(title.catalog, title.clans.LevelTable, keys::ClanMetaDataKey);
    for (const auto& notification : title.notifications.NotificationsList) {
        CheckReward(title.catalog, notification.Reward, keys::NotificationsDataKey);
    }
    // A clan task carries two rewards, and so does each of its tiers; both are looked up.
    for (const vorn::VornClanTask& task : title.clanTasks.Tasks) {
        CheckReward(title.catalog, task.Reward, keys::ClanTaskTitleKey);
        CheckReward(title.catalog, task.ProfileReward, keys::ClanTaskTitleKey);
        for (const vorn::TaskTier& tier : task.TierList) {
            CheckReward(title.catalog, tier.Reward, keys::ClanTaskTitleKey);
            CheckReward(title.catalog, tier.AdditionalReward, keys::ClanTaskTitleKey);
        }
    }
    CheckRoulette(title);
    CheckCalendars(title);
    const auto& roles = title.clans.RoleList;
    // Taking the first and last role requires a list that is not empty, which Title::Load ensures
    // before it calls Check.
    if (roles.front().RoleID != vorn::ClanMetaData::AdminRoleID ||
        roles.back().RoleID != vorn::ClanMetaData::MemberRoleID) {
        throw base::ContentError(
            fmt::format("{}: the roles must run from admins to members", keys::ClanMetaDataKey));
    }
}

}  // namespace

Title Title::Load(const fs::path& folder)
{
    Title title;
    title.catalog = Catalog::Load(folder);
    // Needs the finished catalog, from which listings take their names and usual prices.
    title.stores = Stores::Load(folder, title.catalog);
    LoadTitleData(title, folder / "title");

    // The type of the table is deduced from the member passed in, so one line per file is enough
    // to parse it into the right record.
    const auto load = [&folder]<class Table>(Table& table, std::string_view key) {
        table = files::Json<Table>(folder / "title" / fmt::format("{}.json", key));
    };
    load(title.levels, keys::LevelTitleDataKey);
    load(title.avatars, keys::ProfileAvatarsTableKey);
    load(title.chat, keys::ChatDataKey);
    load(title.friends, keys::FriendsDataKey);
    load(title.clans, keys::ClanMetaDataKey);
    load(title.clanTasks, keys::ClanTaskTitleKey);
    load(title.achievements, keys::AchievementsTitleKey);
    load(title.notifications, keys::NotificationsDataKey);
    load(title.recipes, keys::ItemsRecipeKey);
    load(title.upgrades, keys::ItemsUpgradeKey);
    load(title.roulette, keys::RouletteTitleKey);
    load(title.calendars, keys::CalendarTitleKey);
    // Checks its rewards while reading, so the catalog must be loaded by now.
    LoadProfileTasks(title, folder / "title");
    // Must come before Check, which takes the first and last role of this list.
    title.clans.GetRoleList();  // Fills an empty list with the two built-in roles.
    // Adds the paid tickets to the catalog, so it has to run after the catalog is loaded and
    // before Check looks names up in it.
    LoadBattlePasses(title, folder);
    title.events = TimedEvents::Load(folder / "events.json");

    title.profiles = files::Json<ProfileSettings>(folder / "profiles.json");
    title.queues = files::Json<services::QueueList>(folder / "queues.json");
    title.rouletteSpins = files::Json<RouletteSettings>(folder / "roulette.json");
    for (const auto& row : files::Table(folder / "statistics.csv")) {
        title.statistics.push_back(row.As<Statistic>());
    }
    for (const auto& row : files::Table(folder / "errors.csv")) {
        // A code that appears in two rows keeps the message of the later one.
        title.errorMessages[row.Get<vorn::ErrorCode>("code")] = row.Text("message");
    }
    title.recoveryMail = files::Text(folder / "recovery_mail.txt");
    title.recoveryPage = files::Text(folder / "recovery_page.html");

    // Runs last, because it reads across tables: rewards against the catalog, and the roulette's
    // positions along with its settings from another file.
    Check(title);
    return title;
}

}  // namespace server
