#include "core/buttons/brask_button.h"
#include "core/player/player_manager.h"
#include "engine/ui/text.h"
#include "menu/hub/main_manager.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_rules.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/widgets/card_look.h"

namespace modes {

/// A team's pin on the career map. It shows how far the player has come, and opens the team.
class CareerMapPin : public core::BraskButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;

    int team = 0;
    ui::Text nameText;

    SCENE_FIELDS(team, nameText)
};

REGISTER_COMPONENT(CareerMapPin);

void CareerMapPin::OnEnable()
{
    BraskButton::OnEnable();
    const int currentTeam = core::Player().GetCareerData().currentTeam;
    Self().Set("look", NextCareerOpponent() ? LookInRow(team, currentTeam) : CardLook::Beaten);
    const CareerTeam& rivals = BuildOpponent::GetCareerTeam(team);
    Self().Set("teamColor", rivals.topCornerColor);
    nameText.SetText(rivals.teamNameInDescription);
}

void CareerMapPin::OnClick()
{
    PlayButtonSound();
    menu::Hub().OnMapTeamClick(team);
}

}  // namespace modes
