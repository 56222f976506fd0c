/*
 * Fills the shared RaceBuilder with what the next race needs, such as the racers, the length and
 * the rewards. SetRaceData enters the player and the game type, then hands over to the function of
 * the mode. The first career race has fixed contents and is built apart from that path.
 * RaceBuilder's fields keep their values between calls, so a mode must set each one it relies on.
 */
#include "modes/model/race_setup/race_setup.h"

#include "base/random.h"
#include "base/rounding.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/career/career_team.h"
#include "modes/model/ladder/ladder_data.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/rewards/rewards.h"
#include "modes/model/special_events/special_events_data.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

using core::GameType;
using core::RaceDifficulty;
using core::RaceLength;
using race::RaceBuilder;

constexpr int kLeastConsolation = 30;
constexpr int kMostConsolation = 40;

template <class Enum>
Enum RandomValue()
{
    const std::vector<Enum> values = base::EnumValues<Enum>();
    return base::RandomElement(values);
}

void BuildQuickRaceData(RaceDifficulty raceDifficulty, RaceLength raceLength)
{
    race::Racer opponent = BuildOpponent::GenerateQuickRaceOpponent(raceDifficulty);
    // The plate shows the team's name, so `teamID` must be a valid index into `teamNames`; `at`
    // throws otherwise.
    opponent.racerCar.carDesign.plateNumber = CareerOpponentNames::teamNames.at(opponent.teamID);
    RaceBuilder::opponent = std::move(opponent);

    RaceRewardsHolder rewards = Rewards::Get().GetQuickRaceRewards(raceDifficulty, raceLength);
    if (raceDifficulty == RaceDifficulty::Easy) {
        // On Easy, losing pays the same coins as winning; the other difficulties go through
        // ConsoleLoser.
        rewards.secondPlaceCoinsReward = rewards.firstPlaceCoinsReward;
    } else {
        ConsoleLoser(rewards);
    }
    RaceBuilder::raceRewardsHolder = rewards;
    RaceBuilder::perfectLaunchMode = false;
    RaceBuilder::raceLength = raceLength;
}

void GenerateLadderRaceData(RaceLength raceLength)
{
    const int won = core::Player().GetLadderData().GetRaceCounter(raceLength);
    RaceBuilder::raceLength = raceLength;
    // The count of wins over this length is also the next opponent's number: after 3 wins,
    // opponent 3 is raced for the reward of race 4.
    RaceBuilder::opponent = BuildOpponent::GenerateLadderOpponent(won);
    RaceBuilder::perfectLaunchMode = false;

    RaceRewardsHolder& rewards = RaceBuilder::raceRewardsHolder;
    // Supplies the rewards that the ladder prize does not replace, such as those for second place.
    rewards = Rewards::Get().GetQuickRaceRewards(RaceDifficulty::Easy, raceLength);
    const LadderReward prize = Rewards::Get().CalculateLadderReward(won + 1);
    // Fractions are dropped: 120.9 coins pay 120.
    rewards.firstPlaceCoinsReward = base::TruncateToInt(prize.coins);
    rewards.firstPlaceBraskCoinsReward = base::TruncateToInt(prize.braskCoins);
}

void GenerateCareerRaceData(int rewardCoins, int rewardBraskCoins)
{
    RaceBuilder::opponent = BuildOpponent::GetCurrentRacer();
    RaceBuilder::raceLength = BuildOpponent::GetCareerRaceLength();
    RaceBuilder::perfectLaunchMode = BuildOpponent::GetCareerPerfectLaunchMode();

    // Affects the rewards only, not the opponent. As first place's coins are overwritten below, it
    // shows in the other rewards, whose length is drawn apart from the race's own.
    const auto difficulty = RandomValue<RaceDifficulty>();
    RaceRewardsHolder& rewards = RaceBuilder::raceRewardsHolder;
    rewards = Rewards::Get().GetQuickRaceRewards(difficulty, RandomRaceLength());
    rewards.firstPlaceCoinsReward = rewardCoins;
    rewards.firstPlaceBraskCoinsReward = rewardBraskCoins;
}

void GenerateSpecilEventsRaceData()
{
    // Needs a current event, since the value is dereferenced at once.
    const SpecialEventsData& event = *core::Player().GetSpecialEventsData();
    RaceBuilder::opponent = BuildOpponent::GetSpecialEventOpponent(
        event.eventId, event.GetOpponentIndex(),
        event.currentOpponent >= SpecialEventsData::kFirstRaceCount);
    // The rewards are those of a half mile, whatever length is drawn next.
    RaceBuilder::raceRewardsHolder = EasyRaceRewards(RaceLength::Half_Mile);
    RaceBuilder::raceLength = RandomRaceLength();
    RaceBuilder::perfectLaunchMode = true;
}

}  // namespace

void SetRaceData(GameType gameType, RaceLength raceLength, RaceDifficulty raceDifficulty,
                 int careerCoinsReward, int careerBraskCoinsReward)
{
    RaceBuilder::player = race::Racer::ForPlayer();
    RaceBuilder::gameType = gameType;
    switch (gameType) {
        case GameType::QuickRace:
            return BuildQuickRaceData(raceDifficulty, raceLength);
        case GameType::Ladder:
            return GenerateLadderRaceData(raceLength);
        case GameType::Career:
            return GenerateCareerRaceData(careerCoinsReward, careerBraskCoinsReward);
        case GameType::SpecialEvents:
            return GenerateSpecilEventsRaceData();
        default:
            // Leaves the rest to the caller, as BuildSeriesRace relies on.
            return;
    }
}

void BuildFirstCareerRace()
{
    RaceBuilder::gameType = GameType::Career;
    RaceBuilder::raceLength = RaceLength::Qouarter_Mile;
    // Assigning the whole holder returns the rewards not listed, such as those for a perfect
    // start, to their defaults.
    RaceBuilder::raceRewardsHolder = {.firstPlaceCoinsReward = 100,
                                      .secondPlaceCoinsReward = 50,
                                      .firstPlaceBraskCoinsReward = 5,
                                      .secondPlaceBraskCoinsReward = 2,
                                      .firstPlacePerfectShiftCoinsReward = 15,
                                      .secondPlacePerfectShiftCoinsReward = 10,
                                      .firstPlacePerfectShiftBraskCoinsReward = 1,
                                      .secondPlacePerfectShiftBraskCoinsReward = 1,
                                      .rewardLootBox = garage::LootBoxType::Common};
    // Comes before the name below, which would otherwise be overwritten by the one from ForPlayer.
    RaceBuilder::player = race::Racer::ForPlayer();
    RaceBuilder::player.racerName = "Zaver's Brother";
    RaceBuilder::opponent = {.racerName = "Vargas",
                             .racerCar = BuildOpponent::GetCareerTeam(0).GetOpponentCar(0),
                             .status = "Lieutenant",
                             .teamID = 0};
}

RaceLength RandomRaceLength()
{
    return RandomValue<RaceLength>();
}

RaceRewardsHolder EasyRaceRewards(RaceLength raceLength)
{
    RaceRewardsHolder rewards =
        Rewards::Get().GetQuickRaceRewards(RaceDifficulty::Easy, raceLength);
    ConsoleLoser(rewards);
    return rewards;
}

void ConsoleLoser(RaceRewardsHolder& rewards, int limit)
{
    // With a limit of 0, a reward of 50 stays, while one of 0 becomes 30 to 40, both ends
    // included.
    if (rewards.secondPlaceCoinsReward > limit) return;
    rewards.secondPlaceCoinsReward = base::RandomInt(kLeastConsolation, kMostConsolation + 1);
}

}  // namespace modes
