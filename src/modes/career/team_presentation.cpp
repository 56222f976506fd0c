/*
 * Presents the career's teams one after another and then loads the first career race. ShowTeam
 * fills the view for teamIndex, first at the start and then whenever the timeline calls
 * ChangeOpponents. The timeline also calls ChangeStartTeamLogo to prepare the following team's
 * logo, and Finish, which has an effect only on the last team. The skip button leads straight to
 * BuildRace, where the normal ending arrives too.
 */
#include "core/analytics/services_manager.h"
#include "core/buttons/brask_button.h"
#include "core/model/scene_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/career/career_team.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_setup.h"
#include "services/localization/localization.h"

namespace modes {

/// A team's logo in the light of its colour.
class TeamLogoHolder : public engine::Component {
public:
    // Takes the team's corner colour for the gradient, not the gradientColor that CareerScreen
    // uses.
    void Set(const CareerTeam& team)
    {
        image.SetSprite(team.teamLogo);
        gradient.SetSecondColor(team.topCornerColor);
    }

private:
    ui::Image image;
    ui::Gradient gradient;

    SCENE_FIELDS(image, gradient)
};

/// The card of one member of a team.
class OpponentHolder : public engine::Component {
public:
    void Set(const CareerTeam::Helper& member)
    {
        nameText.SetText(member.opponentValues.opponentName);
        statusText.SetText(member.status);
        image.SetSprite(member.opponentSprite);
    }

private:
    ui::Text nameText;
    ui::Text statusText;
    ui::Image image;

    SCENE_FIELDS(nameText, statusText, image)
};

/// Ends the tutorial's visit to the dealer: introduces the rival teams one by one, then starts the
/// first career race. The layout's timeline drives it.
class TeamPresentation : public engine::Component {
private:
    void OnEnable() override;
    void OnStart() override { ShowTeam(); }
    void ShowTeam();
    void AsignOpponents(const CareerTeam& team);
    void ChangeOpponents();
    void ChangeStartTeamLogo();
    void Finish();
    void BuildRace();

    // With three teams, index 2 is the last, since 2 + 1 reaches the count.
    bool IsLastTeam() const { return teamIndex + 1 >= CareerOpponentNames::kTeamCount; }

    engine::Ref<core::BraskButton> skipButton;
    ui::Text nameText;
    ui::Text infoText;
    ui::Animator animator;
    engine::Ref<TeamLogoHolder> teamLogo;
    engine::Ref<TeamLogoHolder> nextTeamLogo;
    // The order matters: the first card receives the matching member with the highest index.
    std::vector<engine::Ref<OpponentHolder>> opponentHolders;
    // Moves only in ChangeOpponents, which stops at the last team, so it remains a valid team
    // index.
    int teamIndex = 0;

    SCENE_FIELDS(skipButton, nameText, infoText, animator, teamLogo, nextTeamLogo, opponentHolders)
    SCENE_OPERATIONS(ChangeOpponents, ChangeStartTeamLogo, Finish)
};

REGISTER_COMPONENT(TeamLogoHolder);
REGISTER_COMPONENT(OpponentHolder);
REGISTER_COMPONENT(TeamPresentation);

void TeamPresentation::OnEnable()
{
    skipButton->Listen(this, &TeamPresentation::BuildRace);
}

void TeamPresentation::ShowTeam()
{
    const CareerTeam& team = BuildOpponent::GetCareerTeam(teamIndex);
    Self().Set("team", teamIndex);
    nameText.SetText(team.teamNameInDescription);
    infoText.SetText(services::Localize(team.description));
    teamLogo->Set(team);
    AsignOpponents(team);
}

void TeamPresentation::AsignOpponents(const CareerTeam& team)
{
    // The boss comes first, then the lieutenants by rank; only they race for a purse of their own.
    auto card = opponentHolders.begin();
    // Ends when either the members or the cards run out. If members 3, 4 and 5 of six have a
    // custom reward, cards 0, 1 and 2 receive 5, 4 and 3.
    for (int i = team.OpponentCount() - 1; i >= 0 && card != opponentHolders.end(); --i) {
        if (team.GetOpponent(i).customReward) (*card++)->Set(team.GetOpponent(i));
    }
}

void TeamPresentation::ChangeOpponents()
{
    // Stops the timeline instead of starting over with the first team.
    if (IsLastTeam()) return animator.SetRunning(false);
    ++teamIndex;
    ShowTeam();
}

void TeamPresentation::ChangeStartTeamLogo()
{
    // Looks one team ahead without moving teamIndex. The last team has no successor to look up, so
    // the logo is left alone.
    if (!IsLastTeam()) nextTeamLogo->Set(BuildOpponent::GetCareerTeam(teamIndex + 1));
}

void TeamPresentation::Finish()
{
    // The timeline may call this on every pass; before the last team it does nothing.
    if (IsLastTeam()) BuildRace();
}

void TeamPresentation::BuildRace()
{
    // Stopped first, so that no later cue changes the team or ends the presentation a second time.
    animator.SetRunning(false);
    core::ServicesManager::SendAnalytics(core::AnalyticsName::Tutorial,
                                         {{core::AnalyticsParameterName::Tutorial_Step_2, true}});
    // The race has to be set up before the scene that is to run it loads.
    BuildFirstCareerRace();
    engine::scenes::Load(core::SceneNames::CITY_NIGHT);
}

}  // namespace modes
