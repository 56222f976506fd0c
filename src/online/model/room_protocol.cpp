/*
 * Writes and reads the properties through which two games describe a room and its players. The
 * creator draws a map number into the room's properties, and a player's car goes out as JSON
 * beside a rank. What comes back is treated as foreign: numbers are clamped into their range, and
 * a car has to pass each step of ReadRival or the player is no rival at all.
 */
#include "online/model/room_protocol.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/json.h"
#include "base/json_reader.h"
#include "base/log.h"
#include "base/random.h"
#include "cars/model/owned/rebuilt_car.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "core/model/scene_names.h"
#include "core/player/save_repair.h"

namespace online {
namespace {

using services::rooms::Properties;
using services::rooms::RoomOptions;

constexpr char kCarKey[] = "Car";
constexpr char kRankKey[] = "Rn";
constexpr char kGameModeKey[] = "gm";
constexpr char kMapKey[] = "map";

// Entry i of kRaceMaps has the number 6 + i in the scene list, the draw and the clamp alike, so
// reordering the maps changes what a number means to the other game.
constexpr int kFirstMap = 6;
constexpr int kMapCount = std::ssize(core::SceneNames::kRaceMaps);

/// The other side may have written anything, or nothing.
int NumberWithin(const Properties& properties, const char* key, int least, int most)
{
    const auto found = properties.Numbers.find(key);
    // For a map, a missing number or a 3 gives 6, and a number past the end gives the last map.
    return found == properties.Numbers.end() ? least : std::clamp(found->second, least, most);
}

std::nullopt_t Refused(std::string_view fault)
{
    base::log::Warning("A rival's car cannot be raced: {}", fault);
    return std::nullopt;
}

}  // namespace

std::map<int, std::string> RoomScenes()
{
    std::map<int, std::string> scenes;
    for (int i = 0; i < kMapCount; ++i) {
        scenes.emplace(kFirstMap + i, core::SceneNames::kRaceMaps[i]);
    }
    return scenes;
}

int MapOf(const RoomOptions& room)
{
    return NumberWithin(room.Properties, kMapKey, kFirstMap, kFirstMap + kMapCount - 1);
}

RoomOptions CreateRoomOptions(std::string_view gameMode, int numberOfPlayers)
{
    RoomOptions options = CreateRoomOptions(numberOfPlayers);
    options.Properties.Texts[kGameModeKey] = gameMode;
    // Replaces the list set by the other overload, so the map key has to be named again.
    options.LobbyKeys = {kGameModeKey, kMapKey};
    return options;
}

RoomOptions CreateRoomOptions(int numberOfPlayers)
{
    RoomOptions options{.Size = numberOfPlayers, .KeepsCache = true, .LobbyKeys = {kMapKey}};
    options.Properties.Numbers[kMapKey] = kFirstMap + base::RandomInt(0, kMapCount);
    return options;
}

bool IsFriendRoom(const RoomOptions& room)
{
    // Of the two overloads only the one with a game mode writes this key, so its absence marks a
    // room made for friends.
    return !room.Properties.Texts.contains(kGameModeKey);
}

std::string DrawQuickRaceName()
{
    return fmt::format("Party#{}", base::RandomInt(1000, 10'000));
}

std::string DrawFriendPartyName()
{
    return fmt::format("Party#{}", base::RandomInt(1000, 9999));
}

Properties PlayerProperties(const cars::BoughtCar& car, int rank)
{
    Properties properties;
    properties.Texts[kCarKey] = base::ToJson(car);
    properties.Numbers[kRankKey] = rank;
    return properties;
}

std::optional<Rival> ReadRival(const services::rooms::Player& player)
{
    const auto text = player.Properties.Texts.find(kCarKey);
    // A player without the car property gives nothing and, unlike the refusals below, no warning.
    if (text == player.Properties.Texts.end()) return std::nullopt;
    // Checked on the raw text, before any of it is turned into a car record.
    if (base::HasTooManyValues(text->second)) return Refused("too many values");
    const auto record = base::FromJson<cars::BoughtCar>(text->second);
    if (!record) return Refused("no car");
    // Only what the other game says was chosen is taken: the figures are this game's own.
    auto car = cars::RebuildCar(*record);
    if (!car) return Refused(car.Error());
    if (!core::MakeUsable(*car)) return Refused("beyond repair");
    // A missing or negative rank becomes 0 and one that is too high becomes the last rank; neither
    // refuses the rival.
    return Rival{{.racerName = player.Nickname, .racerCar = *std::move(car)},
                 NumberWithin(player.Properties, kRankKey, 0, core::Profile::kLastRank)};
}

}  // namespace online
