/*
 * Shows one career team with its progress, its opponents' cards and the button that fits its
 * state. SetData sorts the team into beaten, current or locked by comparing its index with the
 * player's current team, and derives the rest from that. A locked team offers a button that leads
 * to the current team, while the current one offers the race. The cards are created on demand and
 * reused from team to team, and ScrollTo brings the relevant one into view.
 */
#include "modes/career/career_screen.h"

#include "base/number_format.h"
#include "core/buttons/brask_button.h"
#include "core/cards/balance_change.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/host/display.h"
#include "modes/career/career_opponent_holder.h"
#include "modes/career/story_screen.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_rules.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/views.h"
#include "modes/race_start/random_map.h"
#include "services/localization/localization.h"

namespace modes {

REGISTER_COMPONENT(CareerScreen);

namespace {

constexpr float kScrollSeconds = 0.5f;

// Entries are found by the team's index in the career, so their order matters.
struct TeamLabel {
    std::string_view name;
    std::string_view color;
};

/// The last team is never in the way of another.
constexpr std::array<TeamLabel, 9> kTeamsToFight{{{"LosAztecas", "#FF0B0B"},
                                                  {"B52S", "#0FF43F"},
                                                  {"Patriots", "#0090F3"},
                                                  {"14KS", "#FDFF00"},
                                                  {"Renegades", "#FF0600"},
                                                  {"Playboys", "#FF2DED"},
                                                  {"BlueHawks", "#01E9F6"},
                                                  {"VarioNuevo", "#FF5317"},
                                                  {"Takeda", "#FFE000"}}};

const CareerData& Career()
{
    return core::Player().GetCareerData();
}

// Needed only for a locked team, which means that a later team than the current one exists. at()
// throws if currentTeam has no entry.
std::string GetCurrentTeamToFight()
{
    const TeamLabel& team = kTeamsToFight.at(Career().currentTeam);
    return fmt::format("Defeat \n<color={}><size=%45>{}</color></size> first", team.color,
                       team.name);
}

}  // namespace

void CareerScreen::SetData(const CareerTeam& team, int idTeam)
{
    const CardLook status = LookInRow(idTeam, Career().currentTeam);
    const bool locked = status == CardLook::Ahead;
    const CareerTeam::Helper* next = status == CardLook::Next ? NextCareerOpponent() : nullptr;
    // With currentTeam 2 and currentOpponent 3, team 1 counts as fully beaten, team 2 shows 3 and
    // team 3 shows 0. If there is no next opponent, the current team counts as fully beaten too.
    const int beaten = next ? Career().currentOpponent : locked ? 0 : team.OpponentCount();

    uIGradient.SetSecondColor(team.gradientColor);
    logoImage.SetSprite(team.teamLogo);
    teamDescriptionText.SetText(
        fmt::format("{}  {}", team.teamNameInDescription, services::Localize(team.description)));
    progressText.SetText(fmt::format("{}/{}", beaten, team.OpponentCount()));
    progressImage.SetColor(team.topCornerColor);
    progressImage.SetFill(static_cast<float>(beaten) / static_cast<float>(team.OpponentCount()));
    // The value is the position of the next opponent. A locked team passes -1, which matches no
    // card, whereas 0 would be the index of its first one.
    FillCards(team, locked ? -1 : beaten);

    if (next) betText.SetText(base::FormatGrouped(next->bet));
    if (locked) buttonTeamText.SetText(GetCurrentTeamToFight());
    next ? raceButtonView.Show() : raceButtonView.Hide();
    locked ? teamButtonView.Show() : teamButtonView.Hide();
    Show();
    ScrollTo(next ? beaten : 0);
}

void CareerScreen::Hide()
{
    ViewComponenet::Hide();
    core::Player().showAdAfterTutorial = false;
}

void CareerScreen::OnEnable()
{
    raceButton->Listen(this, &CareerScreen::OnRaceButtonClicked);
    teamButton->Listen(this, &CareerScreen::OnTeamButtonClicked);
}

void CareerScreen::OnUpdate()
{
    // The cards take their size from the window, so another shape would show other cards.
    if (holders.empty() || engine::display::Size() == laidOutFor || scroll.IsActive()) return;
    // Not reached while the scroll runs, so a resize during it still counts as new and is handled
    // once the tween ends.
    laidOutFor = engine::display::Size();
    scrollRect.Content().As<ui::LayoutGroup>().Rebuild();
    scrollRect.CenterOn(holders.at(focusedCard)->Self());
}

// Cards are added but not removed. After a team of 12, a team of 10 switches the last two off, and
// SetData switches them on again when they are needed.
void CareerScreen::FillCards(const CareerTeam& team, int beaten)
{
    while (std::ssize(holders) < team.OpponentCount()) {
        holders.push_back(holderTemplate.Instantiate<CareerOpponentHolder>(scrollRect.Content()));
    }
    for (int i = 0; i < std::ssize(holders); ++i) {
        if (i < team.OpponentCount()) {
            holders[i]->SetData(team, i, LookInRow(i, beaten));
        } else {
            holders[i]->Self().SetActive(false);
        }
    }
}

void CareerScreen::ScrollTo(int card)
{
    focusedCard = card;
    laidOutFor = engine::display::Size();
    // New or reactivated cards have no valid place until the layout is rebuilt, and PositionOf
    // below depends on it.
    scrollRect.Content().As<ui::LayoutGroup>().Rebuild();
    const float from = std::clamp(scrollRect.GetPosition(), 0.f, 1.f);
    const float to = scrollRect.PositionOf(holders.at(card)->Self());
    // Two running tweens would both write the scroll position.
    scroll.Kill();
    scroll = engine::Tween::Run(
        kScrollSeconds,
        {this, [=, this](float share) { scrollRect.SetPosition(std::lerp(from, to, share)); }});
}

void CareerScreen::OnTeamButtonClicked()
{
    SetData(BuildOpponent::GetCareerTeam(Career().currentTeam), Career().currentTeam);
}

void CareerScreen::OnRaceButtonClicked()
{
    // A refused entry returns before the chapter is marked, so the story is still told again next
    // time.
    if (!core::Allowed(CanEnterCareerRace())) return;
    core::Views().GetView<StoryScreen>(modes::views::StoryScreen)->MarkDialogComplete();
    core::Tell(EnterCareerRace().notice);
    // Relies on there being a next opponent, the same condition under which SetData shows the race
    // button.
    core::ShowBalanceChange(core::BuyType::Coins, -NextCareerOpponent()->bet);
    LoadRandomMap();
}

}  // namespace modes
