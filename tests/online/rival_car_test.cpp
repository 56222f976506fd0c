// A rival's game is another player's, and its record of the rival's car is only a claim: the car
// that races on this side is the one that this game builds from the claim's choices.

#include <algorithm>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/json_reader.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/car_design.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "online/model/betting.h"
#include "online/model/room_protocol.h"
#include "online/online_tab_test.h"
#include "online/room_peer.h"
#include "race/control/instantiate_car.h"
#include "race/control/race_controller.h"
#include "race/model/race_builder.h"
#include "services/rooms/room_client.h"
#include "support/screen_reader.h"
#include "vehicle/strip.h"

namespace online {
namespace {

using cars::BoughtCar;
using cars::CarComponentType;
using cars::PartType;

/// The car that this game races for a rival whose game sent `car`.
std::optional<BoughtCar> Received(const BoughtCar& car)
{
    const auto rival = ReadRival({.Properties = PlayerProperties(car, 0)});
    return rival ? std::optional(rival->racer.racerCar) : std::nullopt;
}

/// A quarter mile with the nitro, as both games of an online race drive the car of one of its
/// players: on its own tune, and with the shifts of its owner.
std::uint64_t RaceHash(const BoughtCar& car)
{
    vehicle::Driver driver = vehicle::Driver::Opponent(0.2f);
    driver.nitroTime = 2;
    const auto slip =
        vehicle::RunStrip(cars::RaceSettings(cars::LoadCarDefinition(car.carName), car, true),
                          driver, {.finish = vehicle::Mark::QuarterMile});
    EXPECT_TRUE(slip) << slip.Error();
    return slip ? slip->stateHash : 0;
}

BoughtCar FullyUpgraded()
{
    return cars::PrepareCar(
        cars::CarName::A_RS5,
        {.stages = cars::kMostStages, .system = CarComponentType::Turbo, .nitro = true});
}

/// Tuned and painted by its owner, on race fuel.
BoughtCar Tuned()
{
    BoughtCar car = FullyUpgraded();
    car.GetGearboxSwap().finalDrive = 3.3f;
    car.GetGearboxSwap().gears.at(cars::kFirstGearIndex) += 0.4f;
    car.suspension.suspensionTune.camber = -2;
    car.suspension.suspensionTune.springForce -= 1;
    car.GetDifferentialTune().slipTorque = 2500;
    car.fuellType = core::FuellType::Race;
    car.carDesign.colorTrimOne = "#12AB34";
    return car;
}

TEST(RivalCar, RacesAsTheSameCarWouldOffline)
{
    const std::pair<const char*, BoughtCar> builds[] = {
        {"stock", cars::PrepareCar(cars::CarName::A_RS5, {})},
        {"fully upgraded", FullyUpgraded()},
        {"tuned", Tuned()},
        {"with a swap engine",
         cars::PrepareCar(cars::CarName::M_MX5o, {.stages = 3, .engine = CarComponentType::B16A})},
    };
    for (const auto& [name, car] : builds) {
        const auto received = Received(car);
        ASSERT_TRUE(received) << name;
        EXPECT_EQ(RaceHash(*received), RaceHash(car)) << name;
        EXPECT_EQ(received->GetCarPoints(), car.GetCarPoints()) << name;
        EXPECT_EQ(received->carDesign, car.carDesign) << name;
    }
}

TEST(RivalCar, ClaimedFiguresAreNotTaken)
{
    const BoughtCar honest = FullyUpgraded();
    BoughtCar forged = honest;
    forged.GetEngine().power *= 3;
    forged.GetEngine().rpm += 3000;
    forged.GetEngine().engineSystem.at(CarComponentType::Turbo).powerGain = 4;
    forged.gearbox.shiftDuration = 0.01f;
    forged.gearbox.slipTorque *= 10;
    forged.chassis.mass = 100;
    forged.tires.forceLong = forged.tires.forceLat = 5;
    forged.frictionType = core::FrictionType::Track;
    forged.changePowerCurve = true;
    forged.points = 99'000;

    const auto received = Received(forged);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->GetEngine().power, honest.GetEngine().power);
    EXPECT_EQ(received->GetWeight(), honest.GetWeight());
    EXPECT_EQ(received->GetCarPoints(), honest.GetCarPoints());
    EXPECT_EQ(RaceHash(*received), RaceHash(honest));
}

TEST(RivalCar, WhatTheGameCannotBuildIsRefused)
{
    const std::pair<const char*, std::function<void(BoughtCar&)>> forgeries[] = {
        {"unknown model", [](auto& car) { car.carName = static_cast<cars::CarName>(9999); }},
        {"unknown engine",
         [](auto& car) { car.GetEngine().engineName = static_cast<CarComponentType>(9999); }},
        {"stage beyond the model's",
         [](auto& car) {
             car.suspension.suspensionParts.at(PartType::Springs) = {40, 40};
         }},
        {"equipped but not bought",
         [](auto& car) {
             car.brakes.brakeParts.at(PartType::Brake_Disk) = {2, 1};
         }},
        {"part the model lacks",
         [](auto& car) {
             car.chassis.chassisParts[PartType::Turbo_Wheel] = {0, 0};
         }},
        {"system the engine cannot take",
         [](auto& car) { car.GetEngine().equippedEngineSystem = CarComponentType::Nos; }},
        {"gear ratio out of range", [](auto& car) { car.GetGearboxSwap().gears.back() = 0.05f; }},
        {"final drive out of range", [](auto& car) { car.GetGearboxSwap().finalDrive = 40; }},
        {"another number of gears", [](auto& car) { car.GetGearboxSwap().gears.push_back(0.5f); }},
        {"camber out of range", [](auto& car) { car.suspension.suspensionTune.camber = 45; }},
        {"stiffer springs than the car came with",
         [](auto& car) { car.suspension.suspensionTune.springForce *= 10; }},
        {"differential out of range",
         [](auto& car) { car.GetDifferentialTune().slipTorque = 1e6; }},
        {"unknown fuel", [](auto& car) { car.fuellType = static_cast<core::FuellType>(7); }},
    };
    for (const auto& [name, forge] : forgeries) {
        BoughtCar car = FullyUpgraded();
        forge(car);
        EXPECT_FALSE(Received(car)) << name;
    }
}

TEST(RivalCar, TextOfTooManyValuesIsRefusedUnread)
{
    // The same car, with a member that a reader passes over.
    const auto padded = [](int values) {
        std::string list = "0";
        for (int i = 1; i < values; ++i)
            list += ",0";
        std::string text = PlayerProperties(FullyUpgraded(), 0).Texts.at("Car");
        text.insert(1, "\"padding\":[" + list + "],");
        services::rooms::Player player;
        player.Properties.Texts["Car"] = text;
        return player;
    };
    EXPECT_TRUE(ReadRival(padded(10)));
    EXPECT_FALSE(ReadRival(padded(base::kMostUntrustedValues)));
}

// The plate is the one text of the car that the race shows. One that could pass for another, or
// that no plate holds, is the plate that this game gives a new car.
TEST(RivalCar, PlateThatCouldPassForAnotherIsTheGamesOwn)
{
    const std::string ownPlate = cars::CarDesign{}.plateNumber;
    const struct {
        const char* name;
        std::string sent;
        std::string shown;
    } plates[] = {
        {"a plate of the player's choice", "HOLESHOT", "HOLESHOT"},
        {"as many letters as a plate holds", "ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"as many in another script", "ДРАГРЕЙСИН", "ДРАГРЕЙСИН"},
        {"an empty plate", "", ""},
        {"more letters than a plate holds", "ABCDEFGHIJK", ownPlate},
        {"writing turned around", "FUCK\u202EUOY", ownPlate},
        {"a letter that shows nothing", "F\u200BUCK", ownPlate},
        {"a line break", "AB\nCD", ownPlate},
    };
    for (const auto& plate : plates) {
        BoughtCar car = StockCar();
        car.carDesign.plateNumber = plate.sent;
        const auto received = Received(car);
        ASSERT_TRUE(received) << plate.name;
        EXPECT_EQ(received->carDesign.plateNumber, plate.shown) << plate.name;
    }
}

/// The player joins the quick race of a rival whose game need not keep to the rules.
class RivalInAQuickRace : public OnlineTabTest {
protected:
    RivalInAQuickRace() { EnterOnlineTab(); }

    static float Coins() { return core::Player().CoinsAmonut(); }

    /// The rival's game sends `car` as the rival's own.
    void JoinRivalWith(const BoughtCar& car, std::string room = "Party#1")
    {
        peer.emplace(PlayerProperties(car, 3));
        // As a quick racer's game does, so that the player's search finds this room.
        peer->Enter(rooms::EntryKind::Create, std::move(room),
                    CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, 2));
        Tap("Main_Multiplayer > quickRaceButton");
        RunFrames(2);
    }

    void RivalSends(MultiplayerEventCode code)
    {
        peer->Send({.Event = rooms::Event{static_cast<int>(code), true}});
        RunFrames(2);
    }

    std::optional<RoomPeer> peer;
};

TEST_F(RivalInAQuickRace, CarThatTheGameCannotBuildMakesNoOpponent)
{
    BoughtCar forged = StockCar();
    forged.brakes.brakeParts.at(PartType::Brake_Disk) = {40, 40};
    const float before = Coins();
    JoinRivalWith(forged);
    RivalSends(MultiplayerEventCode::StartRace);
    EXPECT_TRUE(Shows("We are looking for an opponent for you..."));
    EXPECT_EQ(Coins(), before - Betting::kEntryFee);
}

// The refused rival keeps his seat, so the player waits in a room of his own for the next one.
TEST_F(RivalInAQuickRace, RefusedRivalLeavesThePlayerFreeToMeetTheNextOne)
{
    BoughtCar forged = StockCar();
    forged.brakes.brakeParts.at(PartType::Brake_Disk) = {40, 40};
    const auto quickRace = CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, 2);
    const auto isThePlayers = [](const std::string& room) {
        return services::Rooms().CurrentRoom() && services::Rooms().CurrentRoom()->name == room;
    };
    const float before = Coins();
    for (const bool rivalWaits : {true, false}) {
        SCOPED_TRACE(rivalWaits ? "the rival waits" : "the rival comes to the player");
        if (rivalWaits) {
            JoinRivalWith(forged);
        } else {
            Tap("Main_Multiplayer > quickRaceButton");
            RunSeconds(1);
            peer.emplace(PlayerProperties(forged, 3));
            peer->Enter(rooms::EntryKind::JoinRandomOrCreate, "Party#1", quickRace);
        }
        RunSeconds(1);

        // A searcher whom the draw seats beside the refused rival looks again, as a player would.
        RoomPeer honest(PlayerProperties(StockCar(), 5));
        std::string seat;
        for (int tries = 0; tries < 30 && !isThePlayers(seat); ++tries) {
            if (!seat.empty()) honest.Send({.Leave = rooms::Nothing{}});
            honest.Enter(rooms::EntryKind::JoinRandomOrCreate, "Party#2", quickRace);
            std::vector<rooms::Joined> joined;
            RunUntil("the searcher's seat", [&] {
                std::ranges::move(honest.Take(&rooms::Notice::Joined), std::back_inserter(joined));
                return !joined.empty();
            });
            seat = joined.at(0).Name;
        }
        RunFrames(2);

        EXPECT_TRUE(Shows("Place a bet or start the race!"));
        EXPECT_TRUE(support::PressPointOf("raceButton"));
        EXPECT_EQ(Coins(), before - Betting::kEntryFee);
        TapKey("Escape");
        RunSeconds(1);
        EXPECT_EQ(Coins(), before);
    }
}

// The room service counts a room created under a name as a wrong id until someone else comes in;
// the lobby moves to a room that the service names, which counts as none.
TEST_F(RivalInAQuickRace, MovingAwayFromRefusedRivalsCostsNoWait)
{
    BoughtCar forged = StockCar();
    forged.brakes.brakeParts.at(PartType::Brake_Disk) = {40, 40};
    const float before = Coins();
    for (int move = 0; move < 10; ++move) {
        SCOPED_TRACE(fmt::format("move {}", move));
        const std::string rivals = fmt::format("Party#{}", 1000 + move);
        JoinRivalWith(forged, rivals);
        RunFrames(2);
        const services::rooms::Room* own = services::Rooms().CurrentRoom();
        ASSERT_TRUE(own && own->name != rivals && own->PlayerCount() == 1);
        EXPECT_TRUE(Shows("We are looking for an opponent for you..."));
        TapKey("Escape");
        RunFrames(2);
        EXPECT_EQ(Coins(), before);
    }
}

TEST_F(RivalInAQuickRace, GoingBackOnTheWayFromARefusedRivalReturnsTheEntryOnce)
{
    BoughtCar forged = StockCar();
    forged.brakes.brakeParts.at(PartType::Brake_Disk) = {40, 40};
    const float before = Coins();
    Network().Hold("rooms");
    JoinRivalWith(forged);
    // The seat beside the rival comes, and the answer to leaving it is late.
    Network().Release("rooms");
    RunFrames(2);
    EXPECT_EQ(Coins(), before - Betting::kEntryFee);
    TapKey("Escape");
    EXPECT_EQ(Coins(), before);

    Network().Restore();
    RunSeconds(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(services::Rooms().CurrentRoom());
    EXPECT_TRUE(support::PressPointOf("Main_Multiplayer > quickRaceButton"));
}

// The room service masks the bad words of every text that a player puts into the room, as it does
// those of nicknames.
TEST_F(RivalInAQuickRace, RivalsPlateHasItsBadWordsMasked)
{
    BoughtCar car = StockCar();
    car.carDesign.plateNumber = "FUCK YOU";
    JoinRivalWith(car);
    const auto rival = ReadRival(services::Rooms().CurrentRoom()->others.at(0));
    ASSERT_TRUE(rival);
    EXPECT_EQ(rival->racer.racerCar.carDesign.plateNumber, "**** YOU");
}

// The lobby and the race draw the nickname that the room service has held to the rules of names,
// and no name that a player puts into its own properties.
TEST_F(RivalInAQuickRace, RivalsNameIsDrawnAsTheRoomServiceChecksIt)
{
    const std::pair<std::string, std::vector<std::string>> names[] = {
        {"Oh shit", {"Oh ****", "Sonic M5O", "Their turn"}},
        {"FUCK\u202EUOY", {"Sonic M5O", "Their turn"}},
    };
    for (const auto& [sent, card] : names) {
        SCOPED_TRACE(sent);
        peer.emplace(PlayerProperties(StockCar(), 3), sent);
        peer->Enter(rooms::EntryKind::Create, "Party#1",
                    CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, 2));
        Tap("Main_Multiplayer > quickRaceButton");
        RunFrames(2);
        EXPECT_EQ(support::TextsIn(support::FindItems("QuickRaceMultiplayer > Opponent").at(0)),
                  card);
        TapKey("Escape");
        RunSeconds(1);
    }
}

TEST_F(RivalInAQuickRace, RivalRacesTheCarThatThisGameBuildsForIt)
{
    BoughtCar forged = StockCar();
    forged.GetEngine().power *= 3;
    forged.chassis.mass /= 2;
    JoinRivalWith(forged);
    RivalSends(MultiplayerEventCode::RaisedBet);
    Tap("raceButton");
    const BoughtCar& raced = race::RaceBuilder::opponent.value().racerCar;
    EXPECT_EQ(raced.GetEngine().power, StockCar().GetEngine().power);
    EXPECT_EQ(raced.GetWeight(), StockCar().GetWeight());

    // In the race, the rival's game names the template of a car of another model.
    const rooms::Room& room = *services::Rooms().CurrentRoom();
    const int rival = room.others.at(0).Number;
    peer->Send({.LoadScene = rooms::SceneLoad{MapOf(room.options)}});
    RunUntil("the race", [] { return race::RaceController::Instance() != nullptr; });
    const std::string otherModel =
        race::InstantiateCar::ModelPath(cars::PrepareCar(cars::CarName::A_RS5, {}));
    peer->Send({.Spawn = rooms::Spawn{.Path = otherModel}});
    peer->Send({.Call = rooms::RemoteCall{rival, rooms::CallName::SetOpponentVehicleController}});
    RunUntil("the rival's car",
             [] { return race::RaceController::Required().opponent.has_value(); });

    const cars::VehicleController& car =
        *race::RaceController::Required().opponent->vehicleController;
    EXPECT_EQ(car.Settings().wheels.radius,
              cars::LoadCarDefinition(cars::CarName::M_MX5o).shape.wheelRadius);
}

}  // namespace
}  // namespace online
