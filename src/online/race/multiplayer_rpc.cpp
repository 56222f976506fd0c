/*
 * Keeps a car and its copy on the other side in step by sending named calls through the room
 * service and acting on those that arrive. Sends leave only from the car whose number is the local
 * player's, and OnCalled hands a call to the race controller or to the spawn count. Adopt has to
 * come first, since both directions go by the number it sets.
 */
#include "online/race/multiplayer_rpc.h"

#include <utility>

#include "cars/scene/vehicle_controller.h"
#include "race/control/instantiate_car.h"
#include "race/control/race_controller.h"
#include "race/model/race_builder.h"
#include "services/rooms/room_client.h"

namespace online {

using services::Rooms;
using services::rooms::CallName;
using services::rooms::CallTarget;

REGISTER_COMPONENT(MultiplayerRPC);

void MultiplayerRPC::Adopt(int playerNumber)
{
    objectID = playerNumber;
    Rooms().called.Add({this, &MultiplayerRPC::OnCalled});
}

bool MultiplayerRPC::IsMine() const
{
    return objectID == Rooms().LocalPlayer().Number;
}

void MultiplayerRPC::OnStart()
{
    if (!IsMine()) return;
    // The count goes to both sides, the sender's own included, while the next call goes to the
    // others alone, as only there is this car the opponent.
    Rooms().CallOwnObject(CallName::IncrementPlayerSpawned, CallTarget::AllBuffered);
    Rooms().CallOwnObject(CallName::SetOpponentVehicleController, CallTarget::OthersBuffered);
}

void MultiplayerRPC::SendStartCinematicRPC() const
{
    if (IsMine()) Rooms().CallOwnObject(CallName::StartCinematic, CallTarget::AllBuffered);
}

void MultiplayerRPC::SendStartCoundDownRPC() const
{
    if (IsMine() && !Rooms().IsMaster()) {
        Rooms().CallOwnObject(CallName::StartCountDown, CallTarget::All);
    }
}

void MultiplayerRPC::SendShiftGearRPC() const
{
    if (IsMine() && race::RaceBuilder::IsOnline()) {
        Rooms().CallOwnObject(CallName::ShiftGear, CallTarget::Others);
    }
}

void MultiplayerRPC::SendNosRPC() const
{
    if (IsMine()) Rooms().CallOwnObject(CallName::StartNos, CallTarget::Others);
}

void MultiplayerRPC::OnCalled(const services::rooms::RemoteCall& call)
{
    // Each adopted car hears the calls for the other one too: a call for object 2 is passed over
    // by the car adopted as 1.
    if (call.ObjectID != objectID) return;
    race::RaceController& race = race::RaceController::Required();
    switch (call.Name) {
        case CallName::IncrementPlayerSpawned:
            // The exchange returns the old flag: the first call finds false and adds one, a second
            // finds true and adds nothing.
            if (!std::exchange(counted, true)) ++race::InstantiateCar::Required().playerSpawned;
            return;
        case CallName::SetOpponentVehicleController:
            return race.SetMultiplayerOpponent(*Self().GetComponent<cars::VehicleController>());
        case CallName::StartCinematic:
            return race.StartCinematicForMultiplayer();
        case CallName::StartCountDown:
            return race.StartCoundDownForMultiplayer();
        case CallName::ShiftGear:
            return race.ShiftGearForMultiplayer();
        case CallName::StartNos:
            return race.StartNosForMultiplayer();
    }
}

}  // namespace online
