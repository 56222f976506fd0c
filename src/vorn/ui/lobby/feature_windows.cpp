/*
 * Finds the template path of each feature's window and opens it. Each accessor names one member of
 * a template set, and WindowOf checks it against the content; Of maps a lobby island's WindowID
 * onto the same accessors. No result is kept here, so each call looks again.
 */
#include "vorn/ui/lobby/feature_windows.h"

#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

// Set is deduced from the member pointer, so &ChatTemplates::ChatWindow alone also picks the
// ResourcePath to load from. A missing set, an empty path and a path without a template all give
// none.
template <class Set>
std::optional<TemplatePath> WindowOf(TemplatePath Set::*member)
{
    const Set* set = engine::FindAsset<Set>(Set::ResourcePath);
    if (!set) return std::nullopt;
    const TemplatePath& path = set->*member;
    if (path.empty() || !engine::Template::Find(path)) return std::nullopt;
    return path;
}

}  // namespace

namespace FeatureWindows {

// clang-format off
std::optional<TemplatePath> Store() { return WindowOf(&StoreTemplates::StoreWindows); }
std::optional<TemplatePath> Inventory() { return WindowOf(&InventoryTemplates::Inventory); }
std::optional<TemplatePath> LootBoxes() { return WindowOf(&LootboxTemplates::LootBoxes); }
std::optional<TemplatePath> Chat() { return WindowOf(&ChatTemplates::ChatWindow); }
std::optional<TemplatePath> Friends() { return WindowOf(&FriendsTemplates::FriendsWindow); }
std::optional<TemplatePath> Clan() { return WindowOf(&ClanTemplates::WindowLoader); }
std::optional<TemplatePath> Leaderboards() { return WindowOf(&LeaderboardTemplates::LeaderboardsWindow); }
std::optional<TemplatePath> Calendar() { return WindowOf(&CalendarTemplates::CalendarWindow); }
std::optional<TemplatePath> Roulette() { return WindowOf(&RouletteTemplates::RouletteWindow); }
std::optional<TemplatePath> Matchmaking() { return WindowOf(&MatchmakingTemplates::MatchmakingWindow); }
std::optional<TemplatePath> Achievements() { return WindowOf(&AchievementsTemplates::AchievementsWindow); }
std::optional<TemplatePath> ProfileTasks() { return WindowOf(&ProfileTasksTemplates::ProfileTasksWindow); }
std::optional<TemplatePath> Craft() { return WindowOf(&CraftTemplates::CraftWindow); }
std::optional<TemplatePath> Notifications() { return WindowOf(&NotificationTemplates::NotificationWindow); }
std::optional<TemplatePath> Events() { return WindowOf(&EventsTemplates::EventWindow); }
// clang-format on

std::optional<TemplatePath> Of(WindowID window)
{
    // There is no default case, so a compiler can warn when a new WindowID is left out. NONE
    // leaves the switch and gives no window.
    switch (window) {
        case WindowID::SHOP:
            return Store();
        case WindowID::FRIENDS:
            return Friends();
        case WindowID::FORGE:
            return Craft();
        case WindowID::EVENTS:
            return Events();
        case WindowID::MATCHMAKING:
            return Matchmaking();
        case WindowID::CLAN:
            return Clan();
        case WindowID::NONE:
            break;
    }
    return std::nullopt;
}

}  // namespace FeatureWindows

void ShowFeatureWindow(const std::optional<TemplatePath>& window)
{
    // Having no window is a normal case and does nothing, so callers can pass a lookup's result
    // straight in.
    if (window) UIView::ShowWindow(*window);
}

}  // namespace vorn
