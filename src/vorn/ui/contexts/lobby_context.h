#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorn {

struct BaseAuthResult;

/// Starts the package's lobby: opens its standing windows (the menu, the player's corner and the
/// balances) and goes back to the sign-in scene when the player signs out.
class LobbyContext : public engine::Component {
private:
    void OnStart() override;
    void OnLogout(const BaseAuthResult& result);

    std::string loginScene;

    SCENE_FIELDS(loginScene)
};

/// Shows the common game-context window in a scene of the game.
class GameContext : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace vorn
