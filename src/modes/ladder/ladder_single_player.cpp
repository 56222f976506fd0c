/*
 * Runs the ladder screen: choosing a length shows the player's car, the next opponent and the
 * prize, and the race button starts that very race. A change in the distance row leads to
 * AsignRaceInfos, which sets the wins at that length against the size of the ladder and goes on to
 * ShowNextRace or ShowTopOfLadder. ShowNextRace sets the race up in the shared RaceBuilder and
 * keeps copies of its opponent and rewards; OnRaceButtonClicked puts those copies back before a
 * map loads. The optional opponent doubles as the sign that there is a race to start.
 */
#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/values/convert_car_class.h"
#include "cars/model/values/get_car_values.h"
#include "core/buttons/brask_button.h"
#include "core/cards/car_info_holder.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/view.h"
#include "modes/model/ladder/ladder_data.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/race_start/random_map.h"
#include "modes/widgets/choice_row.h"
#include "race/model/race_builder.h"
#include "services/localization/localization.h"

namespace modes {

using core::GameType;
using race::RaceBuilder;

/// The climb through the ladder's opponents, which is kept apart for each length.
class LadderSinglePlayer : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override;
    // This declaration hides the base's functions of the same name, so the using-declaration above
    // keeps any other overloads of Hide callable.
    void Hide() override;

private:
    void OnBound() override;
    void OnEnable() override;
    void AsignRaceInfos();
    void ShowNextRace(int won, int count);
    void ShowTopOfLadder();
    void OnRaceButtonClicked();

    // Read afresh from the row on each call, so the win counter, the preview and the started race
    // follow the same choice.
    core::RaceLength Length() const { return distanceButtons->Chosen<core::RaceLength>(); }

    ui::Text coinsText;
    ui::Text braskCoinsText;
    ui::Text raceCounterText;
    ui::Text myPlaceText;
    ui::Text opponentPlaceText;
    ui::Image climbImage;
    ui::View raceCounterView;
    ui::View raceButtonView;
    ui::View finishView;
    engine::Ref<core::CarInfoHolder> playerCarInfo;
    engine::Ref<core::CarInfoHolder> opponentCarInfo;
    engine::Ref<core::BraskButton> raceButton;
    engine::Ref<ChoiceRow> distanceButtons;

    // The race on show. The hub resets the race set-up after it has opened this screen.
    std::optional<race::Racer> opponent;
    // Belongs to `opponent` and is written right after it. The top of the ladder clears only
    // `opponent`, so check that one before using this.
    RaceRewardsHolder rewards;

    SCENE_FIELDS(coinsText, braskCoinsText, raceCounterText, myPlaceText, opponentPlaceText,
                 climbImage, raceCounterView, raceButtonView, finishView, playerCarInfo,
                 opponentCarInfo, raceButton, distanceButtons)
};

REGISTER_COMPONENT(LadderSinglePlayer);

namespace {

// The class comes in separately because the callers find it differently: from the car's points for
// the player, from the car's stored class for the opponent.
void ShowRacer(core::CarInfoHolder& card, const race::Racer& racer, cars::CarType carClass)
{
    const cars::BoughtCar& car = racer.racerCar;
    const float powerPerTone = cars::GetCarValues::CaluclatePowerPerTone(
        car.GetPowerWithPowerCoefficient(), car.GetWeight());
    card.SetData(cars::CarPicturePath(car.carName), cars::ConvertCarName::Convert(car.carName),
                 racer.racerName, cars::ConvertCarClass::ConvertWithoutClass(carClass),
                 std::to_string(car.GetCarPoints()), base::FormatGeneral(powerPerTone));
}

}  // namespace

void LadderSinglePlayer::OnBound()
{
    distanceButtons->onChanged = {this, &LadderSinglePlayer::AsignRaceInfos};
}

void LadderSinglePlayer::OnEnable()
{
    raceButton->Listen(this, &LadderSinglePlayer::OnRaceButtonClicked);
}

void LadderSinglePlayer::Init()
{
    distanceButtons->Deselect();
    // A ladder race still in RaceBuilder brings its length back; otherwise the row picks one at
    // random.
    if (RaceBuilder::gameType == GameType::Ladder) {
        distanceButtons->Select(base::Index(RaceBuilder::raceLength));
    } else {
        distanceButtons->SelectRandom();
    }
}

void LadderSinglePlayer::Hide()
{
    ViewComponenet::Hide();
    // Left in place, the race on show would reopen the ladder at the next entry to the hub.
    RaceBuilder::Reset();
}

void LadderSinglePlayer::AsignRaceInfos()
{
    const race::Racer player = race::Racer::ForPlayer();
    ShowRacer(*playerCarInfo, player,
              cars::ConvertCarClass::ConvertPointsInClass(player.racerCar.GetCarPoints()));

    const int won = core::Player().GetLadderData().GetRaceCounter(Length());
    const int count = BuildOpponent::GetLadderNumberOfRace();
    // Places count down to 1. With 10 opponents and 3 wins the player is #8, the next opponent #7,
    // the counter reads 4/10 and the climb is 0.3 full. After 10 wins the player is #1 and no race
    // is left.
    myPlaceText.SetText(fmt::format("#{}", count - won + 1));
    climbImage.SetFill(static_cast<float>(won) / static_cast<float>(count));
    won < count ? ShowNextRace(won, count) : ShowTopOfLadder();
}

void LadderSinglePlayer::ShowNextRace(int won, int count)
{
    SetRaceData(GameType::Ladder, Length());
    // Copied at once, because RaceBuilder is shared and may be reset while this screen is still
    // open.
    opponent = RaceBuilder::opponent;
    rewards = RaceBuilder::raceRewardsHolder;

    ShowRacer(*opponentCarInfo, *opponent, opponent->racerCar.carClass);
    opponentPlaceText.SetText(fmt::format("#{}", count - won));
    raceCounterText.SetText(fmt::format("{}: {}/{}", services::Localize("Race"), won + 1, count));
    coinsText.SetText(base::FormatGrouped(rewards.firstPlaceCoinsReward));
    braskCoinsText.SetText(base::FormatGroupedOrZero(rewards.firstPlaceBraskCoinsReward));
    raceButtonView.Show();
    raceCounterView.Show();
    finishView.Hide();
}

void LadderSinglePlayer::ShowTopOfLadder()
{
    opponent.reset();
    opponentCarInfo->InvisibleData(
        cars::CarPicturePath(BuildOpponent::GetLadderLastOpponentCarSprite()));
    opponentPlaceText.SetText("");
    coinsText.SetText("-");
    braskCoinsText.SetText("-");
    raceButtonView.Hide();
    raceCounterView.Hide();
    finishView.Show();
}

void LadderSinglePlayer::OnRaceButtonClicked()
{
    // The opponent is tested first, so at the top of the ladder EnterRace isn't even called. A
    // refused entry leaves RaceBuilder untouched.
    if (!opponent || !core::Allowed(EnterRace(core::AnalyticsParameterName::Ladder))) return;
    SetRaceData(GameType::Ladder, Length());
    // Must follow SetRaceData, so that the opponent and rewards raced for are the ones on the
    // card.
    RaceBuilder::opponent = opponent;
    RaceBuilder::raceRewardsHolder = rewards;
    LoadRandomMap();
}

}  // namespace modes
