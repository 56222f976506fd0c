/*
 * Wraps a room link so that taking messages first waits for the server whenever something may have
 * been sent. A numbered ping goes out and the thread polls until its echo is back, while other
 * messages gather in a buffer that Take empties. The shared traffic counter tells each link
 * whether a ping is due.
 */
#include "support/prompt_link.h"

#include <thread>

#include "base/json.h"
#include "services/rooms/room_client.h"

namespace support {
namespace {

namespace rooms = services::rooms;

/// The server answers in order, so the echo of a ping comes after all that was due before it.
class PromptLink : public rooms::Link {
public:
    PromptLink(std::unique_ptr<Link> link, RoomTraffic& traffic, std::function<bool()> held)
        : link(std::move(link)), traffic(traffic), held(std::move(held))
    {
    }

    ~PromptLink() override
    {
        // The link closes before the count rises, so another link that sees the new count pings
        // after the close.
        link.reset();
        ++traffic;
    }

    void Send(std::string text) override
    {
        link->Send(std::move(text));
        ++traffic;
        AwaitEcho();
    }

    Arrivals Take() override
    {
        if (seen != traffic) AwaitEcho();
        Collect();
        // While held, messages and any failure stay in the buffer for a later Take.
        if (held && held()) return {};
        return {std::exchange(arrivals.messages, {}), arrivals.failure};
    }

private:
    void AwaitEcho()
    {
        // Noted before the ping goes out, so traffic counted during the wait leads to another ping
        // on the next Take.
        seen = traffic;
        link->Send(base::ToJson(rooms::Request{.Ping = ++lastPing}, rooms::kStyle));
        for (Collect(); lastEcho != lastPing && !arrivals.failure; Collect()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    void Collect()
    {
        Arrivals latest = link->Take();
        if (latest.failure) arrivals.failure = latest.failure;
        for (std::string& text : latest.messages) {
            const auto echo = base::FromJson<rooms::Notice>(text).ValueOr({}).Pong;
            if (echo) lastEcho = std::max(lastEcho, *echo);
            if (!echo) arrivals.messages.push_back(std::move(text));
        }
    }

    std::unique_ptr<Link> link;
    RoomTraffic& traffic;
    std::function<bool()> held;
    unsigned seen = 0;
    int lastPing = 0;
    int lastEcho = 0;
    Arrivals arrivals;
};

}  // namespace

void MakeLinksPrompt(rooms::RoomClient& client, RoomTraffic& traffic, std::function<bool()> held)
{
    // The previous openLink is kept inside the new one; traffic is captured by reference and has
    // to outlive the links.
    client.settings.openLink = [open = client.settings.openLink, &traffic, held] {
        return std::make_unique<PromptLink>(open(), traffic, held);
    };
}

}  // namespace support
