#include "server/rooms/room_service.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "base/clock.h"
#include "base/json.h"
#include "base/text.h"
#include "base/unicode.h"
#include "server/rooms/lobby.h"
#include "server/rooms/network_misses.h"
#include "server/rules/common/player_text.h"
#include "server/rules/refusal.h"
#include "server/security/network_of.h"
#include "server/security/untrusted_json.h"

namespace server {
namespace {

constexpr std::size_t kBytesPerCredit = 4 << 10;
/// The most values that a request holds, outside the texts: a player's properties are a few.
constexpr int kMostRequestValues = 256;

/// Lets a client send at a steady rate, with some slack. A message costs one credit, and one
/// more for each full 4 KB of it.
class Allowance {
public:
    Allowance(double perSecond, double burst) : perSecond(perSecond), burst(burst), credit(burst) {}

    bool Spend(std::size_t messageBytes)
    {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(updated, now);
        credit = std::min(burst, credit + passed.count() * perSecond);
        credit -= static_cast<double>(1 + messageBytes / kBytesPerCredit);
        return credit >= 0;
    }

    /// For what the service sent on the client's behalf.
    void Charge(std::size_t sentBytes)
    {
        credit -= static_cast<double>(sentBytes) / kBytesPerCredit;
    }

private:
    double perSecond;
    double burst;
    double credit;
    std::chrono::steady_clock::time_point updated = std::chrono::steady_clock::now();
};

/// What the connections of each network address may send together, besides what each may:
/// opening more does not buy more work.
class AddressAllowances {
public:
    explicit AddressAllowances(const RoomLimits& limits) : limits(limits) {}

    void Open(const std::string& network)
    {
        const std::scoped_lock lock(mutex);
        auto found = addresses.find(network);
        if (found == addresses.end()) found = addresses.emplace(network, Address{limits}).first;
        ++found->second.connections;
    }

    void Close(const std::string& network)
    {
        const std::scoped_lock lock(mutex);
        const auto found = addresses.find(network);
        if (--found->second.connections == 0) addresses.erase(found);
    }

    bool Spend(const std::string& network, std::size_t messageBytes)
    {
        const std::scoped_lock lock(mutex);
        return addresses.at(network).allowance.Spend(messageBytes);
    }

    void Charge(const std::string& network, std::size_t sentBytes)
    {
        if (sentBytes == 0) return;
        const std::scoped_lock lock(mutex);
        addresses.at(network).allowance.Charge(sentBytes);
    }

private:
    struct Address {
        explicit Address(const RoomLimits& limits)
            : allowance(limits.addressMessagesPerSecond, limits.addressBurst)
        {
        }

        Allowance allowance;
        int connections = 0;
    };

    const RoomLimits& limits;
    std::mutex mutex;                          ///< Held only for a look-up: not the rooms'.
    std::map<std::string, Address> addresses;  ///< By NetworkOf, while one is connected.
};

/// All rooms. One lock is enough: under it nothing waits, messages are only queued, and what a
/// message costs in proportion to its bytes (reading, checking and masking it) is done before.
struct Venue {
    explicit Venue(const RoomLimits& limits)
        : networks(limits.addressMisses, limits.mostNetworks, limits.forgivenCreations),
          allowances(limits)
    {
    }

    std::mutex mutex;
    std::map<std::string, Lobby> lobbies;
    NetworkMisses networks;                ///< By NetworkOf.
    std::map<std::string, int> seatsHeld;  ///< By NetworkOf; those that hold none are left out.
    std::atomic<std::uint64_t> lastGuest = 0;
    AddressAllowances allowances;  ///< With a lock of its own.
};

/// Whether the answer to the entry tells if a room holds the name that it gives.
bool IsByName(const wire::Entry& entry)
{
    return entry.Kind == wire::EntryKind::Join ||
           (entry.Kind == wire::EntryKind::Create && !entry.Name.empty());
}

/// What others read of a nickname: it passes the rules of players' names once its bad words are
/// masked. A bad word is masked rather than refused because the game lets a player choose any
/// name on the device, and takes it online as it stands. One that is too long is refused before
/// it is read.
std::string CheckedNickname(const vorn::ChatConfigData& chat, std::string_view nickname)
{
    if (base::Trim(nickname).empty()) return {};
    Allow(base::CharacterCount(base::SingleSpaced(nickname)) <= wire::kMaxNameLength,
          "This nickname is not allowed");
    try {
        return CheckedName(chat, Censor(chat, nickname));
    } catch (const Refusal&) {
        throw wire::Refusal{wire::Problem::NotAllowed, "This nickname is not allowed"};
    }
}

/// What others read of a property's key or text: as in a nickname, each bad word is masked, and
/// each in the JSON that it holds, such as the car's plate. Control characters are refused: each
/// would go out as six bytes.
std::string CensoredText(const vorn::ChatConfigData& chat, const std::string& text)
{
    Allow(!HasControlCharacter(text), "Properties cannot hold control characters");
    try {
        return CensoredData(chat, text);
    } catch (const Refusal& refusal) {
        throw wire::Refusal{wire::Problem::NotAllowed, refusal.message};
    }
}

/// The key that each masked key of a player's properties was sent as, where masking changed it.
struct KeySources {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> numbers;
};

/// Masks each key of `given` into `censored`, with its value `Censored`. Refuses two keys that
/// would become one, and a key that would become one that the player has from another.
template <class Value, class Censored>
void AddCensored(const vorn::ChatConfigData& chat,
                 const base::OrderedMap<std::string, Value>& given,
                 const base::OrderedMap<std::string, Value>& kept,
                 std::map<std::string, std::string>& sources,
                 base::OrderedMap<std::string, Value>& censored, const Censored& censoredValue)
{
    for (const auto& [key, value] : given) {
        std::string masked = CensoredText(chat, key);
        const auto source = sources.find(masked);
        const bool isKeptFromOther =
            kept.contains(masked) && (source == sources.end() ? masked : source->second) != key;
        Allow(!censored.contains(masked) && !isKeptFromOther, SameKeysRefusal(masked));
        if (masked != key) sources[masked] = key;
        censored[std::move(masked)] = censoredValue(value);
    }
}

/// The properties with each key and text censored, to be merged into `kept`, whose keys came as
/// `sources` tells and will come as it then tells; refused before they are read if they are
/// larger than `most`.
wire::Properties CensoredProperties(const vorn::ChatConfigData& chat,
                                    const wire::Properties& properties, std::size_t most,
                                    const wire::Properties& kept, KeySources& sources)
{
    Allow(BytesOf(properties) <= most, "The properties are too large");
    wire::Properties censored;
    AddCensored(chat, properties.Texts, kept.Texts, sources.texts, censored.Texts,
                [&chat](const std::string& text) { return CensoredText(chat, text); });
    AddCensored(chat, properties.Numbers, kept.Numbers, sources.numbers, censored.Numbers,
                [](int number) { return number; });
    return censored;
}

std::optional<wire::Request> ReadRequest(std::string_view text)
{
    if (base::HasTooManyValues(text, kMostRequestValues)) return std::nullopt;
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
    Client(std::weak_ptr<Socket> socket, std::string_view peer, Venue& venue,
           const RoomLimits& limits, const ChatRules& chatRules)
        : guest{.id = ++venue.lastGuest, .socket = std::move(socket)},
          network(NetworkOf(peer)),
          venue(venue),
          limits(limits),
          chatRules(chatRules),
          allowance(limits.messagesPerSecond, limits.burst)
    {
        venue.allowances.Open(network);
    }

    ~Client() override { venue.allowances.Close(network); }

    void OnMessage(std::string_view text) override
    {
        if (isExpelled) return;
        const bool isAllowed =
            allowance.Spend(text.size()) && venue.allowances.Spend(network, text.size());
        auto request = isAllowed ? ReadRequest(text) : std::nullopt;
        // The title may have to be read first, which must not hold up the other rooms.
        if (request && !chat && (request->Hello || request->ChangePlayer || request->Enter))
            chat = &chatRules();
        prepared = {};
        std::optional<wire::Refusal> refused;
        try {
            if (request) Prepare(*request);
        } catch (const wire::Refusal& refusal) {
            refused = refusal;
        }
        const std::scoped_lock lock(venue.mutex);
        if (!request || request->Hello.has_value() != guest.lobby.empty()) return Expel();
        try {
            if (refused) throw *refused;
            CarryOut(*request);
        } catch (const wire::Refusal& refusal) {
            guest.Send(
                request->Enter
                    ? wire::Notice{.EntryFailed = wire::EntryFailure{refusal, request->Enter->Kind}}
                    : wire::Notice{.Refused = refusal});
        }
        if (request->Enter) CloseLobbyIfEmpty();
        const std::size_t relayed = std::exchange(guest.relayedBytes, 0);
        allowance.Charge(relayed);
        venue.allowances.Charge(network, relayed);
    }

    void OnClosed() override
    {
        const std::scoped_lock lock(venue.mutex);
        Vacate();
    }

private:
    /// What a request makes of the guest's player, and the JSON of it, made before the lock.
    struct Prepared {
        std::optional<wire::Player> player;
        std::shared_ptr<const std::string> afterNumber;  ///< PlayerAfterNumber of the player.
        std::shared_ptr<const std::string> changed;      ///< Its PlayerChangedNotice, in a room.
        std::optional<KeySources> keySources;            ///< Of the player's properties.
    };

    /// Checks and masks the texts of the request and writes the player that it makes, which
    /// costs in proportion to their bytes and so is done before the lock that all rooms share.
    /// Only this connection writes its guest, so it may read its own player here.
    void Prepare(wire::Request& request)
    {
        if (request.Hello) {
            wire::Hello& hello = *request.Hello;
            // A greeting is never turned down, or the player could not race at all.
            try {
                hello.Nickname = CheckedNickname(*chat, Shortened(hello.Nickname));
            } catch (const wire::Refusal&) {
                hello.Nickname.clear();
            }
            wire::Player player = guest.player;
            player.UserID = Shortened(hello.UserID);
            player.Nickname = hello.Nickname;
            Prepare(std::move(player));
        }
        if (request.ChangePlayer) {
            wire::PlayerChange& change = *request.ChangePlayer;
            prepared.keySources = keySources;
            change.Properties =
                CensoredProperties(*chat, change.Properties, wire::kMaxPlayerPropertyBytes,
                                   guest.player.Properties, *prepared.keySources);
            wire::Player player = guest.player;
            player.Properties.Merge(change.Properties);
            Allow(BytesOf(player.Properties) <= wire::kMaxPlayerPropertyBytes,
                  "Your properties are too large");
            if (change.Nickname) player.Nickname = CheckedNickname(*chat, *change.Nickname);
            Prepare(std::move(player));
        }
        if (request.Enter && request.Enter->Kind != wire::EntryKind::Join) {
            wire::RoomOptions& options = request.Enter->Options;
            KeySources sources;
            options.Properties = CensoredProperties(*chat, options.Properties,
                                                    wire::kMaxRoomPropertyBytes, {}, sources);
            Allow(std::ssize(options.LobbyKeys) <= kMostRequestValues, "Too many lobby keys");
            for (std::string& key : options.LobbyKeys) {
                key = CensoredText(*chat, key);
            }
        }
        if (request.Enter && !guest.playerAfterNumber)
            prepared.afterNumber = PlayerAfterNumber(guest.player);
    }

    /// The player's JSON is written only when a room is to read it: here in a room, and on entering
    /// one otherwise.
    void Prepare(wire::Player player)
    {
        if (guest.room) {
            prepared.afterNumber = PlayerAfterNumber(player);
            prepared.changed = PlayerChangedNotice(player.Number, *prepared.afterNumber);
        }
        prepared.player = std::move(player);
    }

    void CarryOut(const wire::Request& request)
    {
        if (request.Hello) return Greet(*request.Hello);
        if (request.Ping) return guest.Send({.Pong = request.Ping});
        if (request.ChangePlayer) return ChangePlayer();
        if (request.Leave) return Leave();
        if (request.Enter) return Enter(*request.Enter);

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
        TakePrepared();
        guest.Send({.Ready = wire::Nothing{}});
    }

    void ChangePlayer()
    {
        TakePrepared();
        keySources = std::move(*prepared.keySources);
        if (guest.room) guest.room->ShowPlayer(guest, prepared.changed);
    }

    /// The player that Prepare checked, masked and wrote.
    void TakePrepared()
    {
        guest.player = std::move(*prepared.player);
        guest.playerAfterNumber = std::move(prepared.afterNumber);
    }

    void Enter(const wire::Entry& entry)
    {
        Allow(!guest.room, "You are already in a room");
        if (prepared.afterNumber) guest.playerAfterNumber = std::move(prepared.afterNumber);
        const auto held = venue.seatsHeld.find(network);
        Allow(held == venue.seatsHeld.end() || held->second < limits.seatsPerAddress,
              "Your network address holds too many seats in rooms");
        EnterLobby(entry);
        ++venue.seatsHeld[network];
    }

    void EnterLobby(const wire::Entry& entry)
    {
        if (!IsByName(entry)) return OwnLobby().Enter(guest, entry);

        const base::DateTime now = base::UtcNow();
        const base::TimeSpan wait =
            std::max(misses.Wait(limits.connectionMisses, now), venue.networks.Wait(network, now));
        Allow(wait <= base::TimeSpan{},
              fmt::format("Too many wrong ids. Try again in {} s",
                          static_cast<int>(std::ceil(base::TotalSeconds(wait)))));
        try {
            OwnLobby().Enter(guest, entry);
        } catch (const wire::Refusal& refusal) {
            if (refusal.Code == wire::Problem::NotFound || refusal.Code == wire::Problem::NameTaken)
                Miss(now);
            throw;
        }
        // A room made under a free name has told that the name is free: a scan by creations
        // would otherwise go as fast as the rooms it made were left. A friend coming in shows
        // that the name was passed on rather than guessed.
        if (entry.Kind == wire::EntryKind::Create) {
            Miss(now);
            guest.room->WhenJoined([this, now] { Forgive(now); });
        }
    }

    void Miss(base::DateTime now)
    {
        misses.Miss(limits.connectionMisses, now);
        venue.networks.Miss(network, now);
    }

    /// The address's limit holds for a scanner with accomplices, however many connections each
    /// opens.
    void Forgive(base::DateTime at)
    {
        misses.TakeBack(at);
        venue.networks.Forgive(network, at, base::UtcNow());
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
        const auto held = venue.seatsHeld.find(network);
        if (--held->second == 0) venue.seatsHeld.erase(held);
    }

    Lobby& OwnLobby() { return venue.lobbies[guest.lobby]; }

    void CloseLobbyIfEmpty()
    {
        if (OwnLobby().IsEmpty()) venue.lobbies.erase(guest.lobby);
    }

    Guest guest;
    std::string network;
    Venue& venue;
    const RoomLimits& limits;
    const ChatRules& chatRules;
    const vorn::ChatConfigData* chat = nullptr;
    Allowance allowance;
    MissBudget misses;
    Prepared prepared;      ///< For the message at hand.
    KeySources keySources;  ///< Of the guest's player's properties.
    bool isExpelled = false;
};

class RoomService : public SocketService {
public:
    RoomService(const RoomLimits& limits, ChatRules chat) : limits(limits), chat(std::move(chat)) {}

    SocketLimits Limits() const override { return limits.socket; }

    std::unique_ptr<SocketListener> OnOpened(std::weak_ptr<Socket> socket,
                                             std::string_view peer) override
    {
        return std::make_unique<Client>(std::move(socket), peer, venue, limits, chat);
    }

private:
    RoomLimits limits;
    ChatRules chat;
    Venue venue{limits};
};

}  // namespace

std::unique_ptr<SocketService> MakeRoomService(const RoomLimits& limits, ChatRules chat)
{
    return std::make_unique<RoomService>(limits, std::move(chat));
}

}  // namespace server
