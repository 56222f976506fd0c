#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/record.h"
#include "core/model/team_names.h"

namespace menu {

/// The teams that the player can join, from the table "menu/teams".
struct ChooseTeamData {
    struct Team {
        core::PlayerTeamNames team{};
        std::string teamName;  ///< Two words.
        base::Color color;
        std::string perk;
        std::string description;

        std::string CharacterSprite() const;
        std::string LogoSprite() const;

        RECORD_FIELDS(team, teamName, color, perk, description)
    };

    std::vector<Team> teams;  ///< By `PlayerTeamNames`.

    static const ChooseTeamData& Get();
    const Team& GetTeam(core::PlayerTeamNames team) const { return teams.at(base::Index(team)); }
};

}  // namespace menu
