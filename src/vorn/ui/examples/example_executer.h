#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"

namespace vorn {

/// A developer's panel that shows how a game calls the modules: it adds experience to the player
/// and to the player's clan.
class ExampleExecuter : public engine::Component {
public:
    void BackToLobby();
    void AddExpPoints();
    void AddClanExpPoints();
    void AddClanLeaderboardPoint();
    void AddTimeOffset();

    /// The whole text as a decimal integer; none for anything else.
    static std::optional<int> ParseInteger(std::string_view text);

private:
    void OnStart() override;

    std::string lobbyScene;
    ui::Input expInput;
    ui::Input clanExpInput;
    ui::Input leaderboardInput;
    ui::Input tournamentsInput;
    ui::Input timeInput;
    ui::Text playerID;

    SCENE_FIELDS(lobbyScene, expInput, clanExpInput, playerID)
    OPTIONAL_SCENE_FIELDS(leaderboardInput, tournamentsInput, timeInput)
    SCENE_OPERATIONS(BackToLobby, AddExpPoints, AddClanExpPoints, AddClanLeaderboardPoint,
                     AddTimeOffset)
};

}  // namespace vorn
