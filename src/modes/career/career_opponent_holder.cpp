/*
 * Fills an opponent's card from the team's data and the player's progress. The pictures, names and
 * number are set for any look, but only the next opponent goes on to ShowChallenge, which adds the
 * reward, the difficulty bars and the class requirement.
 */
#include "modes/career/career_opponent_holder.h"

#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "modes/model/career/career_rules.h"

namespace modes {

REGISTER_COMPONENT(CareerOpponentHolder);

namespace {

using base::Color;

constexpr Color kEmptyColor = Color::Bytes(34, 34, 34);
/// Easy to impossible.
constexpr std::array kDifficultyColors{Color::Bytes(127, 254, 33), Color::Bytes(247, 231, 130),
                                       Color::Bytes(248, 151, 31), Color::Bytes(255, 52, 8)};

}  // namespace

void CareerOpponentHolder::SetData(const CareerTeam& team, int index, CardLook look)
{
    const CareerTeam::Helper& opponent = team.GetOpponent(index);
    Self().Set("look", look);
    if (look == CardLook::Next) ShowChallenge(opponent);

    // Black as a tint reduces the character and the car to silhouettes, so an opponent still ahead
    // is not given away.
    const Color light = look == CardLook::Ahead ? base::kBlack : base::kWhite;
    characterImage.SetSprite(opponent.opponentSprite);
    characterImage.SetColor(light);
    carImage.SetSprite(cars::CarPicturePath(opponent.opponentValues.carName));
    carImage.SetColor(light);
    teamLogoImage.SetSprite(team.teamLogo);
    topCornerImage.SetColor(team.topCornerColor);
    opponentNumberText.SetText(std::to_string(index + 1));
    opponentNameText.SetText(opponent.opponentValues.opponentName);
    statusText.SetText(opponent.status);
    Self().SetActive(true);
}

void CareerOpponentHolder::ShowChallenge(const CareerTeam::Helper& opponent)
{
    Self().Set("raceLength", base::Index(opponent.raceLength));
    Self().Set("manualLaunch", opponent.perfectLaunchMode);
    rewardText.SetText(base::FormatGrouped(opponent.WinningCoins()));
    // The opponent's power goes first and the player's second. The result holds for the car
    // selected at this moment, so a change of car needs another SetData.
    AsignDifficulty(CalculateDifficulty(
        opponent.opponentValues.racerCar->GetPowerWithPowerCoefficient(),
        core::Player().GetCars().GetCurrentCar().GetPowerWithPowerCoefficient()));

    const bool gated = opponent.requiredClass != cars::CarType::Any;
    // Set both ways, because a reused card may still show the requirement of an earlier opponent.
    requiredClassObj.SetActive(gated);
    if (!gated) return;
    const std::string letter = cars::ConvertCarClass::ConvertWithoutClass(opponent.requiredClass);
    classText.SetText(letter);
    classImage.SetColor(cars::ConvertCarClass::GetClassColor(letter));
}

// A level of 2 paints bars 0 to 2 in the third colour and the later ones grey. The number of bars
// comes from the layout, but the level must have an entry in kDifficultyColors, or at() throws.
void CareerOpponentHolder::AsignDifficulty(core::RaceDifficulty difficulty)
{
    const int level = base::Index(difficulty);
    for (int bar = 0; bar < std::ssize(difficultyImages); ++bar) {
        difficultyImages[bar].SetColor(bar <= level ? kDifficultyColors.at(level) : kEmptyColor);
    }
}

}  // namespace modes
