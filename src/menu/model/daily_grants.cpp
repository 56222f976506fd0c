/*
 * Two gifts, each behind its own one-day wait. The VIP date lives in the profile and is saved with
 * the tickets; the team's date lives in the preferences under its own key.
 */
#include "menu/model/daily_grants.h"

#include <string_view>

#include "core/model/fuel_type.h"
#include "core/model/stored_time.h"
#include "core/model/team_names.h"
#include "core/player/player_manager.h"
#include "engine/storage/storage.h"

namespace menu {

namespace {

constexpr std::string_view kFreeTeamTicketKey = "FreeTeamTicket";
constexpr std::chrono::days kOneDay{1};

}  // namespace

bool GrantVipRewardIfDue()
{
    core::Profile& profile = core::Player().GetProfile();
    if (!core::Player().isVip || core::SecondsUntil(profile.iapData.nextVipRewardDate) > 0) {
        return false;
    }
    ++profile.inventory.WOFTickets;
    ++profile.inventory.LootBoxes(garage::LootBoxType::Uncommon);
    ++profile.inventory.GasTickets(core::FuellType::Normal);
    ++profile.inventory.repairCarTickets;
    // Counted from now and not from the old date, so days missed do not add up to several gifts.
    // It must be set before the save, which stores it together with the tickets.
    profile.iapData.nextVipRewardDate = core::TicksFromNow(kOneDay);
    core::Player().Save({"Profile"});
    return true;
}

void GrantTeamWheelTicketIfDue()
{
    core::Profile& profile = core::Player().GetProfile();
    if (profile.team != core::PlayerTeamNames::ThunderboltTitans) return;
    if (core::SecondsUntil(engine::Prefs().GetString(kFreeTeamTicketKey)) > 0) return;
    ++profile.inventory.WOFTickets;
    core::Player().Save({"Profile"});
    engine::Prefs().SetString(kFreeTeamTicketKey, core::TicksFromNow(kOneDay));
}

}  // namespace menu
