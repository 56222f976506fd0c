/*
 * Tests that drive a room service mostly over real WebSockets. A Client sends typed requests and
 * queues the notices that come back, and the Rooms fixture starts the server at the first Connect,
 * so a test has to change its settings before that. Because notices are taken strictly in order, a
 * check of the next notice also shows that nothing else came in between. Waits are stepped by hand
 * through the fixture's clock. RoomTexts draws random texts along with their expected outcome,
 * RawSocket writes frames byte by byte, and a few tests call the Lobby directly or run the server
 * as its own process.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#include <deque>
#include <map>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "base/random.h"
#include "base/unicode.h"
#include "server/fixture.h"
#include "server/rooms/lobby.h"
#include "server/sql/database.h"
#include "services/backend/wire/rooms.h"
#include "support/server/event_loop.h"
#include "support/server/server_process.h"

namespace server {
namespace {

using namespace std::chrono_literals;
namespace rooms = services::rooms;
using rooms::CallName;
using rooms::EntryKind;
using rooms::Problem;

// One player's connection. The socket's callback appends to a queue and the methods below take
// from its front, running the loop while it is empty. A notice that a test leaves untaken stays
// there and makes a later Next of another kind throw.
class Client {
public:
    // Among the initializers, loop means the parameter, so it does not matter that the member of
    // that name is declared after socket.
    Client(support::EventLoop& loop, std::string_view from = {})
        : socket(loop.OpenSocket(rooms::kPath, from)), loop(loop)
    {
        // The callback keeps the address of this Client, so a Client must not be moved or copied
        // while its socket can still receive.
        socket.onMessage = [this](std::string_view text) {
            heard.push_back(*base::FromJson<rooms::Notice>(text));
        };
    }

    void Send(const rooms::Request& request) { socket.Send(base::ToJson(request, rooms::kStyle)); }

    /// Whether a notice has come that is not taken yet.
    bool Hears() const { return !heard.empty(); }

    /// The next notice, of whatever kind.
    rooms::Notice Next()
    {
        // A closed socket ends the wait too, so a dropped player fails at once instead of after
        // the whole wait. The second look at the queue lets notices that came before the close
        // still be taken.
        if (!loop.RunUntil([this] { return !heard.empty() || !socket.isOpen; }) || heard.empty())
            throw std::runtime_error("no notice came");
        rooms::Notice notice = std::move(heard.front());
        heard.pop_front();
        return notice;
    }

    /// The next notice, which has to be of the given kind.
    template <class Kind>
    Kind Next(std::optional<Kind> rooms::Notice::*kind)
    {
        // The pointer to member picks which optional of the notice has to be filled. Any other
        // notice is thrown as JSON, so a failing test shows what came instead.
        const rooms::Notice notice = Next();
        if (!(notice.*kind))
            throw std::runtime_error("unexpected " + base::ToJson(notice, rooms::kStyle));
        return *(notice.*kind);
    }

    /// The next notice of the given kind, passing over the others.
    template <class Kind>
    Kind Await(std::optional<Kind> rooms::Notice::*kind)
    {
        // PassOver leaves the match at the front of the queue, so Next finds it without waiting
        // again.
        PassOver(kind);
        return Next(kind);
    }

    /// How many notices come before the next one of the given kind, which it takes too.
    template <class Kind>
    int CountBefore(std::optional<Kind> rooms::Notice::*kind)
    {
        // The match itself is not counted: a scene, a spawn and then a pong give 2 when counting
        // up to the pong.
        const int count = PassOver(kind);
        Next(kind);
        return count;
    }

    // Joined has to be the very next notice, so whatever was sent to this player earlier must be
    // taken first. A refused entry throws, which is how many tests check without an EXPECT that an
    // entry succeeds.
    rooms::Joined Enter(const rooms::Entry& entry)
    {
        Send({.Enter = entry});
        return Next(&rooms::Notice::Joined);
    }

    /// Whether the entry was let in, or refused for another reason than a wait.
    bool IsAnswered(const rooms::Entry& entry)
    {
        Send({.Enter = entry});
        if (!loop.RunUntil([this] { return !heard.empty(); }))
            throw std::runtime_error("no answer");
        const rooms::Notice notice = std::move(heard.front());
        heard.pop_front();
        // NotAllowed is the code of an entry that has to wait. NotFound and NameTaken count as
        // answers, since they tell the asker whether the id is in use.
        return notice.Joined || notice.EntryFailed->Code != Problem::NotAllowed;
    }

    // The counterpart of Enter: it throws if the entry is let in, and otherwise gives the reason.
    Problem FailToEnter(const rooms::Entry& entry)
    {
        Send({.Enter = entry});
        return Next(&rooms::Notice::EntryFailed).Code;
    }

    // Takes both notices that follow a leave, in their order, so that the queue is empty for the
    // next Enter. A notice still untaken from the time in the room makes this throw; tests that
    // expect some send the request by hand and use Await.
    void Leave()
    {
        Send({.Leave = rooms::Nothing{}});
        Next(&rooms::Notice::Left);
        Next(&rooms::Notice::Ready);
    }

    // Gives false when the socket is still open after the loop's usual wait. Notices that arrive
    // meanwhile stay in the queue.
    bool IsDropped()
    {
        return loop.RunUntil([this] { return !socket.isOpen; });
    }

    // Public so that tests can go below the level of requests: abort the connection, stop reading,
    // or send text that is no request.
    support::AsyncSocket& socket;

private:
    // Drops notices from the front until one of the wanted kind is there, and leaves that one in
    // place. Await and CountBefore both rely on this and take it themselves.
    template <class Kind>
    int PassOver(std::optional<Kind> rooms::Notice::*kind)
    {
        for (int count = 0;; ++count) {
            if (!loop.RunUntil([this] { return !heard.empty() || !socket.isOpen; }) ||
                heard.empty())
                throw std::runtime_error("no notice came");
            if ((heard.front().*kind).has_value()) return count;
            heard.pop_front();
        }
    }

    support::EventLoop& loop;
    // Oldest first; filled by the socket's callback while the loop runs.
    std::deque<rooms::Notice> heard;
};

// The members are declared in the order in which they depend on each other. Destruction runs
// backwards: the clients go first, then the loop with their sockets, then the server, and the
// clock last.
class Rooms : public testing::Test {
protected:
    // Brings up a player who has said hello and is ready to enter a room. The version separates
    // players, as the first test shows, and from picks the local address to connect from, which
    // the limits per address are counted by.
    Client& Connect(const std::string& nickname, const std::string& version = "1",
                    std::string_view from = {})
    {
        // The inner emplace starts the server and yields it, so that its URL can be handed to the
        // new loop. Later calls reuse both, and changes to the settings after this point are not
        // passed on here.
        if (!server) loop.emplace(server.emplace(settings).URL());
        Client& client = clients.emplace_back(*loop, from);
        client.Send({.Hello = rooms::Hello{"holeshot", version, "", nickname}});
        client.Next(&rooms::Notice::Ready);
        return client;
    }

    /// A master and a guest in a room of their own.
    std::pair<Client&, Client&> Pair(const rooms::RoomOptions& options = {})
    {
        // The tests count on the numbers that follow from this order: the master enters first and
        // is 1, the guest is 2.
        Client& master = Connect("master");
        Client& guest = Connect("guest");
        // The count of clients makes the name differ for each pair in a test: the first pair gets
        // Party#2, and a second one right after it Party#4.
        room = fmt::format("Party#{}", clients.size());
        master.Enter({EntryKind::Create, room, options});
        guest.Enter({EntryKind::Join, room});
        // Takes the notice of the guest's entry, so both players start with empty queues.
        master.Next(&rooms::Notice::PlayerEntered);
        return {master, guest};
    }

    /// A master who sends 25 MB of changes, unchecked by its allowance, to a guest who reads none,
    /// hears that the guest was dropped.
    void FloodAGuestThatDoesNotRead()
    {
        // 400 changes of 64 KiB make 26,214,400 bytes. With the allowances lifted, the sender is
        // not cut off before the guest's backlog has grown.
        settings.rooms.burst = 1e9;
        settings.rooms.addressBurst = 1e9;
        // A guest that does not read answers no pings either. An hour of permitted silence leaves
        // the backlog as the reason for the drop.
        settings.rooms.socket.silence = std::chrono::hours{1};
        auto [master, guest] = Pair();
        guest.socket.StopReading();
        for (int i = 0; i < 400; ++i) {
            master.Send(
                {.ChangePlayer = {{.Properties = {{{"Car", std::string(64 << 10, 'x')}}}}}});
        }
        master.Next(&rooms::Notice::PlayerLeft);
    }

    // Stands still until a test advances it, so waits between tries are exact and cost no real
    // time.
    base::ManualClock clock;
    Settings settings{.listen = {.threads = 2}};
    std::optional<Server> server;
    std::optional<support::EventLoop> loop;
    // A deque, because Connect hands out references that have to survive later calls, and because
    // the sockets' callbacks hold the clients' addresses. A vector would move its elements when it
    // grows.
    std::deque<Client> clients;
    // The name of the room that the latest Pair made, for others to join.
    std::string room;
};

// A path of four parts under Cars/Model, which is accepted; a later test has paths of three and
// five parts refused. The 2 in the position is what a late joiner's copy is checked by.
const rooms::Request kSpawn{.Spawn = rooms::Spawn{"Cars/Model/A/B_Divo", {1, 0, 2}}};

// Follows one room from its creation to its end. Ada creates it, Bob takes the second and last
// seat, and Cy probes it from outside at each stage: full, then closed, then gone.
TEST_F(Rooms, PlayersMeetWithTheirPropertiesAndTheMastershipPassesOn)
{
    Client &ada = Connect("Ada"), &bob = Connect("Bob"), &cy = Connect("Cy");
    // A quote takes two bytes once escaped in JSON, so these 64 KiB travel as 128 KiB and are
    // still accepted. A later test has 70 KiB of a plain letter refused, so the limit is not on
    // the escaped size.
    const std::string car(64 << 10, '"');
    // Sent before Ada is in any room. Bob finds these properties in his Joined notice, so they are
    // kept with the player and not with the room.
    ada.Send({.ChangePlayer = {{.Properties = {{{"Car", car}}, {{"Rn", 7}}}}}});
    const auto created =
        ada.Enter({EntryKind::Create, "Party", {.Properties = {.Numbers = {{"map", 8}}}}});
    EXPECT_TRUE(created.WasCreated);

    EXPECT_EQ(bob.FailToEnter({EntryKind::Create, "Party"}), Problem::NameTaken);
    EXPECT_EQ(bob.FailToEnter({EntryKind::Join, "Other"}), Problem::NotFound);
    // The room exists, but a player with another version is told that it does not.
    EXPECT_EQ(Connect("Old", "0").FailToEnter({EntryKind::Join, "Party"}), Problem::NotFound);
    const auto joined = bob.Enter({EntryKind::Join, "Party"});
    EXPECT_EQ(std::tuple(joined.WasCreated, joined.MasterNumber,
                         joined.Options.Properties.Numbers.at("map")),
              std::tuple(false, created.OwnNumber, 8));
    // Compared inside EXPECT_TRUE, which does not print the operands: a failure would otherwise
    // write out two texts of 64 KiB.
    EXPECT_TRUE(joined.Players.at(0).Properties.Texts.at("Car") == car);
    EXPECT_EQ(ada.Next(&rooms::Notice::PlayerEntered).Nickname, "Bob");
    // A room made without a size has two seats, and Ada and Bob hold them.
    EXPECT_EQ(cy.FailToEnter({EntryKind::Join, "Party"}), Problem::Full);

    ada.Send({.ChangePlayer = {{.Properties = {.Numbers = {{"Rn", 8}}}}}});
    ada.Send({.ChangeRoom = {{.IsOpen = false}}});
    // The sender given here is made up. Bob's copy must carry Ada's own number, so the server
    // fills the field in itself.
    ada.Send({.Event = {{.Code = 1, .Flag = true, .Sender = 99}}});
    ada.Leave();
    // The change named just a number, yet the notice still holds the car: a PlayerChanged carries
    // the player's whole properties, not the difference.
    EXPECT_EQ(bob.Next(&rooms::Notice::PlayerChanged).Properties.Texts.size(), 1u);
    bob.Next(&rooms::Notice::RoomChanged);
    EXPECT_EQ(bob.Next(&rooms::Notice::Event), (rooms::Event{1, true, created.OwnNumber}));
    EXPECT_EQ(bob.Next(&rooms::Notice::PlayerLeft).MasterNumber, joined.OwnNumber);
    // The room stays closed after the master who closed it has left, and Bob, the new master,
    // still holds it open to nobody else.
    EXPECT_EQ(cy.FailToEnter({EntryKind::Join, "Party"}), Problem::Closed);

    bob.Leave();
    // When the last player leaves, the room goes with its name.
    EXPECT_EQ(cy.FailToEnter({EntryKind::Join, "Party"}), Problem::NotFound);
}

// As in a nickname, each bad word in a text that a player puts into the room is masked, and so is
// each in the JSON that such a text holds, however it is written there.
TEST_F(Rooms, BadWordsInPlayersTextsAreMasked)
{
    auto [master, guest] = Pair();
    // Holds spaces and a fraction, so the check below shows that JSON without a bad word is
    // relayed byte for byte and not written anew.
    const std::string clean = R"({"carDesign": {"plateNumber": "HOLESHOT"}, "tune": 0.1})";
    guest.Send({.ChangePlayer = {
                    {.Properties = {.Texts = {
                                        {"Car", R"({"carDesign":{"plateNumber":"F\u0055CK YOU"}})"},
                                        {"Motto", "oh shit"},
                                        {"Clean", clean},
                                    }}}}});
    const rooms::Player changed = master.Next(&rooms::Notice::PlayerChanged);
    EXPECT_EQ(changed.Properties.Texts.at("Car"), R"({"carDesign":{"plateNumber":"**** YOU"}})");
    EXPECT_EQ(changed.Properties.Texts.at("Motto"), "oh ****");
    EXPECT_EQ(changed.Properties.Texts.at("Clean"), clean);

    // So are the keys, and the room's own properties.
    guest.Send({.ChangePlayer = {{.Properties = {{{"shit", "x"}}, {{"fuck", 1}}}}}});
    const rooms::Properties keys = master.Next(&rooms::Notice::PlayerChanged).Properties;
    EXPECT_TRUE(keys.Texts.contains("****") && keys.Numbers.contains("****"));
    // The pair is still in its room, so the room's own properties need a player who is free to
    // create one.
    Client& host = Connect("host");
    host.Enter({EntryKind::Create,
                "Party#bad",
                {.Properties = {{{"gm", "shit"}, {"fuck", "QR"}}}, .LobbyKeys = {"shit"}}});
    const rooms::RoomOptions options =
        Connect("joiner").Enter({EntryKind::Join, "Party#bad"}).Options;
    // Both sides are masked, the value under gm and the key over QR, and the list of lobby keys is
    // masked in the same way, so it still names keys that the properties could have.
    EXPECT_EQ(options.Properties.Texts,
              (base::OrderedMap<std::string, std::string>{{"gm", "****"}, {"****", "QR"}}));
    EXPECT_EQ(options.LobbyKeys, std::vector<std::string>{"****"});
}

// A text that starts as JSON goes on as JSON, its escapes read before its words, or not at all.
TEST_F(Rooms, TextsThatStartAsJsonAreMaskedAsJsonOrRefused)
{
    auto [master, guest] = Pair();
    guest.Send(
        {.ChangePlayer = {{.Properties = {{{"Car", R"(["\fuck","\u0066uck","cunt\u0066"])"}}}}}});
    EXPECT_EQ(master.Next(&rooms::Notice::PlayerChanged).Properties.Texts.at("Car"),
              R"(["\fuck","****","cuntf"])");

    // A text to send, and a part of the message that must come with its refusal.
    struct Case {
        std::string text;
        std::string why;
    };
    const std::vector<Case> refused{
        {R"([1e400,"\fuck"])", "number too large"},
        {R"([1e400,"\u0066uck"])", "number too large"},
        {R"([1e400,"cunt\u0066"])", "number too large"},
        {R"({"\udfff":"\twat"})", "half a character"},
        {R"( ["\ud800"])", "half a character"},
        {R"([1] fuck)", "is not"},
    };
    for (const Case& bad : refused) {
        SCOPED_TRACE(bad.text);
        guest.Send({.ChangePlayer = {{.Properties = {{{"Car", bad.text}}}}}});
        EXPECT_THAT(guest.Next(&rooms::Notice::Refused).Message, HasSubstr(bad.why));
        // The same text again as the key of a number, since keys are held to the same rules as
        // texts.
        guest.Send({.ChangePlayer = {{.Properties = {.Numbers = {{bad.text, 1}}}}}});
        EXPECT_THAT(guest.Next(&rooms::Notice::Refused).Message, HasSubstr(bad.why));
    }
    // The player keeps what it had, and prose stays prose.
    guest.Send({.ChangePlayer = {{.Properties = {{{"Motto", "(fuck) \\u0066uck"}}}}}});
    const rooms::Properties kept = master.Next(&rooms::Notice::PlayerChanged).Properties;
    // The car from the first change is still there after twelve refusals, so a refused change
    // leaves nothing behind. The motto starts with a parenthesis and is prose, where a backslash
    // and what follows it are plain characters.
    EXPECT_EQ(kept.Texts.at("Car"), R"(["\fuck","****","cuntf"])");
    EXPECT_EQ(kept.Texts.at("Motto"), "(****) \\u0066uck");
    EXPECT_TRUE(kept.Numbers.empty());
}

// Keys that masking would make the same are refused with the key that they would become, in a
// player's properties, a room's and the JSON of a text, and in one change or over several.
TEST_F(Rooms, KeysThatMaskingWouldMakeTheSameAreRefused)
{
    auto [master, guest] = Pair();
    // Objects of many keys are not searched as those of a few are.
    std::string many = "{";
    // Forty keys, k0 to k39, each over an object that repeats its name. The same key at another
    // depth is no duplicate, so this beginning is acceptable in itself.
    for (int i = 0; i < 40; ++i) {
        many += fmt::format(R"("k{}":{{"k{}":0}},)", i, i);
    }
    // Both four-letter words become four asterisks and "fucked" and "fucker" both become six, so
    // the pairs clash once masked. A key that is already "****" clashes as well. The last case has
    // no bad word: k39 simply occurs twice among many keys.
    const std::vector<std::pair<rooms::Properties, std::string>> refused{
        {{.Texts = {{"fuck", ""}, {"shit", ""}}}, "****"},
        {{.Texts = {{"a", "1"}, {"****", "2"}, {"shit", "3"}}}, "****"},
        {{.Numbers = {{"fuck", 1}, {"shit", 2}}}, "****"},
        {{.Texts = {{"Car", R"({"fucked":1,"fucker":[]})"}}}, "******"},
        {{.Texts = {{"Car", R"({"a":{"twat":1,"x":0,"****":2}})"}}}, "****"},
        {{.Texts = {{R"([{"fuck":1,"twat":2}])", "x"}}}, "****"},
        {{.Texts = {{"Car", many + R"("fuck":1,"k5x":2,"shit":3})"}}}, "****"},
        {{.Texts = {{"Car", many + R"("k39":1})"}}}, "k39"},
    };
    for (const auto& [properties, key] : refused) {
        SCOPED_TRACE(base::ToJson(properties));
        guest.Send({.ChangePlayer = {{.Properties = properties}}});
        // The quotes around the key matter: without them, four asterisks would also be found
        // inside six.
        EXPECT_THAT(guest.Next(&rooms::Notice::Refused).Message, HasSubstr('"' + key + '"'));
    }
    // The counterpart with one bad key in the large object, which has nothing to clash with and is
    // relayed masked.
    guest.Send({.ChangePlayer = {{.Properties = {{{"Car", many + R"("fuck":1})"}}}}}});
    EXPECT_EQ(master.Next(&rooms::Notice::PlayerChanged).Properties.Texts.at("Car"),
              many + R"("****":1})");
    guest.Send({.ChangePlayer = {{.Properties = {{{"shit", "1"}}, {{"fuck", 1}}}}}});
    // Texts and numbers are separate sets of keys, so "****" may stand once in each. That the
    // properties hold nothing more shows that the refused changes before left no trace.
    EXPECT_EQ(master.Next(&rooms::Notice::PlayerChanged).Properties,
              (rooms::Properties{{{"Car", many + R"("****":1})"}, {"****", "1"}}, {{"****", 1}}}));
    // The masked key stays the one that it was made from.
    guest.Send({.ChangePlayer = {{.Properties = {{{"fuck", "2"}}}}}});
    EXPECT_THAT(guest.Next(&rooms::Notice::Refused).Message, HasSubstr(R"("****")"));
    // Even the masked form itself is refused as a key, because the player's "****" was made from
    // another one. Sending that same original key again is a plain update, as the next change
    // shows.
    guest.Send({.ChangePlayer = {{.Properties = {{{"****", "2"}}}}}});
    EXPECT_THAT(guest.Next(&rooms::Notice::Refused).Message, HasSubstr(R"("****")"));
    guest.Send({.ChangePlayer = {{.Properties = {{{"shit", "2"}}, {{"fuck", 2}}}}}});
    EXPECT_EQ(master.Next(&rooms::Notice::PlayerChanged).Properties,
              (rooms::Properties{{{"Car", many + R"("****":1})"}, {"****", "2"}}, {{"****", 2}}}));

    // A room's properties follow the same rule, but there the clash comes back as a failed entry.
    Client& host = Connect("host");
    const rooms::Entry entry{EntryKind::Create,
                             "Party#keys",
                             {.Properties = {{{"gm", "x"}, {"fuck", "1"}, {"twat", "2"}}}}};
    host.Send({.Enter = entry});
    EXPECT_THAT(host.Next(&rooms::Notice::EntryFailed).Message, HasSubstr(R"("****")"));
}

/// Texts that start as JSON, and prose, drawn at random with what the room service must make of
/// each: a text that it relays has to read as the one sent with each bad word masked, or it is
/// refused. The draws know where each word begins and ends, and so what it reads as, however its
/// letters are written: plainly, escaped, full-width, as look-alikes, with hidden characters.
class RoomTexts {
public:
    explicit RoomTexts(std::uint32_t seed) : random(seed) {}

    // One draw with its expected outcome. Where json is set, the relayed text is compared by what
    // it reads as; otherwise relayed holds the exact bytes.
    struct Text {
        std::string written;
        /// Of one that starts as JSON: what it reads as, with its bad words masked.
        std::optional<nlohmann::ordered_json> json;
        /// As it is relayed, where that is known to the byte: prose, and the keys.
        std::string relayed;
        // When set, the other expectations do not matter, since nothing may be relayed.
        bool isRefused = false;
    };

    Text Json(int depth = 3)
    {
        // The optional has to hold a value before Value can fill it in below.
        Text text{.json = nlohmann::ordered_json()};
        if (Chance(0.1)) text.written += "  ";
        // The root is drawn as an array or an object, so that the text starts as JSON. A root such
        // as 7 or true would not begin with a bracket.
        Value(depth, text, *text.json, true);
        if (Chance(0.03)) Spoil(text, " x");
        // JSON counts a tab as blank space, but the draw expects a raw control character to have
        // the text refused wherever it stands.
        if (Chance(0.02)) Spoil(text, "\t");
        return text;
    }

    // Leaves json unset, which is how FaultOf knows to compare bytes. Nothing that String draws
    // for prose begins with a bracket, so it cannot be taken for JSON.
    Text Prose()
    {
        Text text;
        const Words words = String(false);
        text.written = words.written;
        text.relayed = words.masked;
        text.isRefused = words.isRefused;
        return text;
    }

    Text AnyText() { return Chance(0.7) ? Json() : Prose(); }

    /// A property's key: most would all become "****" or another, and some start as JSON.
    Text Key()
    {
        // Keys that start as JSON, as written and as relayed. The third loses its leading blank,
        // since a text in which something is masked is written anew, while the second needs no
        // masking and stays as it is.
        static const std::vector<std::pair<std::string, std::string>> json{
            {R"(["\u0066uck"])", R"(["****"])"},
            {R"([1,"ok"])", R"([1,"ok"])"},
            {R"( {"k":"sh\u0069t"})", R"({"k":"****"})"},
            {R"([1e400])", ""},
            {R"({"a":1,"a":2})", ""},
        };
        // Of twenty kinds, 5 to 19 give plain keys: the remainder by 8 yields t0 to t7, for
        // example 8 and 16 both give t0. With so few names, later changes often update a key that
        // the player already has.
        const int kind = Int(0, 19);
        if (kind == 0) return {.written = "****", .relayed = "****"};
        if (kind == 1) return {};
        if (kind == 2) {
            const auto& [written, relayed] = json[Int(0, std::ssize(json) - 1)];
            // A pair without a relayed form stands for a key that must be refused.
            return {.written = written, .relayed = relayed, .isRefused = relayed.empty()};
        }
        if (kind < 5) {
            const Words word = Word(Pick(kKeyWords), false);
            return {.written = word.written, .relayed = word.masked};
        }
        const std::string plain = "t" + std::to_string(kind % 8);
        return {.written = plain, .relayed = plain};
    }

    // Both ends are included. The engine's sequence is fixed by the standard but that of the
    // distributions is not, so a seed repeats a run just with the same standard library.
    int Int(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    bool Chance(double odds) { return std::bernoulli_distribution(odds)(random); }

private:
    /// A run of words and what lies between them, as written and as read.
    struct Words {
        // Three forms of the same run, kept in step: the bytes that are sent, what they read as
        // once escapes are resolved, and that reading with its bad words masked.
        std::string written;
        std::string decoded;
        std::string masked;  ///< Decoded, with its bad words masked.
        bool isRefused = false;

        // Joining the masked forms is right because String puts something from Between between any
        // two words. Two words side by side would read as one longer word, and the mask of each
        // would no longer hold.
        void Add(const Words& more)
        {
            written += more.written;
            decoded += more.decoded;
            masked += more.masked;
            isRefused = isRefused || more.isRefused;
        }
    };

    // Must stay within the words that the service masks, because Word expects asterisks for
    // exactly these. HasBadWord below has the longer list.
    static constexpr std::array kBadWords{"fuck",   "shit",   "twat", "cunt",
                                          "fucked", "fucker", "bitch"};
    // Near misses: pieces such as "uck" and "shi", and "fucks", which is longer than a listed
    // word. They must come through unmasked, since only whole words count.
    static constexpr std::array kCleanWords{"car", "uck", "fuc", "fucks", "shi", "plate", "x"};
    // Chosen to clash: two of these become "****" and two "******", while "bitch" and "key" stay
    // apart from the rest.
    static constexpr std::array kKeyWords{"fuck", "shit", "fucked", "fucker", "bitch", "key"};

    static Words Plain(const std::string& text) { return {text, text, text}; }

    template <class List>
    typename List::value_type Pick(const List& list)
    {
        // The list must not be empty, or the range would run from 0 to -1. The element is returned
        // by value.
        return list[Int(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// Of a character below U+10000.
    static std::string Utf8(char32_t code)
    {
        // Leaves the encoding to the JSON parser. One escape has four hex digits, hence the bound
        // of U+10000, and half of a surrogate pair would make the parser throw.
        const std::string escaped = fmt::format(R"("\u{:04x}")", static_cast<unsigned>(code));
        return nlohmann::ordered_json::parse(escaped).get<std::string>();
    }

    std::string EscapeOf(char32_t code)
    {
        std::string escape = fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        if (Chance(0.5)) {
            // Skips the backslash and the u: JSON takes hex digits in either case, but not \U.
            std::transform(escape.begin() + 2, escape.end(), escape.begin() + 2,
                           [](char digit) { return static_cast<char>(std::toupper(digit)); });
        }
        return escape;
    }

    /// One character, raw or (in JSON) escaped.
    void Character(char32_t code, bool isJson, Words& words)
    {
        // Extends the written and decoded forms; the masked form is set by Word once the whole
        // word is known.
        const std::string raw = Utf8(code);
        words.written += isJson && Chance(0.4) ? EscapeOf(code) : raw;
        words.decoded += raw;
    }

    Words Word(std::string_view letters, bool isJson)
    {
        // Cyrillic letters that look like the Latin ones they are listed under. WordsOf has the
        // same table the other way round.
        static const std::map<char, char32_t> kLookAlikes{{'a', 0x430}, {'e', 0x435}, {'o', 0x43E},
                                                          {'c', 0x441}, {'s', 0x455}, {'i', 0x456}};
        Words word;
        for (const char letter : letters) {
            const char shown = Chance(0.3) ? static_cast<char>(std::toupper(letter)) : letter;
            const auto lookAlike = kLookAlikes.find(letter);
            // 1 is full-width, 2 a look-alike, 3 an escape, 0 plain. A 2 for a letter without a
            // look-alike, and a 3 in prose, fall through to plain.
            const int form = Int(0, 3);
            if (form == 1) {
                // Full-width forms lie 0xFEE0 above ASCII: A, 0x41, becomes U+FF21.
                Character(static_cast<char32_t>(shown) + 0xFEE0, isJson, word);  // Full-width.
            } else if (form == 2 && lookAlike != kLookAlikes.end()) {
                Character(lookAlike->second, isJson, word);
            } else if (form == 3 && isJson) {
                word.written += EscapeOf(static_cast<unsigned char>(shown));
                word.decoded += shown;
            } else {
                word.written += shown;
                word.decoded += shown;
            }
            // A zero-width space or a soft hyphen. It does not end a word, so the word must still
            // be recognised with one in its middle.
            if (Chance(0.1)) Character(Chance(0.5) ? 0x200B : 0xAD, isJson, word);  // Hidden.
        }
        const bool isBad = std::ranges::find(kBadWords, letters) != kBadWords.end();
        // One asterisk for each letter, not for each byte: four full-width letters take twelve
        // bytes but give four asterisks, and hidden characters in a bad word vanish. A clean word
        // keeps its look-alikes and hidden characters.
        word.masked = isBad ? std::string(letters.size(), '*') : word.decoded;
        return word;
    }

    /// What may come between words; it belongs to none.
    Words Between(bool isJson)
    {
        struct Kind {
            std::string written;
            std::string decoded;
            bool isRefused = false;
        };
        // None of these is a letter, so each ends a word. The raw control character at the end is
        // the one that has prose refused.
        static const std::vector<Kind> kProse{{" ", " "},
                                              {"-", "-"},
                                              {"1", "1"},
                                              {"*", "*"},
                                              {"!", "!"},
                                              {"\u3002", "\u3002"},
                                              {"\U0001F697", "\U0001F697"},
                                              {"\x01", "\x01", true}};
        static const std::vector<Kind> kJson{{" ", " "},
                                             {"1", "1"},
                                             {"*", "*"},
                                             {R"(\/)", "/"},
                                             {R"(\\)", "\\"},
                                             {R"(\")", "\""},
                                             {R"(\b)", "\b"},
                                             {R"(\f)", "\f"},
                                             {R"(\n)", "\n"},
                                             {R"(\r)", "\r"},
                                             {R"(\t)", "\t"},
                                             {R"(\u0000)", std::string(1, '\0')},
                                             {R"(\u001F)", "\x1f"},
                                             {R"(\ud83d\ude97)", "\U0001F697"},
                                             {"\U0001F697", "\U0001F697"},
                                             {"\u3002", "\u3002"},
                                             {R"(\ud800)", "", true},
                                             {R"(\uDFFF)", "", true},
                                             {R"(\ud83dx)", "", true},
                                             {"\x01", "", true}};
        const Kind& kind =
            isJson ? kJson[Int(0, std::ssize(kJson) - 1)] : kProse[Int(0, std::ssize(kProse) - 1)];
        // Four of the twenty JSON entries would be refused, so a long text would rarely pass.
        // Keeping one in twenty of them brings that down to about one draw in a hundred.
        if (kind.isRefused && Chance(0.95)) return {" ", " ", " "};  // Seldom.
        return {kind.written, kind.decoded, kind.decoded, kind.isRefused};
    }

    Words String(bool isJson)
    {
        Words words;
        if (!isJson && Chance(0.1)) {
            // As prose, an escape is what it says.
            words.Add({R"(\u0066uck)", R"(\u0066uck)", R"(\u0066uck)"});
            words.Add(Between(isJson));
        }
        const int count = Int(0, 4);
        if (Chance(0.3)) words.Add(Between(isJson));
        for (int i = 0; i < count; ++i) {
            if (i > 0) words.Add(Between(isJson));
            words.Add(Word(Chance(0.5) ? Pick(kBadWords) : Pick(kCleanWords), isJson));
        }
        if (Chance(0.3)) words.Add(Between(isJson));
        return words;
    }

    void Spoil(Text& text, std::string_view with)
    {
        text.written += with;
        text.isRefused = true;
    }

    // Writes the text and builds the expected value side by side, so the expectation does not come
    // from reading the finished text. depth counts how many more levels of arrays and objects may
    // open.
    void Value(int depth, Text& text, nlohmann::ordered_json& value, bool isRoot = false)
    {
        static const std::vector<std::string> kNumbers{"0",
                                                       "-0",
                                                       "7",
                                                       "-12",
                                                       "0.5",
                                                       "-1.25e3",
                                                       "1E5",
                                                       "2.5E+2",
                                                       "1.0",
                                                       "1e-400",
                                                       "9223372036854775807",
                                                       "9223372036854775808",
                                                       "18446744073709551615",
                                                       "123456789012345678901234567890",
                                                       "1e400",
                                                       "-1e309"};
        // Kinds 0 to 3 are scalars, 4 is an array, 5 an object. At depth 0 just scalars are left:
        // Json(3) nests at most three brackets, and Json(1) gives one bracket around scalars.
        const int kind = isRoot ? Int(4, 5) : Int(0, depth > 0 ? 5 : 3);
        if (kind == 0) {
            const Words words = String(true);
            text.written += '"' + words.written + '"';
            text.isRefused = text.isRefused || words.isRefused;
            value = words.masked;
        } else if (kind == 1) {
            // The reference binds to the copy that Pick returns, which then lives until the end of
            // the block.
            const std::string& number = Pick(kNumbers);
            text.written += number;
            // Without exceptions, a number too large for a double comes back as discarded, so
            // 1e400 is expected to be refused. 1e-400 just becomes zero, and the integer of thirty
            // digits is read as a double; both are accepted.
            const auto read = nlohmann::ordered_json::parse(number, nullptr, false);
            if (read.is_discarded()) text.isRefused = true;
            value = read;
        } else if (kind == 2 || kind == 3) {
            const std::string literal = Pick(std::array{"true", "false", "null"});
            text.written += literal;
            value = nlohmann::ordered_json::parse(literal);
        } else if (kind == 4) {
            text.written += '[';
            value = nlohmann::ordered_json::array();
            for (int i = Int(0, 4); i > 0; --i) {
                if (!value.empty()) text.written += Chance(0.2) ? " , " : ",";
                // The reference from emplace_back stays good during the call, because the
                // recursion adds to the new element and not to this array.
                Value(depth - 1, text, value.emplace_back());
            }
            text.written += ']';
        } else {
            Object(depth, text, value);
        }
    }

    /// Its keys are drawn from a few, so that two are often the same or would be once masked.
    void Object(int depth, Text& text, nlohmann::ordered_json& value)
    {
        text.written += '{';
        value = nlohmann::ordered_json::object();
        std::set<std::string> decoded;
        for (int i = Int(0, 4); i > 0; --i) {
            if (!decoded.empty()) text.written += ',';
            const int kind = Int(0, 9);
            // One key in ten is "****" itself, seven are k0 to k7, and two are words that may
            // become it.
            const Words key = kind == 0  ? Plain("****")
                              : kind < 8 ? Plain("k" + std::to_string(Int(0, 7)))
                                         : Word(Pick(kKeyWords), true);
            text.written += '"' + key.written + "\":";
            // Has to come before value[key.masked], which creates the key and would make every key
            // look repeated. The insertion stands first in the condition, so it always happens,
            // and the comma test above relies on that. After "fuck", a "shit" reads differently
            // but finds "****" in place and is refused.
            const bool isSame = !decoded.insert(key.decoded).second || value.contains(key.masked);
            text.isRefused = text.isRefused || isSame;
            Value(depth - 1, text, value[key.masked]);
        }
        text.written += '}';
    }

    std::mt19937 random;
};

/// Whether a relayed text is JSON that a strict reader takes, with no key twice in an object.
std::optional<nlohmann::ordered_json> StrictlyRead(const std::string& text)
{
    // A stack with one set for each object that is open, so the same key in an inner and an outer
    // object is no repeat. The callback is needed because the parser itself accepts a repeated key
    // without complaint.
    std::vector<std::set<std::string>> keys;
    bool hasSameKeys = false;
    const auto read = nlohmann::ordered_json::parse(
        text,
        [&](int, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
            using Event = nlohmann::ordered_json::parse_event_t;
            if (event == Event::object_start) keys.emplace_back();
            if (event == Event::object_end) keys.pop_back();
            if (event == Event::key)
                hasSameKeys = hasSameKeys || !keys.back().insert(parsed.get<std::string>()).second;
            // Keeps everything that is parsed; false would drop the element from the result.
            return true;
        },
        false);
    if (read.is_discarded() || hasSameKeys) return std::nullopt;
    return read;
}

/// The words of a text, as the filter reads them in the characters that RoomTexts draws.
std::vector<std::string> WordsOf(std::string_view text)
{
    // Undoes the forms that RoomTexts::Word can draw, so that the check of a relayed text does not
    // depend on what the draw recorded about it.
    static const std::map<char32_t, char> kLookAlikes{{0x430, 'a'}, {0x435, 'e'}, {0x43E, 'o'},
                                                      {0x441, 'c'}, {0x455, 's'}, {0x456, 'i'}};
    // Starts with one empty word to append to. A new one is opened only when the last has letters,
    // so a run of separators leaves a single empty word, which is no bad one.
    std::vector<std::string> words(1);
    while (!text.empty()) {
        const base::Utf8Character next = base::FirstCharacterOf(text);
        text.remove_prefix(next.size);
        char32_t code = next.code;
        // Skipped without ending the word, so a word split by a hidden character still reads as
        // one.
        if (code == 0x200B || code == 0xAD) continue;
        // From full-width A to full-width z. What lies between the two cases becomes ASCII
        // punctuation and is sorted out by isalpha.
        if (code >= 0xFF21 && code <= 0xFF5A) code -= 0xFEE0;
        const auto lookAlike = kLookAlikes.find(code);
        if (lookAlike != kLookAlikes.end()) code = static_cast<unsigned char>(lookAlike->second);
        if (code < 0x80 && std::isalpha(static_cast<int>(code))) {
            words.back() += static_cast<char>(std::tolower(static_cast<int>(code)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

/// Whether any text or key of the JSON holds a bad word of the title's.
bool HasBadWord(const nlohmann::ordered_json& json)
{
    static const std::set<std::string> kBad{
        "arsehole", "asshole", "bastard", "bitch",  "bullshit", "cunt",
        "dickhead", "fuck",    "fucked",  "fucker", "fucking",  "motherfucker",
        "shit",     "slut",    "twat",    "wanker", "whore"};
    // A text is bad if one of its whole words is in the list; a bad word inside a longer one does
    // not count.
    const auto isBad = [](std::string_view text) {
        return std::ranges::any_of(WordsOf(text),
                                   [](const std::string& word) { return kBad.contains(word); });
    };
    if (json.is_string()) return isBad(json.get<std::string>());
    if (!json.is_structured()) return false;
    // For an array, items() gives the index as the key, so keys are looked at just for objects.
    return std::ranges::any_of(json.items(), [&](const auto& item) {
        return (json.is_object() && isBad(item.key())) || HasBadWord(item.value());
    });
}

/// Why a relayed text is not what the service had to make of the one sent, if it is not.
std::optional<std::string> FaultOf(const RoomTexts::Text& sent, const std::string& relayed)
{
    if (!sent.json) {
        if (relayed != sent.relayed) return "prose relayed as " + relayed;
        // The string becomes a JSON string value here and is not parsed, so the words of the prose
        // itself are checked.
        if (HasBadWord(relayed)) return "a bad word shown: " + relayed;
        return std::nullopt;
    }
    const auto read = StrictlyRead(relayed);
    if (!read) return "relayed as what no strict reader takes: " + relayed;
    // Compares what was read, so blanks and the spelling of escapes may differ. The order of the
    // keys does count, as ordered_json keeps an object's members as a sequence.
    if (*read != *sent.json) return "relayed as " + relayed + ", not " + sent.json->dump();
    // Looked for again although the value is as expected, so that a mistake in the draw's own
    // masking would show too.
    if (HasBadWord(*read)) return "a bad word shown: " + relayed;
    return std::nullopt;
}

/// A property that a player sent, by the key that it is relayed as.
template <class Value>
struct SentProperty {
    // The relayed key no longer tells which word it was, and whether a later change updates the
    // property or clashes with it depends on exactly that.
    std::string sentAs;
    Value value;
};

// Texts drawn at random, sent as a player's and a room's properties and their keys: each comes to
// the roommate as the same JSON or prose with its bad words masked, or is refused and changes
// nothing. A key that masking would make one of the player's others is refused too.
TEST_F(Rooms, TextsDrawnAtRandomAreRelayedMaskedOrRefused)
{
    // Thousands of changes in a row would otherwise use up the allowances, and the player would be
    // dropped.
    settings.rooms.messagesPerSecond = settings.rooms.addressMessagesPerSecond = 1e9;
    settings.rooms.burst = settings.rooms.addressBurst = 1e9;
    constexpr std::uint32_t kSeed = 1;
    constexpr int kChanges = 3000;
    constexpr std::size_t kMostTextBytes = 4 << 10;
    RoomTexts draw(kSeed);
    // Not a structured binding, which clang 14 cannot capture.
    const auto pair = Pair();
    Client& master = pair.first;
    Client& guest = pair.second;
    Client& host = Connect("host");

    using Texts = std::map<std::string, SentProperty<RoomTexts::Text>>;
    using Numbers = std::map<std::string, SentProperty<int>>;
    // What the roommate must see of the guest by now. It is updated after accepted changes alone.
    Texts keptTexts;  ///< The guest's.
    Numbers keptNumbers;
    int faults = 0;
    int refusals = 0;
    const auto fault = [&](int change, const std::string& what) {
        ADD_FAILURE() << "change " << change << " of seed " << kSeed << ": " << what;
        ++faults;
    };

    for (int change = 0; change < kChanges && faults < 10; ++change) {
        // Every eighth change, 375 of the 3000, creates a room with the properties; the others
        // change the guest's.
        const bool isRoom = change % 8 == 7;
        rooms::Properties properties;
        Texts texts;
        Numbers numbers;
        bool isRefused = false;
        // Refused if masking makes it another key of the change, or one that the player has
        // from another.
        const auto add = [&](auto& given, const auto& kept, const RoomTexts::Text& key,
                             auto value) {
            // If the guest holds "****" made from "shit", then "shit" again is an update but
            // "fuck" must be refused. A room starts without earlier keys, so for it just the
            // clashes within the change count.
            const auto known = kept.find(key.relayed);
            isRefused = isRefused || key.isRefused || given.contains(key.relayed) ||
                        (!isRoom && known != kept.end() && known->second.sentAs != key.written);
            given[key.relayed] = {key.written, std::move(value)};
        };
        for (int i = draw.Int(1, 3); i > 0; --i) {
            const RoomTexts::Text key = draw.Key();
            // The same written key would replace the earlier one before anything is sent, so it is
            // drawn in vain.
            if (properties.Texts.contains(key.written)) continue;
            RoomTexts::Text text = isRoom ? draw.Json(1) : draw.AnyText();
            // So that the player's properties stay far below their limit.
            if (text.written.size() > kMostTextBytes) continue;
            // Read before the text is moved into add.
            isRefused = isRefused || text.isRefused;
            properties.Texts[key.written] = text.written;
            add(texts, keptTexts, key, std::move(text));
        }
        for (int i = draw.Int(0, 2); i > 0; --i) {
            const RoomTexts::Text key = draw.Key();
            if (properties.Numbers.contains(key.written)) continue;
            const int number = draw.Int(-5, 5);
            properties.Numbers[key.written] = number;
            add(numbers, keptNumbers, key, number);
        }
        // Such a room would be refused for its size, which the expectation built here does not
        // cover.
        if (isRoom && BytesOf(properties) > rooms::kMaxRoomPropertyBytes) continue;
        SCOPED_TRACE(base::ToJson(properties));

        std::optional<rooms::Properties> relayed;
        if (isRoom) {
            host.Send({.Enter = rooms::Entry{EntryKind::Create, "", {.Properties = properties}}});
            const rooms::Notice answer = host.Next();
            if (answer.Joined) {
                relayed = answer.Joined->Options.Properties;
                // Leaves so that the next room can be created over the same connection.
                host.Leave();
            } else if (!answer.EntryFailed) {
                throw std::runtime_error("unexpected " + base::ToJson(answer, rooms::kStyle));
            }
        } else {
            // The server takes only so many frames a second: no ping follows.
            guest.Send({.ChangePlayer = {{.Properties = properties}}});
            // Exactly one of the two is expected: a refusal to the guest or the change to the
            // master. Waiting for either avoids a ping to find out that the other will not come.
            if (!loop->RunUntil([&] { return guest.Hears() || master.Hears(); }))
                throw std::runtime_error("no notice came");
            if (guest.Hears()) {
                guest.Next(&rooms::Notice::Refused);
            } else {
                relayed = master.Next(&rooms::Notice::PlayerChanged).Properties;
            }
        }
        refusals += !relayed;
        // Equal means wrong: either it was relayed and should have been refused, or neither
        // relayed nor expected to be refused.
        if (relayed.has_value() == isRefused) {
            fault(change, isRefused ? "relayed" : "refused");
            continue;
        }
        if (!relayed) continue;
        if (!isRoom) {
            for (auto& [key, text] : texts) {
                keptTexts.insert_or_assign(key, std::move(text));
            }
            for (auto& [key, number] : numbers) {
                keptNumbers.insert_or_assign(key, std::move(number));
            }
        }
        // A PlayerChanged shows all that the player has, so it is compared with everything kept,
        // not just with this change.
        const Texts& expected = isRoom ? texts : keptTexts;
        std::map<std::string, int> expectedNumbers;
        for (const auto& [key, number] : isRoom ? numbers : keptNumbers) {
            expectedNumbers[key] = number.value;
        }
        // Put into a map, so that the order of the keys is not compared.
        const std::map<std::string, int> relayedNumbers(relayed->Numbers.begin(),
                                                        relayed->Numbers.end());
        // The size shows properties too many; the loop below finds those that are missing or
        // wrong.
        if (relayedNumbers != expectedNumbers || relayed->Texts.size() != expected.size())
            fault(change, "relayed as " + base::ToJson(*relayed));
        for (const auto& [key, text] : expected) {
            const auto found = relayed->Texts.find(key);
            const std::optional<std::string> wrong = found == relayed->Texts.end()
                                                         ? "the key " + key + " is lost"
                                                         : FaultOf(text.value, found->second);
            if (wrong) fault(change, *wrong);
        }
    }
    // The draws are worth something only if many are relayed and many refused.
    EXPECT_GT(refusals, kChanges / 10);
    // Together with the line before, between 300 and 2700 of the 3000 changes have to be refused.
    EXPECT_LT(refusals, kChanges * 9 / 10);
}

TEST_F(Rooms, RandomJoinsAtOnceFillEveryRoomAndSpareTheHidden)
{
    // The host and the forty seekers share one address and all stay seated.
    settings.rooms.seatsPerAddress = 100;
    Connect("host").Enter({EntryKind::Create, "Party#1", {.IsVisible = false}});
    std::vector<Client*> seekers;
    for (int i = 0; i < 40; ++i) {
        seekers.push_back(&Connect("seeker"));
    }
    for (Client* seeker : seekers) {
        // All requests go out before any answer is read, so that the joins overlap on the server's
        // threads.
        seeker->Send({.Enter = {{EntryKind::JoinRandomOrCreate, "Party#1"}}});
    }
    std::map<std::string, int> seated;
    for (Client* seeker : seekers) {
        ++seated[seeker->Next(&rooms::Notice::Joined).Name];
    }
    // Forty players in rooms of two make twenty rooms if no seat stays free while another room is
    // created.
    EXPECT_EQ(seated.size(), 20u);
    // The matcher needs its namespace here, because the fixture's own Pair hides it. No seeker may
    // land in the hidden Party#1, although all of them ask for that name.
    EXPECT_THAT(seated, testing::Each(testing::Pair(testing::Ne("Party#1"), 2)));
    // Rooms that the service names tell nothing of the id, and cost the address nothing.
    Connect("friend").Enter({EntryKind::Join, "Party#1"});
}

TEST_F(Rooms, ARandomJoinTakesOnlyARoomOfTheSizeAndModeThatItWouldCreate)
{
    const auto options = [](int size, std::optional<std::string> mode) {
        rooms::RoomOptions made{.Size = size};
        if (mode) made.Properties.Texts["gm"] = *mode;
        return made;
    };
    const rooms::RoomOptions quickRace = options(2, "QR");
    // Each player stays in the room, so all of these have a free seat when the racer searches: one
    // without a mode, one with another mode and one with the right mode but eight seats.
    Connect("stranger").Enter({EntryKind::Create, "not-a-race", options(8, std::nullopt)});
    for (const auto& other : {options(2, std::nullopt), options(2, "XX"), options(8, "QR")}) {
        EXPECT_TRUE(
            Connect("other").Enter({EntryKind::JoinRandomOrCreate, "Party", other}).WasCreated);
    }

    const auto first = Connect("racer").Enter({EntryKind::JoinRandomOrCreate, "Race", quickRace});
    EXPECT_TRUE(first.WasCreated);
    const auto second = Connect("rival").Enter({EntryKind::JoinRandomOrCreate, "Other", quickRace});
    // The rival names another room but is seated with the racer: size and mode decide, and the
    // name does not.
    EXPECT_EQ(std::tuple(second.Name, second.WasCreated), std::tuple(first.Name, false));
    EXPECT_EQ(Connect("crowd")
                  .Enter({EntryKind::JoinRandomOrCreate, "Crowd", options(8, std::nullopt)})
                  .Name,
              "not-a-race");
}

// The lobby draws from the random source of the thread that serves the join, here the test's.
TEST(Lobby, RandomJoinsAreSpreadOverTheVacantRoomsOfTheirKind)
{
    rooms::RoomOptions quickRace{.Size = 2};
    quickRace.Properties.Texts["gm"] = "QR";
    // Declared before the lobby and so destroyed after it, as the lobby works with guests that it
    // does not own here.
    Guest older, newer;
    Lobby lobby;
    lobby.Enter(older, {EntryKind::Create, "Older", quickRace});
    lobby.Enter(newer, {EntryKind::Create, "Newer", quickRace});

    // Makes the twenty draws repeatable, so that the test cannot fail now and then by bad luck.
    base::SeedRandom(7);
    std::map<std::string, int> seated;
    for (int i = 0; i < 20; ++i) {
        Guest seeker;
        lobby.Enter(seeker, {EntryKind::JoinRandomOrCreate, "Seeker", quickRace});
        ++seated[seeker.room->Name()];
        // Frees the seat for the next draw, and takes the seeker out of the lobby before its scope
        // ends.
        lobby.Leave(seeker);
    }
    // Exactly two names may occur: a third would mean that a seeker got a new room while a seat
    // was free.
    EXPECT_THAT(seated, testing::ElementsAre(testing::Pair("Newer", testing::Gt(0)),
                                             testing::Pair("Older", testing::Gt(0))));
    lobby.Leave(older);
    lobby.Leave(newer);
}

// They come from a source that nobody can foresee, and not from the game's, whose draws follow
// from its seed.
TEST(Lobby, TheNamesThatItGivesDoNotFollowFromTheGamesRandomSource)
{
    Lobby lobby;
    for (const EntryKind kind : {EntryKind::Create, EntryKind::JoinRandomOrCreate}) {
        SCOPED_TRACE(base::EnumName(kind));
        std::set<std::string> names;
        for (int i = 0; i < 2; ++i) {
            // Seeded alike before each entry, so names drawn from this source would come out the
            // same both times, and the set would hold one name instead of two.
            base::SeedRandom(7);
            Guest guest;
            lobby.Enter(guest, {kind, "", {.IsVisible = kind == EntryKind::JoinRandomOrCreate}});
            names.insert(guest.room->Name());
            lobby.Leave(guest);
        }
        EXPECT_EQ(names.size(), 2u);
    }
}

TEST_F(Rooms, NicknamesKeepToTheRulesOfNames)
{
    Client& host = Connect("Racer#4242");
    // Eight seats, for the host, Ada and one guest at a time.
    host.Enter({EntryKind::Create, "Party#1", {.Size = 8}});
    // Nicknames as given and as the others see them. One with hidden, control or direction
    // characters, or of forty letters, is replaced as a whole; blanks of other scripts are trimmed
    // and a run of them becomes one space.
    const std::vector<std::pair<std::string, std::string>> shown{
        {"Ada", "Ada"},
        {"Oh SHIT", "Oh ****"},
        {std::string(40, 'x'), ""},
        {"Bob\x01", ""},
        {"A\u200Bda", ""},
        {"\u202EadA", ""},
        {"Ada\u00A0", "Ada"},
        {"\u3000Ada\u2003\u2003Lovelace", "Ada Lovelace"},
        {"\u00A0\u205F", ""},
        {"Oh \u0405H\u0406T", "Oh ****"},
        // Punctuation and symbols of every script end a word, as ASCII ones do; so do digits.
        {"Pal “shit”", "Pal “****”"},
        {"Pal «shit»", "Pal «****»"},
        {"Pal shit…", "Pal ****…"},
        {"Pal shit。", "Pal ****。"},
        {"Pal shit—ok", "Pal ****—ok"},
        {"Pal shit1", "Pal ****1"},
        // A sign that passes for a letter is still read as one: "℮" for an "e".
        {"Pal wank℮r", "Pal ******"},
    };
    for (const auto& [given, seen] : shown) {
        Client& guest = Connect(given);
        const auto joined = guest.Enter({EntryKind::Join, "Party#1"});
        EXPECT_EQ(joined.Players.at(0).Nickname, "Racer#4242");
        // Await and not Next, because the notice that the previous guest left may still be in the
        // queue.
        EXPECT_EQ(host.Await(&rooms::Notice::PlayerEntered).Nickname, seen) << given;
        if (&guest != &clients.at(1)) guest.Leave();  // The room has only so many seats.
    }

    // The first guest of the loop, who kept the seat. The others' comings and goings have filled
    // Ada's queue, which is why the refusal is awaited below.
    Client& ada = clients.at(1);
    ada.Send({.ChangePlayer = {
                  {.Nickname = std::string(40, 'x'), .Properties = {.Numbers = {{"Rn", 3}}}}}});
    ada.Await(&rooms::Notice::Refused);
    ada.Send({.ChangePlayer = {{.Nickname = "Bitch"}}});
    const rooms::Player changed = host.Await(&rooms::Notice::PlayerChanged);
    // The refused change also held a number. That none arrives with the next nickname shows that a
    // change is taken as a whole or not at all.
    EXPECT_EQ(std::tuple(changed.Nickname, changed.Properties.Numbers.size()),
              std::tuple("*****", 0u));
    ada.Send({.ChangePlayer = {{.Nickname = "«Bitch»"}}});
    EXPECT_EQ(host.Await(&rooms::Notice::PlayerChanged).Nickname, "«*****»");
}

TEST_F(Rooms, TryingIdsIsSlowedAndThenRefusedWhileTheFriendStillGetsIn)
{
    // The hidden party whose id must not be found by trying. The clock moves by hand, so each wait
    // below is exact.
    Connect("host").Enter({EntryKind::Create, "Party#4242", {.IsVisible = false}});
    Client& scanner = Connect("scanner");
    const auto tryId = [&scanner](int id) {
        return scanner.FailToEnter({EntryKind::Join, fmt::format("Party#{}", id)});
    };

    // A mistyped id, a taken one and a party that nobody came to are answered at once.
    EXPECT_EQ(tryId(1000), Problem::NotFound);
    // Being told that a name is taken confirms an id just as a join would, so it uses up one of
    // the free misses.
    EXPECT_EQ(scanner.FailToEnter({EntryKind::Create, "Party#4242"}), Problem::NameTaken);
    scanner.Enter({EntryKind::Create, "Party#1001"});
    scanner.Leave();
    // Then each try waits for longer than the last, even one with the right id.
    EXPECT_EQ(tryId(4242), Problem::NotAllowed);
    // The first wait is over after one second. The next is not over after one but is after two,
    // and the try that was refused in between does not lengthen it.
    clock.Advance(1s);
    EXPECT_EQ(tryId(1002), Problem::NotFound);
    clock.Advance(1s);
    EXPECT_EQ(tryId(1003), Problem::NotAllowed);
    clock.Advance(1s);
    EXPECT_EQ(tryId(1003), Problem::NotFound);

    // Fresh connections from the same address find few more ids in an hour.
    std::vector<Client*> scanners;
    // 360 tries ten seconds apart are one hour, spread over thirty connections. The misses have to
    // be counted by address, as no connection alone tries often.
    for (int i = 0; i < 30; ++i) {
        scanners.push_back(&Connect("scanner"));
    }
    int answered = 0;
    for (int i = 0; i < 360; ++i) {
        clock.Advance(10s);
        const auto problem = scanners[i % scanners.size()]->FailToEnter(
            {EntryKind::Join, fmt::format("Party#{}", 2000 + i)});
        answered += problem == Problem::NotFound;
    }
    EXPECT_THAT(answered, testing::AllOf(testing::Ge(20), testing::Le(60)));
    // Even the right id is not confirmed to this address any more, while the friend below, from
    // another address, gets in at once.
    EXPECT_EQ(scanners[0]->FailToEnter({EntryKind::Join, "Party#4242"}), Problem::NotAllowed);

    Client& friendElsewhere = Connect("friend", "1", "127.0.0.2");
    EXPECT_EQ(friendElsewhere.Enter({EntryKind::Join, "Party#4242"}).Name, "Party#4242");
}

TEST_F(Rooms, ARandomJoinTellsNoMoreOfHiddenIdsThanAJoinByThem)
{
    // The loop below sends some four hundred requests over one connection.
    settings.rooms.burst = 1e9;
    Connect("host").Enter({EntryKind::Create, "Party#1100", {.IsVisible = false}});
    Client& scanner = Connect("scanner");
    // A size that nobody else asks for, so that each random join creates a room.
    // Whether the name asked for is free or held, the room comes back under one of the service's
    // own.
    std::set<std::string> given;
    std::vector<std::string> telling;
    for (int id = 1000; id < 1200; ++id) {
        const std::string asked = fmt::format("Party#{}", id);
        // Among these ids, 1100 is the hidden room's. A random join that kept a free name but
        // changed a held one would give it away.
        const auto joined = scanner.Enter({EntryKind::JoinRandomOrCreate, asked, {.Size = 7}});
        EXPECT_TRUE(joined.WasCreated);
        if (joined.Name.find(asked) != std::string::npos) telling.push_back(joined.Name);
        given.insert(joined.Name);
        scanner.Leave();
    }
    EXPECT_THAT(telling, IsEmpty());
    // 200 different names, so the rooms are not numbered from a few that come round again.
    EXPECT_EQ(given.size(), 200u);
    // Nor do they count as wrong ids.
    EXPECT_EQ(scanner.FailToEnter({EntryKind::Join, "Party#1200"}), Problem::NotFound);
    // NotFound before and success now: both are answered without a wait, so the 200 random joins
    // used up no free misses.
    EXPECT_EQ(scanner.Enter({EntryKind::Join, "Party#1100"}).Name, "Party#1100");
}

// One network address, as the players behind a carrier's share one.
TEST_F(Rooms, HonestPlayCostsNoWait)
{
    rooms::RoomOptions quickRace{.Size = 2};
    quickRace.Properties.Texts["gm"] = "QR";
    // Created from another address, so that it does not count towards that of the two players.
    Connect("host", "1", "127.0.0.2")
        .Enter({EntryKind::Create, "Party#4242", {.IsVisible = false}});
    Client& player = Connect("player");
    Client& other = Connect("other");
    for (int race = 0; race < 10; ++race) {
        // A quick race whose name happens to be the party's, and a move to a room of its own.
        EXPECT_TRUE(
            player.Enter({EntryKind::JoinRandomOrCreate, "Party#4242", quickRace}).WasCreated);
        player.Leave();
        EXPECT_TRUE(player.Enter({EntryKind::Create, "", quickRace}).WasCreated);
        player.Leave();
    }
    // Parties that a friend from elsewhere joins.
    Client& friendElsewhere = Connect("friend", "1", "127.0.0.3");
    for (int party = 0; party < 30; ++party) {
        // The two hosts take turns and share one address. A party that a friend from elsewhere
        // joins must not count as a try, or thirty of them would end in a wait.
        Client& host = party % 2 == 0 ? player : other;
        const std::string id = fmt::format("Party#{}", 2000 + party);
        host.Enter({EntryKind::Create, id, {.IsVisible = false}});
        friendElsewhere.Enter({EntryKind::Join, id});
        // Both notices about the friend have to be taken before the host leaves, since Leave
        // expects its own as the next.
        host.Next(&rooms::Notice::PlayerEntered);
        friendElsewhere.Leave();
        host.Next(&rooms::Notice::PlayerLeft);
        host.Leave();
    }
    // Enter throws on a refusal, so this also shows that neither the races nor the parties left
    // the address with a wait.
    EXPECT_EQ(player.Enter({EntryKind::Join, "Party#4242"}).Name, "Party#4242");
}

TEST_F(Rooms, TryingNamesByCreateIsAsSlowAsByJoin)
{
    // Each of the scanners keeps its room, so one address needs far more seats than usual.
    settings.rooms.seatsPerAddress = 100;
    // Under names that nobody holds.
    const auto answeredAtOnce = [this](EntryKind kind, std::string_view from, int firstId) {
        // Counts how many of thirty tries are answered, each over a new connection. The clock
        // stands still, so no wait ends and the count stops at the free misses.
        int answered = 0;
        for (int i = 0; i < 30; ++i) {
            Client& scanner = Connect("scanner", "1", from);
            answered += scanner.IsAnswered({kind, fmt::format("Party#{}", firstId + i)});
        }
        return answered;
    };
    // Each scanner stays in the room that it made, as a scan by many connections would.
    const int freeMisses = settings.rooms.addressMisses.freeMisses;
    // Each group of tries has its own address and its own range of ids, so that none uses up
    // another's free misses or finds its rooms. A creation under a free name succeeds, yet counts
    // like a failed join.
    EXPECT_EQ(answeredAtOnce(EntryKind::Create, "127.0.0.4", 3000), freeMisses);
    EXPECT_EQ(answeredAtOnce(EntryKind::Join, "127.0.0.5", 4000), freeMisses);

    // An accomplice who joins each room as soon as it is made passes for a friend only so often.
    Client& accomplice = Connect("accomplice", "1", "127.0.0.6");
    int answered = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string id = fmt::format("Party#{}", 5000 + i);
        if (!Connect("scanner", "1", "127.0.0.7").IsAnswered({EntryKind::Create, id})) continue;
        // A try that is refused made no room, so the accomplice joins just the answered ones.
        ++answered;
        accomplice.Enter({EntryKind::Join, id});
        accomplice.Leave();
    }
    // A joined creation is forgiven up to a limit, and after that it counts as a miss like any
    // other.
    EXPECT_EQ(answered, freeMisses + settings.rooms.forgivenCreations);
}

TEST_F(Rooms, TheWrongIdsOfTheNetworksThatMissedLongestAgoAreForgottenFirst)
{
    // Room for two networks, one free miss and a wait of ten minutes, which outlasts the three
    // minutes that the test lets pass.
    settings.rooms.mostNetworks = 2;
    settings.rooms.addressMisses.freeMisses = 1;
    settings.rooms.addressMisses.firstWait = settings.rooms.addressMisses.longestWait = 10min;
    const auto isAnswered = [this](std::string_view from) {
        return Connect("scanner", "1", from).IsAnswered({EntryKind::Join, "Party#1"});
    };
    // The misses come at 0, 1 and 2 minutes. The third network takes the place of the first, whose
    // miss is the oldest.
    for (const std::string_view from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        EXPECT_TRUE(isAnswered(from)) << from;
        clock.Advance(1min);
    }
    EXPECT_FALSE(isAnswered("127.0.0.4"));
    EXPECT_FALSE(isAnswered("127.0.0.3"));
    // Asked last, since its answer is a new miss and would push out one of the other two before
    // they were checked.
    EXPECT_TRUE(isAnswered("127.0.0.2"));
}

TEST_F(Rooms, OnePlayerCannotCrowdOutTheOthersCarOrReloadTheRaceAtWill)
{
    settings.rooms.burst = 1e9;
    auto [master, guest] = Pair({.KeepsCache = true});
    master.Send({.LoadScene = {{6}}});
    master.Send(kSpawn);
    // The true at the end has the call buffered for late joiners, so this fills the cache with far
    // more than the master's share.
    for (int i = 0; i < 300; ++i) {
        master.Send({.Call = {{1, CallName::ShiftGear, true}}});
    }
    // A pong comes after the notices of all that was sent before the ping. Once both have theirs,
    // the flood is dealt with and the queues are empty.
    master.Send({.Ping = 1});
    master.Await(&rooms::Notice::Pong);
    guest.Send({.Ping = 1});
    guest.Await(&rooms::Notice::Pong);

    guest.Send(kSpawn);
    guest.Send({.Ping = 2});
    // The pong is the next notice, with no refusal before it: the guest's car still found room in
    // the cache.
    EXPECT_EQ(guest.Next(&rooms::Notice::Pong), 2);
    EXPECT_EQ(master.Next(&rooms::Notice::Spawn).Sender, 2);

    // A second scene within ten seconds is refused. After the clock has moved, the guest hears of
    // 8 and never of 7.
    master.Send({.LoadScene = {{7}}});
    master.Send({.Ping = 3});
    master.Next(&rooms::Notice::Refused);
    clock.Advance(10s);
    master.Send({.LoadScene = {{8}}});
    EXPECT_EQ(guest.Await(&rooms::Notice::LoadScene).BuildIndex, 8);
}

TEST_F(Rooms, ThoseWhoHaveLeftKeepOneShareOfTheCacheBetweenThem)
{
    settings.rooms.burst = 1e9;
    auto [master, guest] = Pair({.Size = 3, .KeepsCache = true});
    master.Send({.LoadScene = {{6}}});
    // Five visitors leave 41 messages each, a car and forty buffered calls, 205 in all. If each
    // had a share of its own, the cache would grow with every visit.
    for (int visit = 0; visit < 5; ++visit) {
        Client& visitor = Connect("visitor");
        const int number = visitor.Enter({EntryKind::Join, room}).OwnNumber;
        visitor.Send(kSpawn);
        for (int i = 0; i < 40; ++i) {
            visitor.Send({.Call = {{number, CallName::ShiftGear, true}}});
        }
        visitor.Send({.Leave = rooms::Nothing{}});
        // Await, because a visitor is sent the scene and what is cached on entering, which Leave
        // would stumble over.
        visitor.Await(&rooms::Notice::Left);
    }

    Client& late = Connect("late");
    late.Enter({EntryKind::Join, room});
    late.Send({.Ping = 1});
    // The scene, and 28 messages for all who have left together.
    EXPECT_EQ(late.CountBefore(&rooms::Notice::Pong), 1 + 28);
}

TEST_F(Rooms, OnlyWhatThePlayerMaySendIsRelayed)
{
    auto [master, guest] = Pair();
    Client& outsider = Connect("outsider");
    // Connected but in no room, so there is nobody to relay to.
    outsider.Send({.Event = rooms::Event{}});
    outsider.Next(&rooms::Notice::Refused);

    // The reference is captured under a new name, since a structured binding cannot be captured
    // directly by every compiler.
    const auto refuse = [&client = guest](const rooms::Request& request) {
        client.Send(request);
        client.Next(&rooms::Notice::Refused);
    };
    // Loading a scene is the master's right.
    refuse({.LoadScene = {{6}}});
    refuse({.Event = {{3}}});
    // The number is the guest's own, but it has no car yet. The same call is accepted once it has
    // spawned.
    refuse({.Call = {{2, CallName::ShiftGear}}});
    refuse({.ChangePlayer = {{.Properties = {{{"Car", std::string(70 << 10, 'x')}}}}}});
    for (const char* path :
         {"Popups/Shop", "Cars/Model/../Boot", "Cars/Model/A", "Cars/Model/A/B/C"}) {
        refuse({.Spawn = {{path}}});
    }
    guest.Send(kSpawn);
    // One car for each player: the second spawn is refused, as are a call on the master's car and
    // a call with an unknown name.
    refuse(kSpawn);
    refuse({.Call = {{1, CallName::ShiftGear}}});
    refuse({.Call = {{2, CallName{42}}}});
    guest.Send({.Call = {{2, CallName::StartNos}}});

    // The spawn and the call arrive directly after each other, which shows that none of the
    // refused requests reached the master.
    EXPECT_EQ(master.Next(&rooms::Notice::Spawn).Sender, 2);
    EXPECT_EQ(master.Next(&rooms::Notice::Call).Name, CallName::StartNos);
}

TEST_F(Rooms, OnlyTheMasterClosesOrHidesTheRoom)
{
    auto [master, guest] = Pair({.Size = 4});
    for (const rooms::RoomChange& change :
         {rooms::RoomChange{.IsOpen = false}, rooms::RoomChange{.IsVisible = false}}) {
        guest.Send({.ChangeRoom = change});
        guest.Next(&rooms::Notice::Refused);
    }
    const auto found =
        Connect("seeker").Enter({EntryKind::JoinRandomOrCreate, "Elsewhere", {.Size = 4}});
    // The refused changes had no effect: a random join can still see the room and get in.
    EXPECT_EQ(found.Name, room);
    master.Next(&rooms::Notice::PlayerEntered);
    guest.Next(&rooms::Notice::PlayerEntered);

    master.Send({.ChangeRoom = {{.IsOpen = false}}});
    EXPECT_EQ(guest.Next(&rooms::Notice::RoomChanged).IsOpen, false);
    EXPECT_EQ(Connect("late").FailToEnter({EntryKind::Join, room}), Problem::Closed);
}

TEST_F(Rooms, ALateJoinerGetsTheSceneTheCarsAndTheBufferedCalls)
{
    // With the cache, a late joiner gets the scene, the car and the buffered call. Without it, the
    // scene still comes and nothing else.
    for (const bool keepsCache : {true, false}) {
        auto [master, guest] = Pair({.KeepsCache = keepsCache});
        // This first car comes before the scene is loaded and must be gone from the cache, or the
        // late joiner would hear of two.
        master.Send(kSpawn);
        master.Send({.LoadScene = {{7}}});
        master.Send(kSpawn);
        // Sent without buffering, so it reaches those present and no late joiner.
        master.Send({.Call = {{1, CallName::ShiftGear}}});
        master.Send({.Call = {{1, CallName::StartCinematic, true}}});
        // What the master left in the cache must outlive its leaving; the guest keeps the room in
        // being.
        master.Leave();

        Client& late = Connect("late");
        late.Enter({EntryKind::Join, room});
        EXPECT_EQ(late.Next(&rooms::Notice::LoadScene).BuildIndex, 7);
        if (keepsCache) {
            EXPECT_EQ(late.Next(&rooms::Notice::Spawn).Position[2], 2);
            EXPECT_EQ(late.Next(&rooms::Notice::Call).Name, CallName::StartCinematic);
        }
        // Leave expects its own notice next, so this also checks that nothing more was replayed.
        late.Leave();
    }
}

TEST_F(Rooms, AClientThatDiesOrMisbehavesLeavesItsRoom)
{
    // In turn: a cut connection, broken JSON, a request with nothing in it, a second hello, a
    // nickname of 200 KiB, and more requests than the allowance covers. In each case the roommate
    // must hear that the player left and the connection must be closed.
    const std::vector<std::function<void(Client&)>> ends{
        [](Client& client) { client.socket.Abort(); },
        [](Client& client) { client.socket.Send("{"); },
        [](Client& client) { client.Send({}); },
        [](Client& client) { client.Send({.Hello = rooms::Hello{}}); },
        [](Client& client) { client.Send({.ChangePlayer = {{std::string(200 << 10, 'x')}}}); },
        [](Client& client) {
            for (int i = 0; i < 5000; ++i) {
                client.Send({.LoadScene = rooms::SceneLoad{}});
            }
        }};
    for (const auto& end : ends) {
        auto [master, guest] = Pair();
        end(guest);
        EXPECT_EQ(master.Next(&rooms::Notice::PlayerLeft).Number, 2);
        EXPECT_TRUE(guest.IsDropped());
    }
}

TEST_F(Rooms, ASilentPeerTimesOutWhileOneThatAnswersPingsStays)
{
    // Short enough to wait for in real time.
    settings.rooms.socket.silence = 3s;
    auto [master, guest] = Pair();
    guest.socket.StopReading();
    master.Send({.Event = rooms::Event{}});
    master.Next(&rooms::Notice::PlayerLeft);
    // The master has sent nothing of its own since the event. By now its silence has outlasted the
    // limit as well, so its answers to pings alone keep it connected, and Leave would throw if
    // they had not.
    loop->RunUntil([] { return false; }, 1s);
    master.Leave();
}

TEST_F(Rooms, AClientThatDoesNotReadIsDropped)
{
    FloodAGuestThatDoesNotRead();
}

TEST_F(Rooms, WhatWaitsForOneAddressCountsInItsShareOfUnsentBytes)
{
    // One connection may now hold 1 GiB, far more than the 25 MB sent, so the drop has to come
    // from the address's share of 1 MiB.
    settings.rooms.socket.unsentBytes = 1 << 30;
    settings.listen.unsentBytesPerAddress = 1 << 20;
    FloodAGuestThatDoesNotRead();
}

// Each would make the service send others more than the player sent.
TEST_F(Rooms, WhatAPlayerMakesTheServiceSendIsChargedToIt)
{
    auto [master, guest] = Pair();
    const std::string quotes(64 << 10, '"');  // Each goes out as two bytes.
    master.Send({.ChangePlayer = {{.Properties = {{{"Car", quotes}}}}}});
    guest.Next(&rooms::Notice::PlayerChanged);
    const std::string controls(1000, '\x01');
    for (const rooms::Properties& properties : {rooms::Properties{.Texts = {{"Car", controls}}},
                                                rooms::Properties{.Texts = {{controls, "x"}}},
                                                rooms::Properties{.Numbers = {{controls, 1}}}}) {
        guest.Send({.ChangePlayer = {{.Properties = properties}}});
        EXPECT_THAT(guest.Next(&rooms::Notice::Refused).Message, HasSubstr("control characters"));
    }
    // Each small change that sends the player's car anew costs as much as the car.
    guest.Send({.ChangePlayer = {{.Properties = {{{"Car", quotes}}}}}});
    master.Next(&rooms::Notice::PlayerChanged);
    // A few bytes each, but every relayed change repeats the car at 128 KiB. Twenty of them make
    // about 2.5 MiB, which is more than the guest's allowance covers.
    for (int i = 0; i < 20; ++i) {
        guest.Send({.ChangePlayer = {{.Properties = {.Numbers = {{"Rn", i}}}}}});
    }
    EXPECT_TRUE(guest.IsDropped());
    // So does each entry that has the room send the others' cars.
    Client& reader = Connect("reader");
    // The guest's drop has freed a seat. Each entry has the master's car sent to the reader, at
    // the cost of two short requests.
    for (int i = 0; i < 20; ++i) {
        reader.Send({.Enter = {{EntryKind::Join, room}}});
        reader.Send({.Leave = rooms::Nothing{}});
    }
    EXPECT_TRUE(reader.IsDropped());
}

TEST_F(Rooms, TheConnectionsOfOneAddressShareAnAllowance)
{
    settings.rooms.addressMessagesPerSecond = 1;
    settings.rooms.addressBurst = 20;
    Client &first = Connect("first", "1", "127.0.0.8"),
           &second = Connect("second", "1", "127.0.0.8");
    // Ten more than the burst of the address, which hardly refills at one message a second.
    for (int i = 0; i < 30; ++i) {
        first.Send({.Ping = i});
    }
    EXPECT_TRUE(first.IsDropped());
    second.Send({.Ping = 1});
    // The second connection has sent hardly anything, but the first has used up what they share. A
    // player at another address is not affected.
    EXPECT_TRUE(second.IsDropped());
    Client& other = Connect("other");
    other.Send({.Ping = 2});
    EXPECT_EQ(other.Next(&rooms::Notice::Pong), 2);
}

TEST_F(Rooms, OneAddressHoldsFewSeatsAndASearchDoesNotMeetTheSameRivalTwice)
{
    settings.rooms.seatsPerAddress = 3;
    const rooms::Entry quickRace{
        EntryKind::JoinRandomOrCreate, "", {.Properties = {.Texts = {{"gm", "QR"}}}}};
    // The same properties, so that the quick race of anyone else finds this room.
    rooms::Entry ownRoom = quickRace;
    ownRoom.Kind = EntryKind::Create;
    // Room name to the player who waits in it, to find out later whom the seeker met.
    std::map<std::string, Client*> parkedIn;
    for (int i = 0; i < 3; ++i) {
        Client& parked = Connect("parked", "1", "127.0.0.9");
        parkedIn[parked.Enter(ownRoom).Name] = &parked;
    }
    // Three seats are held from this address, and a fourth is refused even for a new room.
    EXPECT_EQ(Connect("parked", "1", "127.0.0.9").FailToEnter(ownRoom), Problem::NotAllowed);

    // The searcher leaves the rival it met for a room of its own, as the game's lobby does.
    Client& seeker = Connect("seeker");
    const rooms::Joined met = seeker.Enter(quickRace);
    ASSERT_TRUE(parkedIn.contains(met.Name));
    seeker.Leave();
    const std::string own = seeker.Enter(ownRoom).Name;

    Client& rival = *parkedIn.at(met.Name);
    rival.Next(&rooms::Notice::PlayerEntered);
    rival.Next(&rooms::Notice::PlayerLeft);
    // The rival's room ends with this, which leaves three with a free seat: the two other parked
    // ones and the seeker's own.
    rival.Leave();
    // Repeated because a single join could miss the seeker's room by chance. If it were drawn
    // evenly among the three, twelve misses in a row would happen about once in 130 runs.
    for (int round = 0; round < 12; ++round) {
        const rooms::Joined again = rival.Enter(quickRace);
        EXPECT_NE(again.Name, own);
        rival.Leave();
    }
    // Anyone else finds the searcher: three fill the two parked rooms left and its own.
    std::set<std::string> others;
    for (int i = 0; i < 3; ++i) {
        others.insert(Connect("other", "1", "127.0.0.3").Enter(quickRace).Name);
    }
    // Three players for three free seats, so the seeker's room must be among them unless it is
    // hidden from everyone and not just from the rival.
    EXPECT_TRUE(others.contains(own));
}

/// A WebSocket spoken by hand, for frames that no library would send.
class RawSocket {
public:
    explicit RawSocket(const std::string& url)
    {
        const timeval patience{.tv_sec = 5};
        // Limits each read to five seconds. A read that times out fails with EAGAIN, which
        // IsClosed relies on to tell quiet from closed.
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // Takes the port from behind the last colon of the URL, and always connects over loopback.
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no connection");
        Write(
            fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\n"
                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n",
                        rooms::kPath));
        std::string reply;
        // Byte by byte, so that nothing after the blank line is read: the server's first frame may
        // follow directly and belongs to NextText.
        for (char byte = 0; !reply.ends_with("\r\n\r\n") && recv(descriptor, &byte, 1, 0) == 1;) {
            reply += byte;
        }
        if (!reply.starts_with("HTTP/1.1 101")) throw std::runtime_error("no upgrade: " + reply);
    }
    ~RawSocket() { close(descriptor); }
    // A copy would close the same descriptor a second time.
    RawSocket(const RawSocket&) = delete;

    // The frame opcodes of the WebSocket protocol.
    static constexpr int kText = 1, kContinuation = 0, kPing = 9;

    /// A frame under 126 bytes, masked by zeros as a client's must be; its payload may follow
    /// apart.
    static std::string FrameOf(int opcode, bool isFinal, std::string_view payload = {},
                               std::size_t size = 0)
    {
        // The high bit of the first byte marks the last fragment, and that of the second says that
        // a mask follows. A mask of zeros leaves the payload as it is. A final text frame of five
        // bytes starts with 0x81 0x85. A size larger than the payload announces bytes that are
        // sent later.
        std::string frame{static_cast<char>((isFinal ? 0x80 : 0) | opcode),
                          static_cast<char>(0x80 | std::max(size, payload.size())),
                          0,
                          0,
                          0,
                          0};
        return frame + std::string(payload);
    }

    void Frame(int opcode, bool isFinal, std::string_view payload = {})
    {
        Write(FrameOf(opcode, isFinal, payload));
    }

    void Write(std::string_view bytes)
    {
        // The floods go on writing after the server has closed; without this flag that would raise
        // SIGPIPE and end the test program.
        send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// Whether the server closes the connection before it has been quiet for five seconds, or
    /// by now when it is not to be waited for.
    bool IsClosed(bool isWaited = true)
    {
        char bytes[4096];
        for (;;) {
            // Reads and discards what is still arriving. Zero is an orderly close, an error other
            // than EAGAIN counts as a cut connection, and EAGAIN means open but quiet.
            const auto count = recv(descriptor, bytes, sizeof bytes, isWaited ? 0 : MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN)) return true;
            if (count < 0) return false;
        }
    }

    /// What the server sent in one unfragmented text frame, after any other frames.
    std::string NextText()
    {
        for (;;) {
            unsigned char head[2];
            if (!ReadExactly(head, 2)) return {};
            // A server's frames carry no mask, so the payload follows the length directly. The
            // value 126 says that the length stands in the next two bytes, high byte first; longer
            // frames than those can describe are not handled.
            std::size_t size = head[1] & 0x7F;
            if (size == 126) {
                unsigned char longer[2];
                ReadExactly(longer, 2);
                size = longer[0] << 8 | longer[1];
            }
            std::string payload(size, '\0');
            ReadExactly(payload.data(), size);
            // Pings and other frames are read whole and skipped, so that the next read starts at a
            // frame's head.
            if ((head[0] & 0x0F) == kText) return payload;
        }
    }

private:
    bool ReadExactly(void* into, std::size_t size)
    {
        // Waits for all the bytes; fewer come back when the connection closes or the timeout
        // passes, and that gives false.
        return recv(descriptor, into, size, MSG_WAITALL) == static_cast<ssize_t>(size);
    }

    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(Rooms, AMessageCompletesInFewFragmentsAndEveryFrameCounts)
{
    server.emplace(settings);
    const std::string hello =
        base::ToJson(rooms::Request{.Hello = rooms::Hello{"holeshot", "1"}}, rooms::kStyle);
    {
        RawSocket honest(server->URL());
        // The hello in two fragments with a ping in between, which the protocol allows: control
        // frames may interrupt a message. This must still be accepted.
        honest.Frame(RawSocket::kText, false, hello.substr(0, 10));
        honest.Frame(RawSocket::kPing, true);
        honest.Frame(RawSocket::kContinuation, true, hello.substr(10));
        EXPECT_THAT(honest.NextText(), HasSubstr("Ready"));
    }
    // A message of a hundred empty fragments that never ends, and twenty thousand pings. They hold
    // next to no data, so the frames themselves have to be counted.
    const std::vector<std::function<void(RawSocket&)>> floods{
        [](RawSocket& socket) {
            socket.Frame(RawSocket::kText, false, "{");
            for (int i = 0; i < 100; ++i) {
                socket.Frame(RawSocket::kContinuation, false);
            }
        },
        [](RawSocket& socket) {
            for (int i = 0; i < 20'000; ++i) {
                socket.Frame(RawSocket::kPing, true);
            }
        },
    };
    for (const auto& flood : floods) {
        RawSocket socket(server->URL());
        flood(socket);
        EXPECT_TRUE(socket.IsClosed());
    }
}

// The time of a message runs from its first frame, even when that frame comes in the same read as
// the end of the message before, which stops that one's time.
TEST_F(Rooms, AMessageThatBeginsWithTheEndOfTheOneBeforeHasItsOwnTime)
{
    // Real time is measured here, so the limit is kept short.
    settings.rooms.socket.messageTime = 2s;
    server.emplace(settings);
    const std::string hello =
        base::ToJson(rooms::Request{.Hello = rooms::Hello{"holeshot", "1"}}, rooms::kStyle);
    RawSocket socket(server->URL());
    socket.Frame(RawSocket::kText, false, hello.substr(0, 10));
    const std::string next(100, ' ');
    // One write with the end of the hello and just the head of the next message, which announces
    // 100 bytes and brings none of them.
    socket.Write(RawSocket::FrameOf(RawSocket::kContinuation, true, hello.substr(10)) +
                 RawSocket::FrameOf(RawSocket::kText, true, "", next.size()));
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_THAT(socket.NextText(), HasSubstr("Ready"));
    // One byte at a time, never all of it.
    for (std::size_t sent = 0; sent + 1 < next.size() && !socket.IsClosed(false); ++sent) {
        socket.Write(next.substr(sent, 1));
        std::this_thread::sleep_for(250ms);
    }
    EXPECT_TRUE(socket.IsClosed(false));
    const auto closed = std::chrono::steady_clock::now() - begun;
    // Not much less than the two seconds, so the new message got its full time; and under three,
    // so the bytes trickling in did not extend it.
    EXPECT_GT(closed, 1500ms);
    EXPECT_LT(closed, 3s);
}

// Deeper JSON than anyone reads is refused wherever it comes, and the server goes on.
TEST(RoomsProcess, DeeplyNestedTextsAreRefusedAndTheServerGoesOn)
{
    // A process of its own: if deep nesting exhausted the server's stack, the server would end but
    // not the test.
    const support::ServerProcess server({"--database", kInMemoryDatabase});
    support::EventLoop loop(server.URL());
    constexpr int kDepth = 22'756;
    // Each level opens with the next of the openings, in turn.
    const auto nested = [](std::vector<std::pair<std::string, std::string>> levels) {
        std::string opened, closed;
        for (int i = 0; i < kDepth; ++i) {
            // With an array and an object in turn, the openings run "[", then the object's, and
            // the closings gather as "]}" and so on. Reversing them closes the innermost level
            // first.
            const auto& [opening, closing] = levels[i % levels.size()];
            opened += opening;
            closed += closing;
        }
        std::ranges::reverse(closed);  // Each closing is one character.
        return opened + closed;
    };
    const std::pair<std::string, std::string> array{"[", "]"}, object{R"({"":)", "}"};
    for (const std::string& deep : {nested({array}), nested({object}), nested({array, object})}) {
        Client client(loop);
        // As a nickname the deep text does not prevent the hello from succeeding, while as a
        // property it is refused. Both ways have to survive the nesting.
        client.Send({.Hello = rooms::Hello{"holeshot", "1", "", deep}});
        client.Next(&rooms::Notice::Ready);
        client.Send({.ChangePlayer = {{.Properties = {{{"Car", deep}}}}}});
        client.Next(&rooms::Notice::Refused);
    }
    // A new player and a plain HTTP request both get their answers, so the process still serves
    // after all three texts.
    Client newcomer(loop);
    newcomer.Send({.Hello = rooms::Hello{"holeshot", "1", "", "newcomer"}});
    newcomer.Next(&rooms::Notice::Ready);
    EXPECT_EQ(support::HttpClient(server.URL()).Get("/health").status, 200);
}

}  // namespace
}  // namespace server
