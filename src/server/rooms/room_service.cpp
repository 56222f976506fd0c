#include "server/rooms/room_service.h"

#include <algorithm>
#include <mutex>

#include "base/json.h"
#include "base/text.h"
#include "server/rooms/lobby.h"
#include "server/security/untrusted_json.h"

namespace server {
namespace {

constexpr std::size_t kBytesPerCredit = 4 << 10;

/// All rooms. One lock is enough: under it nothing waits, and messages are only queued.
struct Venue {
    std::mutex mutex;
    std::map<std::string, Lobby> lobbies;
};

/// Lets a client send at a steady rate, with some slack.
class Allowance {
public:
    explicit Allowance(const RoomLimits& limits) : limits(limits), credit(limits.burst) {}

    bool Spend(std::size_t messageBytes)
    {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(updated, now);
        credit = std::min(limits.burst, credit + passed.count() * limits.messagesPerSecond);
        credit -= static_cast<double>(1 + messageBytes / kBytesPerCredit);
        return credit >= 0;
    }

private:
    const RoomLimits& limits;
    double credit;
    std::chrono::steady_clock::time_point updated = std::chrono::steady_clock::now();
};

std::optional<wire::Request> ReadRequest(std::string_view text)
{
    wire::Request request;
    if (!ReadUntrustedJson(text, [&](base::JsonReader root) { base::ReadValue(root, request); }))
        return std::nullopt;
    int members = 0;
    base::ForEachField(
        request, [&](std::string_view, const auto& member) { members += member.has_value(); });
    if (members != 1) return std::nullopt;
    return request;
}

/// A name that is too long is cut, so that it cannot keep a player from racing.
std::string Shortened(std::string_view name)
{
    return std::string(base::FirstCharacters(name, wire::kMaxNameLength));
}

/// Carries out the requests of one connection.
class Client : public SocketListener {
public:
    Client(std::weak_ptr<Socket> socket, Venue& venue, const RoomLimits& limits)
        : guest{std::move(socket)}, venue(venue), allowance(limits)
    {
    }

    void OnMessage(std::string_view text) override
    {
        if (isExpelled) return;
        const auto request = allowance.Spend(text.size()) ? ReadRequest(text) : std::nullopt;
        const std::scoped_lock lock(venue.mutex);
        if (!request || request->Hello.has_value() != guest.lobby.empty()) return Expel();
        try {
            CarryOut(*request);
        } catch (const wire::Refusal& refusal) {
            guest.Send(
                request->Enter
                    ? wire::Notice{.EntryFailed = wire::EntryFailure{refusal, request->Enter->Kind}}
                    : wire::Notice{.Refused = refusal});
        }
        if (request->Enter) CloseLobbyIfEmpty();
    }

    void OnClosed() override
    {
        const std::scoped_lock lock(venue.mutex);
        Vacate();
    }

private:
    void CarryOut(const wire::Request& request)
    {
        if (request.Hello) return Greet(*request.Hello);
        if (request.Ping) return guest.Send({.Pong = request.Ping});
        if (request.ChangePlayer) return ChangePlayer(*request.ChangePlayer);
        if (request.Leave) return Leave();
        if (request.Enter) {
            Allow(!guest.room, "You are already in a room");
            return OwnLobby().Enter(guest, *request.Enter);
        }

        Allow(guest.room, "You are not in a room");
        if (request.ChangeRoom) OwnLobby().Change(guest, *request.ChangeRoom);
        if (request.Event) guest.room->Relay(guest, *request.Event);
        if (request.LoadScene) guest.room->Relay(guest, *request.LoadScene);
        if (request.Spawn) guest.room->Relay(guest, *request.Spawn);
        if (request.Call) guest.room->Relay(guest, *request.Call);
    }

    void Greet(const wire::Hello& hello)
    {
        guest.lobby =
            base::ToJson(std::array{Shortened(hello.ApplicationID), Shortened(hello.Version)});
        guest.player.UserID = Shortened(hello.UserID);
        guest.player.Nickname = Shortened(hello.Nickname);
        guest.Send({.Ready = wire::Nothing{}});
    }

    void ChangePlayer(const wire::PlayerChange& change)
    {
        wire::Properties merged = guest.player.Properties;
        merged.Merge(change.Properties);
        Allow(BytesOf(merged) <= wire::kMaxPlayerPropertyBytes, "Your properties are too large");
        guest.player.Properties = std::move(merged);
        if (change.Nickname) guest.player.Nickname = Shortened(*change.Nickname);
        if (guest.room) guest.room->ShowPlayer(guest);
    }

    void Leave()
    {
        if (!guest.room) return;
        Vacate();
        guest.Send({.Left = wire::Nothing{}});
        guest.Send({.Ready = wire::Nothing{}});
    }

    void Expel()
    {
        isExpelled = true;
        Vacate();
        if (const auto socket = guest.socket.lock()) socket->Close();
    }

    void Vacate()
    {
        if (!guest.room) return;
        OwnLobby().Leave(guest);
        CloseLobbyIfEmpty();
    }

    Lobby& OwnLobby() { return venue.lobbies[guest.lobby]; }

    void CloseLobbyIfEmpty()
    {
        if (OwnLobby().IsEmpty()) venue.lobbies.erase(guest.lobby);
    }

    Guest guest;
    Venue& venue;
    Allowance allowance;
    bool isExpelled = false;
};

class RoomService : public SocketService {
public:
    explicit RoomService(const RoomLimits& limits) : limits(limits) {}

    SocketLimits Limits() const override { return limits.socket; }

    std::unique_ptr<SocketListener> OnOpened(std::weak_ptr<Socket> socket) override
    {
        return std::make_unique<Client>(std::move(socket), venue, limits);
    }

private:
    RoomLimits limits;
    Venue venue;
};

}  // namespace

std::unique_ptr<SocketService> MakeRoomService(const RoomLimits& limits)
{
    return std::make_unique<RoomService>(limits);
}

}  // namespace server
