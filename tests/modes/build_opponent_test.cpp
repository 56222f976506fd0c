/*
 * Checks how BuildOpponent makes rivals to suit the player in quick races, series and tournaments.
 * The generator reads the player's car and points from shared state, so a test sets them with
 * SetPoints or Equip before it asks for a rival. Where the choice is random, the tests draw many
 * times and look at the whole set of results; the series test scripts its draws to reach both ends
 * of a band.
 */
#include "modes/model/opponents/build_opponent.h"

#include <set>

#include "base/random.h"
#include "cars/model/checks/check_condition.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/owned/car_validation.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/race_options.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/quick_race/quick_race_opponents.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/modes_fixture.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

using cars::BoughtCar;
using cars::CarComponentType;
using cars::CarName;
using cars::CarType;
using cars::ValueType;
using core::RaceDifficulty;
using testing::UnorderedElementsAreArray;

using BuildOpponentTest = ModesTest;

TEST_F(BuildOpponentTest, QuickRaceOpponentsComeFromTheClassesAndTeamsOfTheirDifficulty)
{
    using enum CarType;
    struct Case {
        int points;
        RaceDifficulty difficulty;
        std::vector<CarType> classes;
        std::vector<int> teams;
    };
    for (const Case& each : {Case{300, RaceDifficulty::Easy, {Class_I}, {0, 1}},
                             Case{1500, RaceDifficulty::Medium, {Class_F, Class_E}, {2, 3}},
                             Case{1500, RaceDifficulty::Hard, {Class_E, Class_D}, {4, 5}},
                             Case{1500, RaceDifficulty::Impossible, {Class_D}, {6, 7, 8, 9}},
                             Case{3200, RaceDifficulty::Impossible, {Class_A}, {6, 7, 8, 9}}}) {
        SetPoints(each.points);
        std::set<CarType> classes;
        std::set<int> teams;
        // The sets must match exactly, so a class or team that never turns up fails as well as a
        // wrong one. If four teams were equally likely, 60 draws would miss one of them about once
        // in eight million runs.
        for (int i = 0; i < 60; ++i) {
            const race::Racer racer = BuildOpponent::GenerateQuickRaceOpponent(each.difficulty);
            EXPECT_FALSE(cars::CheckCondition::CheckBossCar(racer.racerCar.carName));
            classes.insert(racer.racerCar.carClass);
            teams.insert(racer.teamID);
        }
        EXPECT_THAT(classes, UnorderedElementsAreArray(each.classes));
        EXPECT_THAT(teams, UnorderedElementsAreArray(each.teams));
    }
}

TEST_F(BuildOpponentTest, EveryModelMeetsQuickRaceOpponentsThatCanBeRaced)
{
    for (const cars::CatalogueEntry& entry : cars::LoadCarOverview().GetCars(CarType::Any)) {
        // The two levels are the extremes: a car without upgrades, and one at stage 5 with a
        // procharger and nitro.
        for (const cars::UpgradeLevel& level :
             {cars::UpgradeLevel{}, {5, CarComponentType::Procharger, true}}) {
            Equip(entry.carName, level);
            for (const RaceDifficulty difficulty : base::EnumValues<RaceDifficulty>()) {
                const auto sound = cars::ValidateCar(
                    BuildOpponent::GenerateQuickRaceOpponent(difficulty).racerCar);
                // Error() is read only when the validation has failed, since a sound car has no
                // error to report.
                EXPECT_TRUE(sound) << fmt::format("{} {}: {}", entry.carName, difficulty,
                                                  sound ? "" : sound.Error());
            }
        }
    }
}

TEST_F(BuildOpponentTest, OnlyABoostedOpponentAnswersThePlayersInductionAndNitro)
{
    const float gain =
        Equip(CarName::N_GTRR34, {2, CarComponentType::Procharger, true}).GetEquippedPowerGain();
    SetPoints(1500);
    int motors = 0;
    for (int i = 0; i < 200; ++i) {
        const BoughtCar car =
            BuildOpponent::GenerateQuickRaceOpponent(RaceDifficulty::Hard).racerCar;
        // Three outcomes are possible. A rival with an unchanged power curve has no nitro. An
        // electric one cannot carry induction, so the player's gain is added to its nitro
        // coefficient of 2.5. Any other boosted rival gets the same gain from induction and keeps
        // the plain 2.5.
        if (!car.changePowerCurve) {
            EXPECT_EQ(car.GetEquipedEngineNitro(), CarComponentType::None);
        } else if (car.GetEngineType() == CarComponentType::ElectricEngine) {
            ++motors;
            EXPECT_EQ(car.GetEquipedEngineSystem(), CarComponentType::None);
            EXPECT_FLOAT_EQ(car.GetEngine().GetNitroPowerCoefficient(), 2.5f + gain);
        } else {
            EXPECT_EQ(car.GetEquippedPowerGain(), gain);
            EXPECT_EQ(car.GetEngine().GetNitroPowerCoefficient(), 2.5f);
        }
    }
    // Without this the electric branch could go untested if no such car came up in the 200 draws.
    EXPECT_GT(motors, 0);
}

TEST_F(BuildOpponentTest, ValuesAreOffsetsFromThePlayerButForMassAndTheAbsoluteOnes)
{
    const float power = Car().GetEngine().power;
    struct Case {
        HolderOpponentValues entry;
        float plain;
        float boosted;
    };
    // Both ends of a range are equal in most cases, which leaves nothing to chance. The first pair
    // serves the plain rival and the second the boosted one. For a mass of 1000, plain adds 50 to
    // make 1050 and boosted takes off 20 to make 980; power moves the other way. Drag is used as
    // it stands. Plain slip torque ignores its range of 0 to 9 and stays the player's own.
    for (const Case& each :
         {Case{{ValueType::Power, false, 10, 10, 30, 30}, power - 10, power + 30},
          Case{{ValueType::Mass, false, 50, 50, 20, 20}, 1050, 980},
          Case{{ValueType::Aero_Drag_Front_Cd, false, 2, 2, 1, 1}, 2, 1},
          Case{{ValueType::Slip_Torque, false, 0, 9, 700, 700}, Car().gearbox.slipTorque, 700}}) {
        EXPECT_EQ(BuildOpponent::CalculateValueFromPlayerValue(each.entry, true, 1000), each.plain);
        EXPECT_EQ(BuildOpponent::CalculateValueFromPlayerValue(each.entry, false, 1000),
                  each.boosted);
    }
}

TEST_F(BuildOpponentTest, TheTeamsNameOnAPlateStaysOffTheModelsDesigns)
{
    SetRaceData(core::GameType::QuickRace);
    // SetRaceData has to come first, because it fills the static opponent that is dereferenced
    // here.
    const race::Racer& opponent = *race::RaceBuilder::opponent;
    const std::string plate = opponent.racerCar.carDesign.plateNumber;
    EXPECT_EQ(plate, CareerOpponentNames::teamNames.at(opponent.teamID));
    for (int i = 0; i < 30; ++i) {
        // The team's name belongs on this rival's own copy of the design. Were it written into the
        // model's shared designs, a later draw for the same model could show it.
        EXPECT_NE(BuildOpponent::GetCarDesign(opponent.racerCar.carName, false).plateNumber, plate);
    }
}

TEST_F(BuildOpponentTest, SeriesRivalsComeFromTheOwnBandAndThenTheNext)
{
    // Races count from 0, so class F meets its own band 3 up to race 4 and band 4 from race 5.
    // Class A draws from band 9 already in race 0, and class X has no band above to move to.
    for (const auto& [carClass, race, band] : {std::tuple{CarType::Class_F, 4, 3},
                                               {CarType::Class_F, 5, 4},
                                               {CarType::Class_B, 9, 8},
                                               {CarType::Class_A, 0, 9},
                                               {CarType::Class_X, 9, 9}}) {
        for (const int place : {0, 24}) {
            // The second draw picks the place within the band: 0 gives the first and 999 the last,
            // so band 3 yields numbers 75 and 99.
            const base::ScriptedRandom draws{0, place == 0 ? 0.0 : 999.0};
            EXPECT_EQ(BuildOpponent::GenerateRaceSeriesOpponent(carClass, race).numberToExtract,
                      band * 25 + place);
        }
    }
}

TEST_F(BuildOpponentTest, TheTournamentsFieldClimbsTwoClassesUpToA)
{
    // The class rises after the second and the fourth rival: E, E, D, D, then C. From B the second
    // rise would reach X but stops at A, while a field that starts in X stays there.
    for (const auto& [points, field] :
         {std::pair{1500, "EEDDCCC"}, {2500, "BBAAAAA"}, {3200, "XXXXXXX"}}) {
        SetPoints(points);
        std::string letters;
        for (int i = 0; i < 7; ++i) {
            letters += cars::ConvertCarClass::ConvertWithoutClass(
                BuildOpponent::GenerateChampionshipOpponet(i).racerCar.carClass);
        }
        EXPECT_EQ(letters, field);
    }
}

}  // namespace
}  // namespace modes
