#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "server/transport/socket.h"
#include "services/backend/wire/rooms.h"

namespace server {

namespace wire = services::rooms;
class Room;

/// Throws the wire::Refusal that answers a request which breaks a rule.
void Allow(bool holds, std::string_view message, wire::Problem code = wire::Problem::NotAllowed);

/// One connected client.
struct Guest {
    std::uint64_t id = 0;  ///< Never given to another connection.
    std::weak_ptr<Socket> socket;
    std::string lobby;  ///< Its application and version; empty until it has said hello.
    wire::Player player;
    /// The JSON of its player's members after its number, which a room gives: made by its own
    /// connection before the rooms' lock, as it costs in proportion to the player's properties.
    /// Null until then.
    std::shared_ptr<const std::string> playerAfterNumber;
    Room* room = nullptr;
    /// Whom it left in this search, in rooms where no race began: none of them is seated beside
    /// it again by a random join of theirs. The latest few; a random join of its own starts a
    /// new search.
    std::deque<std::uint64_t> passedOver;
    /// What the service has sent on its behalf, to others or to it, not yet charged to it.
    mutable std::size_t relayedBytes = 0;

    void Send(const wire::Notice& notice) const;
    void Send(const std::shared_ptr<const std::string>& text) const;
};

/// What Guest::playerAfterNumber holds for the player.
std::shared_ptr<const std::string> PlayerAfterNumber(const wire::Player& player);
/// The notice that tells of a change to a player, from its number and PlayerAfterNumber.
std::shared_ptr<const std::string> PlayerChangedNotice(int number, std::string_view afterNumber);

/// The players who are together, and what passes between them.
class Room {
public:
    Room(std::string name, wire::RoomOptions options);

    const std::string& Name() const { return name; }
    bool IsEmpty() const { return seats.empty(); }
    bool TakesStrangers() const;
    /// Whether anyone who passed the guest over in this search sits here.
    bool HoldsOneWhoPassedOver(const Guest& guest) const;
    /// Runs `action` when someone besides its creator first comes in, unless the creator has
    /// left by then.
    void WhenJoined(std::function<void()> action) { whenJoined = std::move(action); }

    void Admit(Guest& guest);
    void Release(Guest& guest);

    // Each tells the others in the room.
    /// With the PlayerChangedNotice of the sender.
    void ShowPlayer(const Guest& sender, const std::shared_ptr<const std::string>& notice);
    void Relay(const Guest& sender, const wire::RoomChange& change);
    void Relay(const Guest& sender, wire::Event event);
    void Relay(const Guest& sender, wire::SceneLoad load);
    void Relay(const Guest& sender, wire::Spawn spawn);
    void Relay(const Guest& sender, wire::RemoteCall call);

private:
    struct Seat {
        Guest* guest;
        bool hasSpawned = false;
    };

    /// A notice that late joiners get too.
    struct Cached {
        int sender;  ///< 0 for one that belongs to the room.
        std::shared_ptr<const std::string> text;
    };

    Seat& SeatOf(const Guest& guest);
    int MasterNumber() const { return seats.front().guest->player.Number; }
    std::shared_ptr<const std::string> TellOthers(const Guest& sender, const wire::Notice& notice);
    void TellOthers(const Guest& sender, const std::shared_ptr<const std::string>& text);
    /// The Joined notice for the guest, from the players' JSON made before the lock.
    std::shared_ptr<const std::string> JoinedNotice(const Guest& guest, bool creates) const;
    /// The sender may keep one more notice for late joiners.
    void RequireCacheShare(int sender) const;
    /// Keeps the notices of those who have left within one share.
    void TrimLeaversCache();
    bool IsSeated(int number) const;

    std::string name;
    wire::RoomOptions options;
    std::vector<Seat> seats;  ///< In order of arrival; the first is the master's.
    std::vector<Cached> cache;
    int arrivals = 0;
    std::optional<base::DateTime> sceneLoaded;
    std::function<void()> whenJoined;
};

}  // namespace server
