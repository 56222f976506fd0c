#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "race/model/racer.h"
#include "services/backend/wire/rooms.h"

/// What two games say to each other through a room.
namespace online {

enum class MultiplayerEventCode { RaisedBet, LeaveQuickRace, StartRace };

/// Only games of one version meet. Raise it when the same moves would give another race.
inline constexpr std::string_view kProtocolVersion = "1";
inline constexpr int kRoomSize = 2;

/// The race maps by build index.
std::map<int, std::string> RoomScenes();
/// The build index of the map that a room's creator drew.
int MapOf(const services::rooms::RoomOptions& room);

/// These draw the map. The first is for a quick race, the second for friends.
services::rooms::RoomOptions CreateRoomOptions(std::string_view gameMode, int numberOfPlayers);
services::rooms::RoomOptions CreateRoomOptions(int numberOfPlayers);
/// A friend's room, and no stranger's quick race that goes by the same kind of name.
bool IsFriendRoom(const services::rooms::RoomOptions& room);

/// The name of a quick race's room, which nobody sees.
std::string DrawQuickRaceName();
/// What a friend party is called until its creator types another name.
std::string DrawFriendPartyName();

/// Another player of the room.
struct Rival {
    race::Racer racer;
    int rank = 0;
};

services::rooms::Properties PlayerProperties(const cars::BoughtCar& car, int rank);
/// The car is built here from the model, parts, stages, tunes and paint that the player's record
/// names, by this game's tables. Nothing for a player without a car that this game can build.
std::optional<Rival> ReadRival(const services::rooms::Player& player);

}  // namespace online
