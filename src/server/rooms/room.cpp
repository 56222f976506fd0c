#include "server/rooms/room.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/clock.h"
#include "base/json.h"
#include "base/text.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxCached = 256;
/// Rivals that a player passes over in one search: a lobby tries one at a time.
constexpr std::size_t kMostPassedOver = 16;
/// What each player in a room may keep in its cache, and what those who have left may keep
/// together: the scene and nine shares fit, so a player's spawn always finds room. A race needs
/// four (the car and three buffered calls).
constexpr int kCachedPerSender = (kMaxCached - 1) / (wire::kMaxPlayers + 1);
/// The shortest time between two scene loads of one room. A race needs one load, and holds its
/// scene far longer: the cars spawn, the intro plays, the countdown runs and the cars cover the
/// strip. Each load lets every player spawn a car anew, which every other game then builds.
constexpr base::TimeSpan kSceneLoadInterval = 10s;

std::shared_ptr<const std::string> Encode(const wire::Notice& notice)
{
    return std::make_shared<const std::string>(base::ToJson(notice, wire::kStyle));
}

bool IsPlainName(const std::string& name)
{
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !name.empty() && std::ssize(name) <= wire::kMaxNameLength &&
           std::ranges::all_of(name, isPlain);
}

bool IsSpawnable(std::string_view path)
{
    if (!path.starts_with(wire::kSpawnablePrefix)) return false;
    const auto names = base::Split(path.substr(wire::kSpawnablePrefix.size()), '/');
    return names.size() == 2 && std::ranges::all_of(names, IsPlainName);
}

}  // namespace

void Allow(bool holds, std::string_view message, wire::Problem code)
{
    if (!holds) throw wire::Refusal{code, std::string(message)};
}

void Guest::Send(const wire::Notice& notice) const
{
    Send(Encode(notice));
}

void Guest::Send(const std::shared_ptr<const std::string>& text) const
{
    if (const auto open = socket.lock()) open->Send(text);
}

Room::Room(std::string name, wire::RoomOptions options)
    : name(std::move(name)), options(std::move(options))
{
}

bool Room::TakesStrangers() const
{
    return options.IsVisible && options.IsOpen && std::ssize(seats) < options.Size;
}

bool Room::HoldsPassedOver(const Guest& guest) const
{
    return std::ranges::any_of(seats, [&](const Seat& seat) {
        return std::ranges::find(guest.passedOver, seat.guest->id) != guest.passedOver.end();
    });
}

void Room::Admit(Guest& guest)
{
    const bool creates = arrivals == 0;
    Allow(std::ssize(seats) < options.Size, "This room is full", wire::Problem::Full);
    Allow(creates || options.IsOpen, "This room is closed", wire::Problem::Closed);
    guest.room = this;
    guest.player.Number = ++arrivals;
    seats.push_back({&guest});

    wire::Joined joined{.Name = name,
                        .Options = options,
                        .OwnNumber = guest.player.Number,
                        .MasterNumber = MasterNumber(),
                        .WasCreated = creates};
    for (const Seat& seat : seats) {
        joined.Players.push_back(seat.guest->player);
    }
    // What the others have put into the room is charged to the one who comes to read it.
    const auto text = Encode({.Joined = std::move(joined)});
    guest.Send(text);
    guest.relayedBytes += text->size();
    for (const Cached& cached : cache) {
        guest.Send(cached.text);
        guest.relayedBytes += cached.text->size();
    }
    if (creates) return;
    TellOthers(guest, {.PlayerEntered = guest.player});
    if (whenJoined) std::exchange(whenJoined, {})();
}

void Room::Release(Guest& guest)
{
    const int number = guest.player.Number;
    guest.room = nullptr;
    // A race that began ends the search; a room left before it has rivals not to meet again.
    if (sceneLoaded) {
        guest.passedOver.clear();
    } else {
        for (const Seat& seat : seats) {
            if (seat.guest != &guest) guest.passedOver.push_back(seat.guest->id);
        }
        while (guest.passedOver.size() > kMostPassedOver) {
            guest.passedOver.pop_front();
        }
    }
    whenJoined = {};
    std::erase_if(seats, [&](const Seat& seat) { return seat.guest == &guest; });
    if (options.KeepsCache) {
        TrimLeaversCache();
    } else {
        std::erase_if(cache, [number](const Cached& cached) { return cached.sender == number; });
    }
    if (!IsEmpty()) TellOthers(guest, {.PlayerLeft = wire::Departure{number, MasterNumber()}});
}

void Room::ShowPlayer(const Guest& sender)
{
    TellOthers(sender, {.PlayerChanged = sender.player});
}

void Room::Relay(const Guest& sender, const wire::RoomChange& change)
{
    Allow(sender.player.Number == MasterNumber(), "Only the master closes or hides the room");
    options.IsOpen = change.IsOpen.value_or(options.IsOpen);
    options.IsVisible = change.IsVisible.value_or(options.IsVisible);
    TellOthers(sender, {.RoomChanged = change});
}

void Room::Relay(const Guest& sender, wire::Event event)
{
    Allow(event.Code >= 0 && event.Code < wire::kEventCodes, "There is no such event");
    event.Sender = sender.player.Number;
    TellOthers(sender, {.Event = event});
}

void Room::Relay(const Guest& sender, wire::SceneLoad load)
{
    load.Sender = sender.player.Number;
    Allow(load.Sender == MasterNumber(), "Only the master loads a scene");
    const base::DateTime now = base::UtcNow();
    Allow(!sceneLoaded || now - *sceneLoaded >= kSceneLoadInterval,
          "The room's scene was loaded only a moment ago");
    sceneLoaded = now;
    for (Seat& seat : seats) {
        seat.hasSpawned = false;
    }
    cache = {{0, TellOthers(sender, {.LoadScene = load})}};
}

void Room::Relay(const Guest& sender, wire::Spawn spawn)
{
    Allow(IsSpawnable(spawn.Path), "Only a car can be spawned");
    Seat& seat = SeatOf(sender);
    Allow(!seat.hasSpawned, "You already have a car here");
    spawn.Sender = sender.player.Number;
    RequireCacheShare(spawn.Sender);
    cache.push_back({spawn.Sender, TellOthers(sender, {.Spawn = spawn})});
    seat.hasSpawned = true;
}

void Room::Relay(const Guest& sender, wire::RemoteCall call)
{
    call.Sender = sender.player.Number;
    Allow(call.ObjectID == call.Sender && SeatOf(sender).hasSpawned, "That object is not yours");
    Allow(!base::EnumName(call.Name).empty(), "There is no such call");
    if (call.IsBuffered) RequireCacheShare(call.Sender);
    auto text = TellOthers(sender, {.Call = call});
    if (call.IsBuffered) cache.push_back({call.Sender, std::move(text)});
}

Room::Seat& Room::SeatOf(const Guest& guest)
{
    return *std::ranges::find(seats, &guest, &Seat::guest);
}

std::shared_ptr<const std::string> Room::TellOthers(const Guest& sender, const wire::Notice& notice)
{
    auto text = Encode(notice);
    for (const Seat& seat : seats) {
        if (seat.guest == &sender) continue;
        seat.guest->Send(text);
        sender.relayedBytes += text->size();
    }
    return text;
}

void Room::RequireCacheShare(int sender) const
{
    Allow(std::ranges::count(cache, sender, &Cached::sender) < kCachedPerSender,
          "You cannot buffer any more in this room");
}

void Room::TrimLeaversCache()
{
    const auto isLeavers = [this](const Cached& cached) {
        return cached.sender != 0 && !IsSeated(cached.sender);
    };
    for (auto excess = std::ranges::count_if(cache, isLeavers) - kCachedPerSender; excess > 0;
         --excess) {
        cache.erase(std::ranges::find_if(cache, isLeavers));
    }
}

bool Room::IsSeated(int number) const
{
    return std::ranges::any_of(
        seats, [number](const Seat& seat) { return seat.guest->player.Number == number; });
}

}  // namespace server
