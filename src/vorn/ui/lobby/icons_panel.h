#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace vorn {

/// The lobby's menu: a button for each feature window, and one that leaves for the game. A
/// button is offered only while the content has its window; the template chooses the buttons.
class IconsPanel : public engine::Component {
public:
    void ShowStore();
    void ShowInvertory();
    void ShowLootBox();
    void ShowChat();
    void ShowFriends();
    void ShowClan();
    void ShowLeaderboards();
    void ShowTournament() {}
    void ShowDailyBonus();
    void ShowRoulette();
    void ShowMatchmaking();
    void ShowAchievements();
    void ShowDailyTasks();
    void ShowForge();
    void ShowNotification();
    void ShowEvents();
    void LoadGame();

private:
    void OnEnable() override;

    std::string gameScene;
    ui::Button storeButton;
    ui::Button inventoryButton;
    ui::Button lootBoxButton;
    ui::Button chatButton;
    ui::Button friendsButton;
    ui::Button clanButton;
    ui::Button leaderboardsButton;
    ui::Button tournamentButton;
    ui::Button dailyBonusButton;
    ui::Button rouletteButton;
    ui::Button matchmakingButton;
    ui::Button achievementsButton;
    ui::Button dailyTasksButton;
    ui::Button forgeButton;
    ui::Button notificationButton;
    ui::Button eventsButton;
    ui::Button playButton;

    SCENE_FIELDS(gameScene)
    OPTIONAL_SCENE_FIELDS(storeButton, inventoryButton, lootBoxButton, chatButton, friendsButton,
                          clanButton, leaderboardsButton, tournamentButton, dailyBonusButton,
                          rouletteButton, matchmakingButton, achievementsButton, dailyTasksButton,
                          forgeButton, notificationButton, eventsButton, playButton)
};

}  // namespace vorn
