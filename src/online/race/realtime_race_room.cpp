/*
 * Ties a race scene to the room: it builds the own car and announces it, builds the rival's car
 * when its spawn arrives, and passes the race's signals on through the own car. A rival who
 * leaves, a lost connection and a rival's car that cannot be built all end in the same call to the
 * race controller. The stake follows the race, returned if it is called off and cleared at the
 * green light.
 */
#include <set>

#include "base/log.h"
#include "engine/scene/template.h"
#include "online/race/multiplayer_rpc.h"
#include "online/realtime/stake.h"
#include "race/control/instantiate_car.h"
#include "race/control/race_controller.h"
#include "race/control/race_room.h"
#include "race/model/race_builder.h"
#include "services/rooms/room_client.h"

namespace online {

using services::Rooms;
namespace rooms = services::rooms;

/// Gives a race scene the room in which its players met.
class RealtimeRaceRoom : public race::RaceRoom {
public:
    int PlayerCount() const override
    {
        return Rooms().CurrentRoom() ? Rooms().CurrentRoom()->PlayerCount() : 0;
    }

    bool IsMaster() const override { return Rooms().IsMaster(); }

    // Without a template for the path it returns an empty object and announces nothing. The car
    // takes the local player's number, and the other side adopts its copy under the spawn's
    // sender, so that calls find it there.
    engine::Object InstantiateOwnCar(std::string_view path, const engine::Object& parent) override
    {
        ownCar = MakeCar(path, parent, Rooms().LocalPlayer().Number);
        if (!ownCar) return {};
        Rooms().SpawnOwnObject({.Path = std::string(path)});
        return ownCar->Self();
    }

    // These four need the car that InstantiateOwnCar made, as `ownCar` is empty until then.
    void SendStartCinematicRPC() override { ownCar->SendStartCinematicRPC(); }
    void SendStartCoundDownRPC() override { ownCar->SendStartCoundDownRPC(); }
    void SendShiftGearRPC() override { ownCar->SendShiftGearRPC(); }
    void SendNosRPC() override { ownCar->SendNosRPC(); }

    void OnRaceCalledOff() override { Stake::Required().ReturnAll(); }
    void OnGreenLight() override { Stake::Required().Clear(); }

private:
    static engine::Ref<MultiplayerRPC> MakeCar(std::string_view path, const engine::Object& parent,
                                               int playerNumber)
    {
        const auto model = engine::Template::Find(path);
        if (!model) return {};
        const auto car = model.Instantiate(parent).AddComponent<MultiplayerRPC>();
        car->Adopt(playerNumber);
        return car;
    }

    void OnRegistered() override
    {
        // In an offline race nothing is listened to and `online` stays false, so OnDestroy leaves
        // the stake alone.
        if (!race::RaceBuilder::IsOnline()) return;
        online = true;
        // Each side goes home by itself.
        Rooms().syncsScenes = false;
        Rooms().spawned.Add({this, &RealtimeRaceRoom::OnSpawned});
        Rooms().playerLeft.Add({this, [](const rooms::Player&) { OnOpponentGone(); }});
        Rooms().disconnected.Add({this, [](rooms::DisconnectCause) { OnOpponentGone(); }});
    }

    /// Past the green light the stake is spent already.
    void OnDestroy() override
    {
        Stake* stake = Stake::Instance();
        if (online && stake) stake->EndUnrunRace();
    }

    // The sender is noted before its car is built, so a spawn whose car failed is not tried again
    // when repeated.
    void OnSpawned(const rooms::Spawn& spawn)
    {
        // One car for each rival, however often its game asks for more.
        if (!spawnedSenders.insert(spawn.Sender).second) {
            return base::log::Warning("Player {} has a car in this race already", spawn.Sender);
        }
        const auto& place = race::InstantiateCar::Required().opponentSpawnpointTransform;
        if (!MakeCar(OpponentModelPath(), place, spawn.Sender)) OnOpponentGone();
    }

    /// The rival's game names a template, but the car is the one that this game built for it.
    static std::string OpponentModelPath()
    {
        // Needs the opponent to be set in RaceBuilder before a spawn arrives.
        return race::InstantiateCar::ModelPath(race::RaceBuilder::opponent.value().racerCar);
    }

    static void OnOpponentGone() { race::RaceController::Required().HandlerOpponentLeft(); }

    engine::Ref<MultiplayerRPC> ownCar;
    std::set<int> spawnedSenders;
    bool online = false;
};

REGISTER_COMPONENT(RealtimeRaceRoom);

}  // namespace online
