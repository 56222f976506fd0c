/*
 * Loads the joinable teams once, in row order; GetTeam looks them up by enum index, so the table's
 * rows must stand in the order of PlayerTeamNames.
 */
#include "menu/model/choose_team_data.h"

#include "base/table.h"

namespace menu {

std::string ChooseTeamData::Team::CharacterSprite() const
{
    return fmt::format("PlayerTeams/{}", team);
}

std::string ChooseTeamData::Team::LogoSprite() const
{
    return fmt::format("PlayerTeams/Logo/{}", team);
}

const ChooseTeamData& ChooseTeamData::Get()
{
    static const ChooseTeamData data = [] {
        ChooseTeamData loaded;
        for (const base::TableRow& row : base::LoadTable("data/menu/teams.csv")) {
            loaded.teams.push_back(row.As<Team>());
        }
        return loaded;
    }();
    return data;
}

}  // namespace menu
