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

/// The player's JSON with its members after its number as `afterNumber` gives them.
std::string PlayerJson(int number, std::string_view afterNumber)
{
    return fmt::format(R"({{"Number":{}{})", number, afterNumber);
}

/// The player's JSON, from what its connection made before the lock where it can.
std::string PlayerJson(const Guest& guest)
{
    if (!guest.playerAfterNumber) return base::ToJson(guest.player, wire::kStyle);
    return PlayerJson(guest.player.Number, *guest.playerAfterNumber);
}

/// A notice with one member, whose value is JSON already.
std::shared_ptr<const std::string> NoticeOf(std::string_view member, std::string_view json)
{
    return std::make_shared<const std::string>(fmt::format(R"({{"{}":{}}})", member, json));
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

std::shared_ptr<const std::string> PlayerAfterNumber(const wire::Player& player)
{
    std::string text = base::ToJson(player, wire::kStyle);
    text.erase(0, PlayerJson(player.Number, "").size());
    return std::make_shared<const std::string>(std::move(text));
}

std::shared_ptr<const std::string> PlayerChangedNotice(int number, std::string_view afterNumber)
{
    return NoticeOf("PlayerChanged", PlayerJson(number, afterNumber));
}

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

bool Room::HoldsOneWhoPassedOver(const Guest& guest) const
{
    return std::ranges::any_of(seats, [&](const Seat& seat) {
        return std::ranges::find(seat.guest->passedOver, guest.id) != seat.guest->passedOver.end();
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

    // What the others have put into the room is charged to the one who comes to read it.
    const auto text = JoinedNotice(guest, creates);
    guest.Send(text);
    guest.relayedBytes += text->size();
    for (const Cached& cached : cache) {
        guest.Send(cached.text);
        guest.relayedBytes += cached.text->size();
    }
    if (creates) return;
    TellOthers(guest, NoticeOf("PlayerEntered", PlayerJson(guest)));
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

void Room::ShowPlayer(const Guest& sender, const std::shared_ptr<const std::string>& notice)
{
    TellOthers(sender, notice);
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
    TellOthers(sender, text);
    return text;
}

void Room::TellOthers(const Guest& sender, const std::shared_ptr<const std::string>& text)
{
    for (const Seat& seat : seats) {
        if (seat.guest == &sender) continue;
        seat.guest->Send(text);
        sender.relayedBytes += text->size();
    }
}

std::shared_ptr<const std::string> Room::JoinedNotice(const Guest& guest, bool creates) const
{
    // As base::ToJson writes a wire::Joined, with the players' own JSON in place.
    base::JsonWriter writer(wire::kStyle);
    writer.BeginObject();
    writer.Key("Name");
    base::WriteValue(writer, name);
    writer.Key("Options");
    base::WriteValue(writer, options);
    writer.Key("Players");
    writer.BeginArray();
    for (const Seat& seat : seats) {
        writer.Raw(PlayerJson(*seat.guest));
    }
    writer.EndArray();
    writer.Key("OwnNumber");
    writer.Integer(guest.player.Number);
    writer.Key("MasterNumber");
    writer.Integer(MasterNumber());
    writer.Key("WasCreated");
    writer.Bool(creates);
    writer.EndObject();
    return NoticeOf("Joined", writer.Take());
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
