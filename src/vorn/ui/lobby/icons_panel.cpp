/*
 * Sets up the lobby menu from one table that ties each button to its click handler and its window
 * lookup. Enabling the panel walks the table, shows or hides each button and subscribes its
 * handler. A click on a feature button looks the window up again and shows it, while the play
 * button loads the game scene.
 */
#include "vorn/ui/lobby/icons_panel.h"

#include "engine/scene/scenes.h"
#include "vorn/ui/lobby/feature_windows.h"

namespace vorn {

REGISTER_COMPONENT(IconsPanel);

using namespace FeatureWindows;

namespace {

// Holds pointers to members rather than to objects, so one constant table serves any panel;
// this->* applies an entry to the panel at hand.
struct MenuButton {
    ui::Button IconsPanel::*button;
    void (IconsPanel::*handler)();
    FeatureWindow window;  ///< None for a button that is always offered.
};

}  // namespace

void IconsPanel::OnEnable()
{
    // A new button needs a row here besides its field, or it is neither hidden nor connected. The
    // tournament lookup always gives none, so that button is hidden.
    static constexpr MenuButton kButtons[] = {
        {&IconsPanel::storeButton, &IconsPanel::ShowStore, Store},
        {&IconsPanel::inventoryButton, &IconsPanel::ShowInvertory, Inventory},
        {&IconsPanel::lootBoxButton, &IconsPanel::ShowLootBox, LootBoxes},
        {&IconsPanel::chatButton, &IconsPanel::ShowChat, Chat},
        {&IconsPanel::friendsButton, &IconsPanel::ShowFriends, Friends},
        {&IconsPanel::clanButton, &IconsPanel::ShowClan, Clan},
        {&IconsPanel::leaderboardsButton, &IconsPanel::ShowLeaderboards, Leaderboards},
        // Tournaments have no window.
        {&IconsPanel::tournamentButton, &IconsPanel::ShowTournament,
         [] { return std::optional<TemplatePath>(); }},
        {&IconsPanel::dailyBonusButton, &IconsPanel::ShowDailyBonus, Calendar},
        {&IconsPanel::rouletteButton, &IconsPanel::ShowRoulette, Roulette},
        {&IconsPanel::matchmakingButton, &IconsPanel::ShowMatchmaking, Matchmaking},
        {&IconsPanel::achievementsButton, &IconsPanel::ShowAchievements, Achievements},
        {&IconsPanel::dailyTasksButton, &IconsPanel::ShowDailyTasks, ProfileTasks},
        {&IconsPanel::forgeButton, &IconsPanel::ShowForge, Craft},
        {&IconsPanel::notificationButton, &IconsPanel::ShowNotification, Notifications},
        {&IconsPanel::eventsButton, &IconsPanel::ShowEvents, Events},
        {&IconsPanel::playButton, &IconsPanel::LoadGame, nullptr},
    };

    for (const MenuButton& entry : kButtons) {
        const ui::Button& button = this->*entry.button;
        // The buttons are optional scene fields, so a template may leave some out.
        if (!button) continue;
        // The null test must come first, as the play button has no lookup to call. The choice is
        // made on enabling: a window that appears later shows its button the next time the panel
        // is enabled.
        button.SetActive(!entry.window || entry.window().has_value());
        // OnEnable subscribes at each enabling, so the handler is tied to WhileEnabled();
        // otherwise one click would run it several times after the panel was reopened.
        button.OnClick().Add(
            {WhileEnabled(), [this, handler = entry.handler] { (this->*handler)(); }});
    }
}

// clang-format off
void IconsPanel::ShowStore() { ShowFeatureWindow(Store()); }
void IconsPanel::ShowInvertory() { ShowFeatureWindow(Inventory()); }
void IconsPanel::ShowLootBox() { ShowFeatureWindow(LootBoxes()); }
void IconsPanel::ShowChat() { ShowFeatureWindow(Chat()); }
void IconsPanel::ShowFriends() { ShowFeatureWindow(Friends()); }
void IconsPanel::ShowClan() { ShowFeatureWindow(Clan()); }
void IconsPanel::ShowLeaderboards() { ShowFeatureWindow(Leaderboards()); }
void IconsPanel::ShowDailyBonus() { ShowFeatureWindow(Calendar()); }
void IconsPanel::ShowRoulette() { ShowFeatureWindow(Roulette()); }
void IconsPanel::ShowMatchmaking() { ShowFeatureWindow(Matchmaking()); }
void IconsPanel::ShowAchievements() { ShowFeatureWindow(Achievements()); }
void IconsPanel::ShowDailyTasks() { ShowFeatureWindow(ProfileTasks()); }
void IconsPanel::ShowForge() { ShowFeatureWindow(Craft()); }
void IconsPanel::ShowNotification() { ShowFeatureWindow(Notifications()); }
void IconsPanel::ShowEvents() { ShowFeatureWindow(Events()); }
// clang-format on

void IconsPanel::LoadGame()
{
    engine::scenes::Load(gameScene);
}

}  // namespace vorn
