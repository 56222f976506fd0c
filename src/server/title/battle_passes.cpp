/*
 * Loads the battle passes and their task pools into the title, and stops with a ContentError at
 * the first mistake in them. The title's catalog has to be filled beforehand, because rewards and
 * prices are checked against it. The pools are read and checked first, since PassChecker looks up
 * each pass's pool among them. Once a pass is accepted, its paid tickets are added to the catalog
 * as entries.
 */
#include "server/title/battle_passes.h"

#include <set>

#include "server/title/title.h"
#include "server/title/title_files.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Checks one pass by itself; LoadBattlePasses compares ids between passes. It holds only
// references, so the title and the pass must outlive it.
class PassChecker {
public:
    PassChecker(const Title& title, const vorn::BattlePassInstance& pass) : title(title), pass(pass)
    {
    }

    void Check() const
    {
        // The id is tested first because the later messages name the pass by it.
        if (pass.ID.empty()) Fail("a pass needs an id");
        if (pass.ExpStep < 1) Fail("needs experience in each level");
        if (pass.LevelTree.empty()) Fail("needs levels");
        if (pass.DurationInHours < 0 || pass.AvailableRewardsPerDay < 0)
            Fail("has a negative duration");
        if (pass.TasksEnabled && !title.battlePassTasks.contains(pass.TasksPoolID))
            Fail("names a pool of tasks that battle_pass_tasks.json lacks");
        for (const auto* tree : {&pass.LevelTree, &pass.ExtraLevelTree}) {
            for (const vorn::BattlePassLevel& level : *tree) {
                for (const auto* reward :
                     {&level.DefaultReward, &level.PremiumReward, &level.BankReward}) {
                    CheckReward(*reward);
                }
            }
        }
        std::set<std::string> ticketIDs;
        for (const vorn::BattlePassTicket& ticket : pass.PaidTickets) {
            // The free ticket's id is reserved, and insert reports false for an id already seen in
            // this pass.
            if (ticket.ID.empty() || ticket.ID == vorn::BattlePassInstance::FreeTicketID ||
                !ticketIDs.insert(ticket.ID).second)
                Fail("needs an id of its own for each ticket");
            if (ticket.BattlePassID != pass.ID) Fail("has a ticket of another pass");
            // EntryOf relies on this test: it dereferences the price and casts its value to
            // unsigned, which a negative number would turn into a huge price.
            if (!ticket.Price || ticket.Price->CurrencyValue < 1 ||
                !title.catalog.FindCurrency(ticket.Price->CurrencyID))
                Fail("needs a price in a known currency for each paid ticket");
        }
    }

private:
    void CheckReward(const std::optional<vorn::RewardObject>& reward) const
    {
        // A level may lack any of its rewards; an absent one passes.
        if (const auto name = reward ? title.catalog.UnknownName(*reward) : std::nullopt)
            Fail("has a reward that names the unknown " + *name);
    }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        // The problem reads on from the pass's id, so an id of p1 and "needs levels" end the
        // message with "p1 needs levels".
        throw base::ContentError(
            fmt::format("{}: {} {}", vorn::TitleKeys::BattlePassDataKey, pass.ID, problem));
    }

    const Title& title;
    const vorn::BattlePassInstance& pass;
};

void CheckTasks(const Title& title)
{
    // Takes the reward apart from the task, so that a tier's reward is reported under the id of
    // the task it belongs to.
    const auto check = [&](const vorn::VornTask& task,
                           const std::optional<vorn::RewardObject>& reward) {
        if (const auto name = reward ? title.catalog.UnknownName(*reward) : std::nullopt)
            throw base::ContentError(
                fmt::format("battle_pass_tasks.json: {} names the unknown {}", task.ID, *name));
    };
    for (const auto& [poolID, pool] : title.battlePassTasks) {
        for (const vorn::VornProfileTask& task : pool.Tasks) {
            check(task, task.Reward);
            for (const vorn::TaskTier& tier : task.TierList) {
                check(task, tier.Reward);
            }
        }
    }
}

services::CatalogEntry EntryOf(const vorn::BattlePassTicket& ticket)
{
    return {.ItemID = ticket.GetCatalogID(),
            .CatalogID = vorn::CatalogKeys::BattlePassCatalogID,
            .DisplayName = ticket.DisplayName,
            .Description = ticket.Description,
            .Prices = {{ticket.Price->CurrencyID,
                        static_cast<std::uint32_t>(ticket.Price->CurrencyValue)}}};
}

}  // namespace

void LoadBattlePasses(Title& title, const fs::path& folder)
{
    title.battlePasses = files::Json<vorn::BattlePassData>(
        folder / "title" / fmt::format("{}.json", vorn::TitleKeys::BattlePassDataKey));
    title.battlePassTasks =
        files::Json<decltype(title.battlePassTasks)>(folder / "battle_pass_tasks.json");
    CheckTasks(title);

    std::set<std::string> passIDs;
    for (vorn::BattlePassInstance& pass : title.battlePasses.Instances) {
        // The check has to come before the tickets are turned into entries below.
        PassChecker(title, pass).Check();
        if (!passIDs.insert(pass.ID).second)
            throw base::ContentError(fmt::format("{}: two passes are called {}",
                                                 vorn::TitleKeys::BattlePassDataKey, pass.ID));
        pass.GetFreeTicket();
        for (const vorn::BattlePassTicket& ticket : pass.PaidTickets) {
            title.catalog.entries.push_back(EntryOf(ticket));
        }
    }
}

}  // namespace server
