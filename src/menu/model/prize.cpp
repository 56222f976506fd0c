/*
 * Reads a prize from a table row, names it for the screen and adds it to a profile. Currency()
 * splits the money kinds from the items, and both Name and AddTo ask it first.
 */
#include "menu/model/prize.h"

#include <algorithm>

#include "base/table.h"
#include "core/model/drop_prize.h"
#include "core/model/profile.h"

namespace menu {

using enum DailyRewardPrizeType;

namespace {

constexpr std::pair<DailyRewardPrizeType, std::string_view> kItemNames[] = {
    {Car, "Car"},
    {WOFTrickets, "Wheel ticket"},
    {GasTicketsNormal, "Normal fuel"},
    {GasTicketsPremium, "Premium fuel"},
    {GasTicketsRace, "Race fuel"},
    {ChampionshipTickets, "Championship ticket"},
    {CarDiscount, "Car discount"},
    {Engines, "Engine swap ticket"},
    {DynoTickets, "Dyno ticket"},
    {RepairCarTickets, "Repair ticket"},
    {PerfectLaunch, "Perfect launch"},
    {Common, "Common box"},
    {Uncommon, "Uncommon box"},
    {Rare, "Rare box"},
    {Legendary, "Legendary box"},
};

// AddTo tests against this list, as blueprints are paid nowhere in the inventory.
constexpr std::array kBlueprints = {CommonBlueprints, UncommonBlueprints, RareBlueprints,
                                    LegendaryBlueprints};

}  // namespace

// Each currency has two kinds in the enumeration, and both must be mapped here or one of them
// would be treated as an item.
std::optional<core::BuyType> Prize::Currency() const
{
    if (type == Coins || type == CoinsPrize) return core::BuyType::Coins;
    if (type == BraskCoins || type == BraskCoinsPrice) return core::BuyType::Brask_Coins;
    return std::nullopt;
}

std::string Prize::Sprite() const
{
    return fmt::format("Prizes/{}", type);
}

std::string_view Prize::Name() const
{
    if (Currency()) return Currency() == core::BuyType::Coins ? "Zeda Rezaz" : "Duzir Eridi";
    for (const auto& [kind, name] : kItemNames) {
        if (kind == type) return name;
    }
    // What is left are the four blueprint kinds, which share one name. A new item kind needs an
    // entry in kItemNames, or it is shown as a blueprint.
    return "Blueprint";
}

void Prize::AddTo(core::Profile& profile) const
{
    // Boxes and tickets go by the same names in the inventory's own enumerations.
    const std::string_view name = base::EnumName(type);
    // Currencies go first, then boxes, then other items. The last two are matched by the
    // enumerator's spelling, so renaming one on either side makes the prize add nothing, without
    // an error.
    if (const auto currency = Currency()) {
        profile.Balance(*currency) += static_cast<float>(amount);
    } else if (const auto box = base::EnumFromName<garage::LootBoxType>(name)) {
        profile.inventory.LootBoxes(*box) += amount;
    } else if (const auto item = base::EnumFromName<core::DropPrize>(name)) {
        if (!IsOneOf(kBlueprints)) *profile.ItemCount(*item) += amount;
    }
}

Prize Prize::Read(const base::TableRow& row, std::span<const DailyRewardPrizeType> allowed)
{
    const Prize prize{row.Get<DailyRewardPrizeType>("type"), row.GetOr("amount", 0)};
    // Stops a kind that the caller cannot pay at load time, where the row can still be named.
    if (!prize.IsOneOf(allowed)) row.Fail("type", "cannot be paid here");
    return prize;
}

bool Prize::IsOneOf(std::span<const DailyRewardPrizeType> kinds) const
{
    return std::ranges::find(kinds, type) != kinds.end();
}

}  // namespace menu
